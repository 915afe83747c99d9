#pragma once

#include <QSize>

// The client size a window opens at: `wanted`, made smaller where the window and the `frame`
// the desktop draws around it would not fit in the `available` area of its screen, but never
// smaller than `minimum`. A window whose minimum does not fit keeps its minimum.
QSize fittedSize(const QSize &wanted, const QSize &minimum, const QSize &frame, const QSize &available);
