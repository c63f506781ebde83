// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QRect;
class QWidget;

// How a window opens against the window it belongs to (its owner); the
// rules themselves are in core/window_place.h.
enum class Opening {
    Beside, // a window a menu opens
    Over, // a screen at the window system's default place: cascaded
    OwnPlace, // a screen at its declared place
};

// The available geometry of the screen the owner is on, or of the primary
// screen without one.
QRect availableArea(const QWidget* owner);

// Sets a window about to be shown at its place, the whole of its frame on
// the owner's screen; owner may be nullptr. A window larger than that screen
// is shrunk to it unless its size is fixed.
void placeWindow(QWidget& window, const QWidget* owner, Opening how);
