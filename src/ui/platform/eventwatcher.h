#pragma once

#include <QObject>

#include <functional>

// Sees the events of the objects it is installed on before they do; `filter` returns true for
// an event it consumes.
class EventWatcher : public QObject
{
public:
    EventWatcher(QObject *parent, std::function<bool(QObject *, QEvent *)> filter)
        : QObject(parent)
        , m_filter(std::move(filter))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override { return m_filter(watched, event); }

private:
    std::function<bool(QObject *, QEvent *)> m_filter;
};
