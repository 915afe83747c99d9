/*
 * Positions windows on the available area of a screen, reckoning with the frame as well as the
 * client area. One function centres a window; the other moves and shrinks a framed window only as
 * far as placedFrame asks.
 */
#include "ui/platform/windowplacement.h"

#include "core/platform/placedframe.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace WindowPlacement {

void centreOnScreen(QWidget &window)
{
    const QWidget *parent = window.parentWidget();
    const QScreen *screen = parent ? parent->screen() : window.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame = window.frameGeometry();
    frame.moveCenter(area.center());
    // A frame 1200 wide on an area 0 to 999 would centre at left -100; the maximum puts it at 0.
    window.move(std::max(frame.left(), area.left()), std::max(frame.top(), area.top()));
}

void keepFrameOnScreen(QWidget &window)
{
    // The desktop places those itself, over the whole area or the whole screen.
    if (window.isMaximized() || window.isFullScreen())
        return;
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    const QRect frame = window.frameGeometry();
    const QSize margins = frame.size() - window.size();
    // placedFrame works in frame sizes, so the margins are added to the minimum here and taken off
    // again for resize(), which sets the client size.
    const QRect placed = placedFrame(frame, window.minimumSize() + margins, screen->availableGeometry());
    if (placed.size() != frame.size())
        window.resize(placed.size() - margins);
    if (placed.topLeft() != frame.topLeft())
        window.move(placed.topLeft());
}

}
