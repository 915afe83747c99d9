/*
 * The minimum is applied last, so it wins over the room left on the screen.
 */
#include "core/platform/fittedsize.h"

#include <algorithm>

QSize fittedSize(const QSize &wanted, const QSize &minimum, const QSize &frame, const QSize &available)
{
    const QSize room = available - frame;
    // Wanted 1000, room 790, minimum 400 gives 790; with room 290 it gives 400.
    return {std::max(std::min(wanted.width(), room.width()), minimum.width()),
            std::max(std::min(wanted.height(), room.height()), minimum.height())};
}
