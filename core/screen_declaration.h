// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calculation_types.h"
#include "core/picture_id.h"
#include "core/quantity.h"

#include <stdexcept>
#include <string>
#include <vector>

// Every screen is declared as data: its controls with their design names,
// captions and twip geometry, and each field and result label bound to the
// quantity it holds. 15 twips are one pixel.
enum class ScreenId {
    Form1 = 1,
    Form2,
    Form3,
    Form4,
    Form5,
    Form6,
    Form7,
    Form8,
    Form9,
    Form10,
    Form11
};
inline constexpr int kScreenCount = 11;

enum class ControlKind { Label, Text, Button, Image, Picture };
enum class Placement { Default, TopLeft, Centred };

// Which hand-offs from the stage write a field of the transformer screen.
enum class HandOff { None, Always, PentodeOnly };

struct ControlDeclaration {
    ControlKind kind;
    const char* name; // design name: Text1, Label11, Command1, Image1, Picture1
    const char* caption; // empty for fields, result labels and pictures
    int left, top, width, height; // twips
    double fontPt = 12; // MS Sans Serif bold
    PictureId picture = PictureId::Emblem;
    // Fields and result labels: the quantity held and the rounding of what
    // the program writes there.
    Quantity quantity {};
    Rounding rounding = Rounding::None;
    HandOff handOff = HandOff::None;
    // Fields: the button Enter presses; nullptr for the screen's own, "" for
    // none.
    const char* enterButton = nullptr;
};

struct ScreenDeclaration {
    ScreenId id;
    const char* title;
    int width, height; // client area, twips
    Placement placement;
    std::vector<ControlDeclaration> controls;
    std::vector<const char*> focusOrder;
    // The button Enter in a field presses, or nullptr for none.
    const char* enterButton = nullptr;
    // Whether Enter presses a focused button.
    bool enterKeys = true;

    // The control of that design name; an unknown name is a programming error.
    const ControlDeclaration& control(std::string_view name) const;
    // The field or result label bound to quantity; none is a programming error.
    const ControlDeclaration& bound(Quantity quantity) const;
    const ControlDeclaration* find(std::string_view name) const;
    const ControlDeclaration* findBound(Quantity quantity) const;
    // The caption a user reads beside a bound control, trimmed; empty if none.
    std::string captionOf(const ControlDeclaration& control) const;
    // The button Enter in this field presses, or nullptr.
    const ControlDeclaration* enterButtonOf(const ControlDeclaration& field) const;
};

// A declared caption or title in the interface's language. The
// declarations mark their texts with QT_TRANSLATE_NOOP("Screens", ...).
std::string declaredText(const char* text);

// A declaration that names a control it lacks, binds a quantity twice or
// leaves a field or result unbound. Thrown, never caught: it is a bug.
class DeclarationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Checks one declaration; throws DeclarationError with what is wrong.
void validate(const ScreenDeclaration& declaration);

inline constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPixels(int twips)
{
    return twips / kTwipsPerPixel;
}

// How many characters a text field shows whole, reckoned from its declared
// width and font: each character as wide as a digit (the face standing in
// for MS Sans Serif has Arial's metrics, a digit 0.556 of the em, wider
// than the separators and the minus), at 96 dpi, less the frame and the
// margins a line edit keeps around its text.
int fieldCharacters(const ControlDeclaration& field);

// Shorthands that keep the tables one line a control.
inline ControlDeclaration label(
    const char* name, const char* caption, int l, int t, int w, int h, double pt = 12)
{
    return {ControlKind::Label, name, caption, l, t, w, h, pt};
}
inline ControlDeclaration result(
    const char* name, Quantity quantity, Rounding rounding, int l, int t, int w, int h)
{
    return {ControlKind::Label, name, "", l, t, w, h, 12, PictureId::Emblem, quantity, rounding};
}
inline ControlDeclaration field(const char* name, Quantity quantity, int l, int t, int w, int h,
    Rounding rounding = Rounding::None, HandOff handOff = HandOff::None,
    const char* enterButton = nullptr)
{
    return {ControlKind::Text, name, "", l, t, w, h, 12, PictureId::Emblem, quantity, rounding,
        handOff, enterButton};
}
inline ControlDeclaration button(
    const char* name, const char* caption, int l, int t, int w, int h, double pt = 12)
{
    return {ControlKind::Button, name, caption, l, t, w, h, pt};
}
inline ControlDeclaration image(
    PictureId picture, int l, int t, int w, int h, const char* name = "Image1")
{
    return {ControlKind::Image, name, "", l, t, w, h, 0, picture};
}
