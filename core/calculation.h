// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calculation_types.h"
#include "core/design_state.h"
#include "core/fault.h"
#include "core/quantity.h"
#include "core/screen_declaration.h"
#include "core/translate.h"

#include <string>
#include <utility>
#include <vector>

// What a calculation sees of one screen: the texts and colours of the
// controls its declaration binds to quantities. The GUI implements it with
// widgets, the tests with a map. A quantity the screen does not bind throws
// DeclarationError.
class ScreenTexts {
public:
    enum class Colour { Black, Red };

    explicit ScreenTexts(const ScreenDeclaration& declaration)
        : declaration_(declaration)
    {
    }
    virtual ~ScreenTexts() = default;

    const ScreenDeclaration& declaration() const { return declaration_; }

    std::string text(Quantity quantity) const { return text(declaration_.bound(quantity)); }
    void setText(Quantity quantity, const std::string& value)
    {
        setText(declaration_.bound(quantity), value);
    }
    void setColour(Quantity quantity, Colour colour)
    {
        setColour(declaration_.bound(quantity), colour);
    }

    virtual std::string text(const ControlDeclaration& control) const = 0;
    virtual void setText(const ControlDeclaration& control, const std::string& value) = 0;
    virtual void setColour(const ControlDeclaration& control, Colour colour) = 0;
    // The running calculation read that field as 0 although its text is not
    // a number (readsAsNumber): the user is to be told.
    virtual void readAsZero(const ControlDeclaration&) { }

private:
    const ScreenDeclaration& declaration_;
};

// A screen's texts with no widgets, in a short list searched in order: a
// screen has a few dozen controls at most. Colours are not kept.
class ListedTexts : public ScreenTexts {
public:
    explicit ListedTexts(const ScreenDeclaration& declaration)
        : ScreenTexts(declaration)
    {
        texts_.reserve(20);
    }

    using ScreenTexts::setColour;
    using ScreenTexts::setText;
    using ScreenTexts::text;
    std::string text(const ControlDeclaration& control) const override
    {
        for (const auto& [c, value] : texts_)
            if (c == &control)
                return value;
        return {};
    }
    void setText(const ControlDeclaration& control, const std::string& value) override
    {
        for (auto& [c, text] : texts_)
            if (c == &control) {
                text = value;
                return;
            }
        texts_.emplace_back(&control, value);
    }
    void setColour(const ControlDeclaration&, Colour) override { }

private:
    std::vector<std::pair<const ControlDeclaration*, std::string>> texts_;
};

// The checked building blocks of every calculation step. Each formula is
// evaluated in double from stored floats, checked, and stored as a float;
// the first fault throws and so stops the calculation where it stands, with
// what earlier steps stored and showed kept.
class Steps {
public:
    Steps(DesignState& state, ScreenTexts& screen, char decimalSeparator)
        : state_(state)
        , screen_(screen)
        , separator_(decimalSeparator)
    {
    }

    DesignState& state() { return state_; }
    const ScreenDeclaration& declaration() const { return screen_.declaration(); }

    // The number-entry rule on the field bound to member, a comma read as
    // the decimal point; stores the number in the record and returns it.
    // Beyond the float range is an overflow of that field. A text that is
    // not a number reads as 0 and is reported to the screen.
    float read(Member member);
    // Same, for a value that lives in double only (beyond double: overflow).
    double readDouble(Quantity quantity) const;

    // Rounds a double result to float; non-finite or beyond range faults.
    static float store(double value, Quantity quantity);
    static double divide(double numerator, double denominator, Quantity quantity);
    static double squareRoot(double radicand, Quantity quantity);
    // x squared; a power beyond the float range is a fault of its own, even
    // though the double holding it is finite.
    static double square(double x, Quantity quantity);
    // An intermediate result that must be finite (an overflowed partial sum).
    static double check(double value, Quantity quantity);
    // Runs f; a fault it raises carries a line of advice on its usual cause
    // (none if advice is null): a source text of context (QT_TRANSLATE_NOOP),
    // given in the interface's language, or with a null context a text that
    // already is.
    template <class F>
    static auto advised(const char* context, const char* advice, F&& f) -> decltype(f());

    // Copies the record's value into DisplayValue, rounds the copy as its
    // control is declared, shows it there.
    void show(Member member) { show(member, state_.*member); }
    // Stores value into member and shows it, for a result whose size
    // matters: one more than zero that would show as 0 is an underflow
    // fault, and neither the record nor the field changes.
    void showPositive(Member member, float value);
    // Same for a value the record does not keep under that quantity.
    void show(Quantity quantity, float value);
    // The display text of value in the control bound to quantity: rounds a
    // copy into DisplayValue. An overflowing rounding faults and changes
    // nothing.
    static std::string displayText(
        DesignState& state, const ControlDeclaration& control, float value, char separator);

    // Black first, then red when the shown value is strictly above limit.
    void warn(Member member, float limit);

    // Whether the field bound to member holds the no-data mark (isNoData):
    // a figure the data cannot give, which is not read as 0.
    bool holdsNoData(Member member) const;
    // Stores 0 and shows the no-data mark, black: nothing is warned of on a
    // figure that is not known.
    void showNoData(Member member);

    // One field's commas and points become the user's separator, written
    // back in any case; the number it reads as stays.
    void replaceSeparatorsIn(Member member);

private:
    DesignState& state_;
    ScreenTexts& screen_;
    char separator_;
};

template <class F>
auto Steps::advised(const char* context, const char* advice, F&& f) -> decltype(f())
{
    try {
        return f();
    } catch (const Fault& fault) {
        if (!advice)
            throw;
        throw Fault(fault.kind(), fault.quantity(), fault.origin(),
            context ? lang::translate(context, advice) : std::string(advice));
    }
}
