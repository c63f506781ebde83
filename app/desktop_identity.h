// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The reverse-DNS id under which the launcher, the AppStream record and the
// icon are installed; the window system matches the windows to the launcher
// by it.
inline QString desktopId()
{
    return QStringLiteral(ODNOTAKT_APP_ID);
}

// Tells the window system which launcher the windows belong to and gives
// every window the program's icon. The application object must exist.
void applyDesktopIdentity();
