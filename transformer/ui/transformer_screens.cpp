// SPDX-License-Identifier: GPL-3.0-or-later
#include "transformer/ui/transformer_screens.h"

#include "framework/shell.h"
#include "transformer/calc/core_geometry.h"
#include "transformer/calc/transformer_design.h"
#include "transformer/calc/windings.h"
#include "transformer/declarations.h"
#include "transformer/ui/check_window.h"
#include "transformer/ui/core_window.h"
#include "transformer/ui/response_window.h"

namespace {

// Form5's handlers: Command1 runs the transformer calculation and Command3 recomputes the core
// volume, each on a fresh Steps taken from steps() when clicked; the core-suggestion menu is added
// last, on top of the declared controls.
class TransformerScreen : public Screen {
public:
    explicit TransformerScreen(Shell& shell)
        : Screen(shell, *transformerDeclaration(ScreenId::Form5))
    {
        onClick("Command1", [this] {
            Steps s = steps();
            calculateTransformer(s);
        });
        onClick("Command3", [this] {
            Steps s = steps();
            recalculateCoreVolume(s);
        });
        // The core screens open over this one, which stays visible.
        onClick("Command2", [this] { this->shell().show(ScreenId::Form6); });
        // The winding screen is shown (and loads) before this one hides, so a
        // fault in its load leaves the user here with everything typed.
        onClick("Command4", [this] {
            // leaveTransformer runs before anything is shown or hidden, so if it throws, the click
            // ends with both screens as they were.
            Steps s = steps();
            leaveTransformer(s);
            this->shell().show(ScreenId::Form9);
            this->shell().hide(ScreenId::Form5);
        });
        addCoreSuggestMenu(*this, shell);
    }
};

// Each button swaps the chooser for one core screen, Form7 or Form8, showing the new screen before
// hiding the chooser; Form5 underneath is not touched.
class CoreChooserScreen : public Screen {
public:
    explicit CoreChooserScreen(Shell& shell)
        : Screen(shell, *transformerDeclaration(ScreenId::Form6))
    {
        onClick("Command1", [this] {
            this->shell().show(ScreenId::Form7);
            this->shell().hide(ScreenId::Form6);
        });
        onClick("Command2", [this] {
            this->shell().show(ScreenId::Form8);
            this->shell().hide(ScreenId::Form6);
        });
    }
};

// Leaving only hides: the user goes on on the transformer screen.
class CoreScreen : public Screen {
public:
    // One class serves both core screens: kind is captured by value, so Command1 calculates the
    // Shell core on Form7 and the CoreType core on Form8, as createTransformerScreen pairs them.
    CoreScreen(Shell& shell, ScreenId screen, CoreKind kind)
        : Screen(shell, *transformerDeclaration(screen))
    {
        onClick("Command1", [this, kind] {
            Steps s = steps();
            calculateCore(s, kind);
        });
        // Hides id(), the screen this object was made for, so the same handler closes either core
        // screen.
        onClick("Command2", [this] { this->shell().hide(id()); });
        addCoreMenu(*this, shell);
    }
};

class WindingsScreen : public Screen {
public:
    explicit WindingsScreen(Shell& shell)
        : Screen(shell, *transformerDeclaration(ScreenId::Form9))
    {
        // The recalculation goes through followedByCheck, so the check and response windows are
        // refreshed whether it finishes or throws.
        onClick("Command1", [this] {
            Steps s = steps();
            followedByCheck([&] { recalculateWindings(s); });
        });
        onClick("Command2", [this] { this->shell().endRun(); });
        addCheckMenu(*this, shell);
        addResponseAction(*this, shell);
    }

    // Loading the windings record is wrapped the same way as a recalculation, so windows made
    // earlier follow the loaded record too.
    void load() override
    {
        Steps s = steps();
        followedByCheck([&] { loadWindings(s); });
    }

private:
    // Both windows are refreshed, the check window before the response window, on every path
    // through followedByCheck.
    void followers()
    {
        CheckWindow::refreshIfMade(shell());
        ResponseWindow::refreshIfMade(shell());
    }
    // The check follows the record even when a calculation stops half-way:
    // it never shows figures of windings the record no longer holds.
    template <class F> void followedByCheck(F calculate)
    {
        // The bare throw rethrows the original exception after the followers have run, so the
        // caller sees the same fault; on either path followers runs exactly once.
        try {
            calculate();
        } catch (...) {
            followers();
            throw;
        }
        followers();
    }
};

} // namespace

// Form7 and Form8 share CoreScreen and differ only in the CoreKind passed; any id outside Form5 to
// Form9 gives nullptr, which the caller has to handle.
std::unique_ptr<Screen> createTransformerScreen(Shell& shell, ScreenId id)
{
    switch (id) {
    case ScreenId::Form5:
        return std::make_unique<TransformerScreen>(shell);
    case ScreenId::Form6:
        return std::make_unique<CoreChooserScreen>(shell);
    case ScreenId::Form7:
        return std::make_unique<CoreScreen>(shell, id, CoreKind::Shell);
    case ScreenId::Form8:
        return std::make_unique<CoreScreen>(shell, id, CoreKind::CoreType);
    case ScreenId::Form9:
        return std::make_unique<WindingsScreen>(shell);
    default:
        return nullptr;
    }
}
