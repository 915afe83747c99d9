#pragma once

#include <QRect>
#include <QSize>

// Where a window's frame goes so that all of it, title bar included, lies on the `available`
// area of its screen: `frame` made smaller where it is larger than the area, never below
// `minimum` (the frame of the window at its minimum size), then moved onto the area. A frame
// whose minimum is larger than the area keeps its top left corner, and so its title bar and its
// window menu, on the area.
QRect placedFrame(const QRect &frame, const QSize &minimum, const QRect &available);
