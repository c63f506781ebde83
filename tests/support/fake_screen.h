// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calculation.h"

#include <map>
#include <string>
#include <vector>

// A screen made of named texts, for driving calculations without widgets.
// It also records the order in which controls were written.
class FakeScreen : public ScreenTexts {
public:
    std::string text(std::string_view control) const override
    {
        const auto it = texts.find(std::string(control));
        return it == texts.end() ? std::string() : it->second;
    }
    void setText(std::string_view control, const std::string& value) override
    {
        texts[std::string(control)] = value;
        writes.emplace_back(control);
    }
    void setColour(std::string_view control, Colour colour) override
    {
        colours[std::string(control)] = colour;
    }
    bool has(const std::string& control) const { return texts.count(control) != 0; }

    std::map<std::string, std::string> texts;
    std::map<std::string, Colour> colours;
    std::vector<std::string> writes;
};
