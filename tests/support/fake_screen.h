// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calculation.h"
#include "stage/declarations.h"
#include "transformer/declarations.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// A screen of the program as a calculation sees it, without widgets: the
// real declaration of that screen, with the texts in a map. Tests type and
// read by quantity; a quantity the screen does not bind throws, as it does
// on the real screen. It also records which quantities were written, in
// order, by their design names, and which were read as 0 for want of a
// number.
class FakeScreen : public ScreenTexts {
public:
    explicit FakeScreen(ScreenId id)
        : ScreenTexts(declarationFor(id))
    {
    }

    static const ScreenDeclaration& declarationFor(ScreenId id)
    {
        if (const ScreenDeclaration* d = stageDeclaration(id))
            return *d;
        if (const ScreenDeclaration* d = transformerDeclaration(id))
            return *d;
        throw DeclarationError("no calculation screen Form" + std::to_string(int(id)));
    }

    using ScreenTexts::setColour;
    using ScreenTexts::setText;
    using ScreenTexts::text;
    std::string text(const ControlDeclaration& control) const override
    {
        const auto it = texts_.find(control.name);
        return it == texts_.end() ? std::string() : it->second;
    }
    void setText(const ControlDeclaration& control, const std::string& value) override
    {
        texts_[control.name] = value;
        writes.emplace_back(describe(control.quantity).name);
    }
    void setColour(const ControlDeclaration& control, Colour colour) override
    {
        colours_[control.name] = colour;
    }
    void readAsZero(const ControlDeclaration& control) override
    {
        readAsZeroes.emplace_back(describe(control.quantity).name);
    }

    // The text of the control bound to quantity, to type into or to read.
    std::string& operator[](Quantity quantity)
    {
        return texts_[declaration().bound(quantity).name];
    }
    bool has(Quantity quantity) const
    {
        return texts_.count(declaration().bound(quantity).name) != 0;
    }
    // The colour last set, or none.
    std::optional<Colour> colour(Quantity quantity) const
    {
        const auto it = colours_.find(declaration().bound(quantity).name);
        return it == colours_.end() ? std::nullopt : std::optional<Colour>(it->second);
    }
    // Every text by quantity name, to compare whole screens.
    std::map<std::string, std::string> all() const
    {
        std::map<std::string, std::string> byName;
        for (const auto& [control, text] : texts_)
            byName[describe(declaration().control(control).quantity).name] = text;
        return byName;
    }

    std::vector<std::string> writes;
    // The fields read as 0 for want of a number, by design name, in order.
    std::vector<std::string> readAsZeroes;

private:
    std::map<std::string, std::string> texts_;
    std::map<std::string, Colour> colours_;
};
