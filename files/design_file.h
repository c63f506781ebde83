// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/design_state.h"
#include "core/quantity.h"
#include "core/readings.h"
#include "core/screen_declaration.h"
#include "transformer/calc/winding_build.h"

#include <QByteArray>
#include <QJsonObject>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A design as it is kept in a file: what every screen shows, which screens
// are open, the chosen tube and its point, and the design record. It holds
// texts as the screens hold them, so that opening a file shows exactly what
// was saved. The format is described in docs/design-file.md.

inline constexpr int kDesignFileVersion = 4;
// Larger files are refused before they are parsed.
inline constexpr qsizetype kDesignFileMaxBytes = 1024 * 1024;
// Longest text of one field or result, in characters.
inline constexpr int kDesignTextMaxLength = 1000;

struct SavedText {
    Quantity quantity;
    std::string text; // UTF-8, as the control shows it
    bool warning = false; // results only: shown red, above its limit
};

struct SavedScreen {
    ScreenId id = ScreenId::Form1;
    bool visible = false;
    // In the order of the screen's declaration.
    std::vector<SavedText> fields;
    std::vector<SavedText> results;
};

struct SavedTube {
    std::string id; // the library's id of the tube, e.g. "el84", or the user's
    Connection connection = Connection::Pentode;
    double ug2 = 0; // V, pentode connection only
    OperatingPoint point;
    // A user's tube travels whole: its file's JSON (the library's format
    // and its fit), read with the tube reader. Absent for a library tube.
    std::optional<QJsonObject> model; // since version 3
};

// The transformer check's own settings, as its window shows them; absent
// where they are the defaults.
struct SavedCheck {
    std::string steel; // the steel table's name of the grade
    std::string saturation; // Gs, as typed
    bool operator==(const SavedCheck&) const = default;
};

// The transformer's winding build and what the user wants of it. An unset
// low or damping target is the usual one (the design's lowest frequency, a
// damping factor of 3); 0 is no target.
struct SavedBuild {
    WindingBuild build;
    double highTarget = kDefaultHighTarget; // Hz
    std::optional<double> lowTarget; // Hz
    std::optional<double> dampingTarget;
    bool operator==(const SavedBuild&) const = default;
};

struct DesignFile {
    // The screens that exist, in the order of their ids.
    std::vector<SavedScreen> screens;
    // The screen in front, if any screen is visible.
    std::optional<ScreenId> front;
    std::optional<SavedTube> tube;
    std::optional<SavedCheck> check; // since version 2
    std::optional<SavedBuild> build; // since version 4
    DesignState state;

    const SavedScreen* screen(ScreenId id) const;
};

// What is wrong with a file, in Russian, to follow the file's name.
class DesignFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file's bytes: UTF-8 JSON, indented. Throws DesignFileError for a
// design that could not be read back (a text too long or with control
// characters).
QByteArray writeDesign(const DesignFile& design);

// Reads a file of this or any earlier version. Throws DesignFileError
// naming the first fault: not a design, truncated, a newer version, a wrong
// type, an unknown screen or quantity, a text too long, a value out of range,
// more than kDesignFileMaxBytes.
DesignFile readDesign(const QByteArray& bytes);

// Whether two designs hold the same work: texts, warnings, tube, the
// check's settings, winding build, record.
// Which screens are open and which is in front do not count.
bool sameWork(const DesignFile& a, const DesignFile& b);

// The declaration of a screen that keeps texts, or nullptr (the main menu).
const ScreenDeclaration* keptDeclaration(ScreenId id);
