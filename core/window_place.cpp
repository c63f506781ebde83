// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window_place.h"

#include <algorithm>

namespace {

// std::clamp with a lower bound that wins over the upper one when they
// cross, so a window never starts above or left of the area.
int within(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

Box shrunk(const Box& area, int width, int height)
{
    return {0, 0, std::min(width, area.width), std::min(height, area.height)};
}

Box at(const Box& area, Box b, int x, int y)
{
    b.x = within(x, area.x, area.right() - b.width);
    b.y = within(y, area.y, area.bottom() - b.height);
    return b;
}

Box centred(const Box& area, const Box& b)
{
    return at(area, b, area.x + (area.width - b.width) / 2, area.y + (area.height - b.height) / 2);
}

} // namespace

Box placeBeside(const Box& area, const Box& owner, int width, int height)
{
    const Box b = shrunk(area, width, height);
    if (owner.isEmpty())
        return centred(area, b);
    if (owner.right() + b.width <= area.right())
        return at(area, b, owner.right(), owner.y);
    if (owner.x - b.width >= area.x)
        return at(area, b, owner.x - b.width, owner.y);
    if (owner.bottom() + b.height <= area.bottom())
        return at(area, b, owner.x, owner.bottom());
    return at(area, b, owner.x + kCascadeStep, owner.y + kCascadeStep);
}

Box placeOver(const Box& area, const Box& owner, int width, int height)
{
    const Box b = shrunk(area, width, height);
    if (owner.isEmpty())
        return centred(area, b);
    return at(area, b, owner.x + kCascadeStep, owner.y + kCascadeStep);
}

Box keepInside(const Box& area, const Box& frame)
{
    return at(area, shrunk(area, frame.width, frame.height), frame.x, frame.y);
}
