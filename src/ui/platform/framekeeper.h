#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

// Keeps every window's frame on the screen: each time a window of the application opens, once
// the desktop has framed it and put it on the screen, it is moved (and made smaller where it
// must) so that its frame, title bar included, lies on the available area. Before a window is
// framed its size and place leave the title bar out: a window centred or fitted then may open
// with its title bar above the top of a small screen, where it can no longer be moved.
class FrameKeeper : public QObject
{
    Q_OBJECT

public:
    // Watches the windows of the whole application for as long as it lives.
    explicit FrameKeeper(QObject *parent = nullptr);
    ~FrameKeeper() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void forget(QObject *window);

    // Windows shown and not yet exposed, with the widget each belongs to.
    QHash<QObject *, QPointer<QWidget>> m_opening;
};
