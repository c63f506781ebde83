// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class Shell;

// Starts a run: sets up fonts, creates the design record and shows the main
// menu. The caller owns the run and enters the event loop. The application
// object must exist.
std::unique_ptr<Shell> startOdnotakt();
