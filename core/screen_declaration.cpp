// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/screen_declaration.h"

#include "core/translate.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

std::string where(const ScreenDeclaration& d)
{
    return "Form" + std::to_string(int(d.id));
}

bool holdsQuantity(ControlKind kind)
{
    return kind == ControlKind::Text || kind == ControlKind::Label;
}

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

const ControlDeclaration* ScreenDeclaration::find(std::string_view name) const
{
    for (const ControlDeclaration& c : controls)
        if (name == c.name)
            return &c;
    return nullptr;
}

const ControlDeclaration& ScreenDeclaration::control(std::string_view name) const
{
    if (const ControlDeclaration* c = find(name))
        return *c;
    throw DeclarationError(where(*this) + " has no control " + std::string(name));
}

const ControlDeclaration* ScreenDeclaration::findBound(Quantity quantity) const
{
    if (quantity.isNone())
        return nullptr;
    for (const ControlDeclaration& c : controls)
        if (c.quantity == quantity)
            return &c;
    return nullptr;
}

const ControlDeclaration& ScreenDeclaration::bound(Quantity quantity) const
{
    if (const ControlDeclaration* c = findBound(quantity))
        return *c;
    throw DeclarationError(where(*this) + " binds no control to " + describe(quantity).name);
}

std::string declaredText(const char* text)
{
    return *text ? lang::translate("Screens", text) : std::string();
}

std::string ScreenDeclaration::captionOf(const ControlDeclaration& control) const
{
    // A field or result is declared right after the label that names it.
    const ControlDeclaration* previous = nullptr;
    for (const ControlDeclaration& c : controls) {
        if (&c == &control)
            return previous && previous->kind == ControlKind::Label && *previous->caption
                ? trimmed(declaredText(previous->caption))
                : std::string();
        previous = &c;
    }
    return {};
}

const ControlDeclaration* ScreenDeclaration::enterButtonOf(const ControlDeclaration& field) const
{
    if (field.kind != ControlKind::Text)
        return nullptr;
    const char* name = field.enterButton ? field.enterButton : enterButton;
    if (!name || !*name)
        return nullptr;
    return &control(name);
}

void validate(const ScreenDeclaration& d)
{
    std::set<std::string> names;
    for (const ControlDeclaration& c : d.controls) {
        if (!names.insert(c.name).second)
            throw DeclarationError(where(d) + " declares " + c.name + " twice");
        const bool bound = !c.quantity.isNone();
        const bool isResult = c.kind == ControlKind::Label && !*c.caption;
        if (holdsQuantity(c.kind) && (c.kind == ControlKind::Text || isResult) && !bound)
            throw DeclarationError(where(d) + ": " + c.name + " holds no quantity");
        if (bound && !(c.kind == ControlKind::Text || isResult))
            throw DeclarationError(where(d) + ": " + c.name + " cannot hold a quantity");
        if (bound && d.findBound(c.quantity) != &c)
            throw DeclarationError(where(d) + " binds " + describe(c.quantity).name + " twice");
        if (c.handOff != HandOff::None && !c.quantity.member())
            throw DeclarationError(
                where(d) + ": a hand-off fills " + c.name + ", which holds no field of the record");
        if (bound && d.captionOf(c).empty())
            throw DeclarationError(where(d) + ": " + c.name + " has no caption before it");
    }
    for (const char* name : d.focusOrder)
        d.control(name);
    if (d.enterButton && d.control(d.enterButton).kind != ControlKind::Button)
        throw DeclarationError(where(d) + ": Enter presses " + d.enterButton + ", not a button");
    for (const ControlDeclaration& c : d.controls)
        if (const ControlDeclaration* b = d.enterButtonOf(c); b && b->kind != ControlKind::Button)
            throw DeclarationError(where(d) + ": Enter in " + c.name + " presses no button");
}

int fieldCharacters(const ControlDeclaration& field)
{
    constexpr int kChrome = 8; // a 2 pixel frame and a 2 pixel margin a side
    constexpr double kDigitEm = 0.556;
    const double em = field.fontPt * 96.0 / 72.0;
    const int digit = int(std::ceil(em * kDigitEm));
    return std::max(0, (twipsToPixels(field.width) - kChrome) / digit);
}
