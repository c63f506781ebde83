// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Screen;
class TubeSession;

// With a tube chosen, the curve pictures of a screen draw it with the
// points of the screen's own fields, redrawn as they are typed; on a
// load-line picture B moves the operating point and A or C turn the line
// about B, the session following each step.
void makeCurvePicturesLive(Screen& screen, TubeSession& session);
