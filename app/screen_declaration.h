// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assets/pictures.h"

#include <vector>

// Every screen is declared as data: its controls with their design names,
// captions and twip geometry, read by one builder. 15 twips are one pixel.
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

struct ControlDeclaration {
    ControlKind kind;
    const char* name; // design name: Text1, Label11, Command1, Image1, Picture1
    const char* caption; // empty for fields, result labels and pictures
    int left, top, width, height; // twips
    double fontPt = 12; // MS Sans Serif bold
    PictureId picture = PictureId::Emblem;
};

struct ScreenDeclaration {
    ScreenId id;
    const char* title;
    int width, height; // client area, twips
    Placement placement;
    std::vector<ControlDeclaration> controls;
    std::vector<const char*> focusOrder;
};

inline constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPixels(int twips)
{
    return twips / kTwipsPerPixel;
}

// Shorthands that keep the tables one line a control.
inline ControlDeclaration label(
    const char* name, const char* caption, int l, int t, int w, int h, double pt = 12)
{
    return {ControlKind::Label, name, caption, l, t, w, h, pt};
}
inline ControlDeclaration result(const char* name, int l, int t, int w, int h)
{
    return {ControlKind::Label, name, "", l, t, w, h, 12};
}
inline ControlDeclaration field(const char* name, int l, int t, int w, int h)
{
    return {ControlKind::Text, name, "", l, t, w, h, 12};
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
