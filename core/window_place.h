// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a window opens, as rectangles in desktop pixels: the screen's
// available area (without panels), the owner's outer frame, the new
// window's outer size. Every place lies in the area whole; a window larger
// than the area is shrunk to it.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; } // one past the last column
    int bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(const Box& b) const
    {
        return b.x >= x && b.y >= y && b.right() <= right() && b.bottom() <= bottom();
    }
    friend bool operator==(const Box&, const Box&) = default;
};

// How far a window opened over its owner is set down and right: the
// owner's title bar stays in sight.
inline constexpr int kCascadeStep = 32;

// A window a menu opens: to the right of its owner if it fits there, else
// to its left, else below it, else over it a step down and right; top (or
// left) edge level with the owner's as far as the area allows. Without an
// owner (an empty box), centred.
Box placeBeside(const Box& area, const Box& owner, int width, int height);

// A screen opened from another one: over it, a step down and right, as a
// window system cascades its new windows; without an owner, centred.
Box placeOver(const Box& area, const Box& owner, int width, int height);

// A window at a place of its own, moved as little as keeps it in the area
// (shrunk to the area first if larger).
Box keepInside(const Box& area, const Box& frame);
