/*
 * Corrects the place of opening windows in two steps joined by m_opening: Show records the native
 * window with its widget, and the first Expose that finds it exposed takes the entry out and has
 * the frame moved. Events are only watched, not consumed.
 */
#include "ui/platform/framekeeper.h"

#include "ui/platform/windowplacement.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

FrameKeeper::FrameKeeper(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

FrameKeeper::~FrameKeeper()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void FrameKeeper::forget(QObject *window)
{
    // A window destroyed before it was exposed would leave a dangling key.
    m_opening.remove(window);
}

bool FrameKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        const Qt::WindowType type = widget->windowType();
        // Menus, lists and tool tips place themselves beside what opened them.
        if (widget->isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen) {
            if (QWindow *window = widget->windowHandle()) {
                m_opening.insert(window, widget);
                // A window shown repeatedly still gets one connection.
                connect(window, &QObject::destroyed, this, &FrameKeeper::forget, Qt::UniqueConnection);
            }
        }
    } else if (event->type() == QEvent::Expose && !m_opening.isEmpty()) {
        auto *window = qobject_cast<QWindow *>(watched);
        // Expose also arrives when a window stops being exposed.
        if (window && window->isExposed()) {
            // Taking the entry out leaves later exposures alone, so a window the user has moved
            // stays put.
            if (const QPointer<QWidget> widget = m_opening.take(window))
                WindowPlacement::keepFrameOnScreen(*widget);
        }
    }
    return QObject::eventFilter(watched, event);
}
