#include "core/platform/placedframe.h"

#include <algorithm>

namespace {

// The start of a span of `length` within [areaStart, areaStart + areaLength): `start` when it
// fits there, else moved in, and the area's start when the span is the longer.
int placedStart(int start, int length, int areaStart, int areaLength)
{
    return std::max(std::min(start, areaStart + areaLength - length), areaStart);
}

}

QRect placedFrame(const QRect &frame, const QSize &minimum, const QRect &available)
{
    const QSize size(std::max(std::min(frame.width(), available.width()), minimum.width()),
                     std::max(std::min(frame.height(), available.height()), minimum.height()));
    return {QPoint(placedStart(frame.left(), size.width(), available.left(), available.width()),
                   placedStart(frame.top(), size.height(), available.top(), available.height())),
            size};
}
