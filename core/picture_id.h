// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every picture of the program; what each one is, its size, painter and
// words for a screen reader sit in one table beside the painters.
enum class PictureId {
    Emblem,
    Tubes,
    PentodeLoadLine,
    ScreenCurrent,
    PentodeRi,
    TriodeLoadLine,
    TriodeRi,
    ShellCore,
    CoreTypeCore,
};
inline constexpr int kPictureCount = 9;
