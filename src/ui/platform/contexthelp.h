#pragma once

#include <QObject>

class HelpEngine;
class QWidget;

// F1 help for every window that carries a context number: the window that holds the focus is
// looked up and the help opens at its topic, as the platform's own F1 help does. Windows with
// an F1 item of their own (the editor, the subcategory manager) carry no number and keep it.
class ContextHelp : public QObject
{
    Q_OBJECT

public:
    // Watches the keys of the whole application for as long as it lives.
    explicit ContextHelp(HelpEngine &engine, QObject *parent = nullptr);
    ~ContextHelp() override;

    // The topic F1 opens while `window`, or any control in it, has the focus.
    static void setContextNumber(QWidget *window, int contextNumber);
    // 0 when the window carries none.
    static int contextNumber(const QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    HelpEngine &m_engine;
};
