/*
 * Shrinks a window the first time it is shown, so that window and frame fit the available area of
 * its screen. fitOnFirstShow hangs an event filter on the window; the filter waits for the show
 * event, resizes if needed, then removes itself.
 */
#include "ui/platform/screenfit.h"

#include "core/platform/fittedsize.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace {

// What the desktop adds around the client area. Before the desktop has framed a window that
// stands over another, the other's frame is the best guess.
QSize frameOf(const QWidget &window)
{
    // isEmpty() is true when either dimension is zero or less, so the window's own margins count
    // only when the frame adds to both width and height.
    const QSize own = window.frameGeometry().size() - window.size();
    if (!own.isEmpty() || !window.parentWidget())
        return own;
    const QWidget &below = *window.parentWidget()->window();
    return below.frameGeometry().size() - below.size();
}

class FirstShowFit : public QObject
{
public:
    explicit FirstShowFit(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            if (const QScreen *screen = m_window->screen()) {
                const QSize size = fittedSize(m_window->size(), m_window->minimumSize(), frameOf(*m_window),
                                              screen->availableGeometry().size());
                if (size != m_window->size())
                    m_window->resize(size);
            }
            // Later shows must not undo a size the user chose. Deletion is deferred because this
            // object's own eventFilter is still running.
            m_window->removeEventFilter(this);
            deleteLater();
        }
        // The show event still has to reach the window.
        return false;
    }

private:
    QWidget *m_window;
};

}

namespace ScreenFit {

void fitOnFirstShow(QWidget *window)
{
    // The window is the parent, so a window that is never shown still frees the filter.
    new FirstShowFit(window);
}

}
