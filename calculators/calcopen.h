#pragma once
// One way to make, open and close a calculator window. A calculator class W
// (derived from CalculatorFrame, with `static constexpr CalculatorKind Kind`)
// and its form variable (`W *FRechnerX`, nullptr while the window does not
// exist) are all an opener needs:
//
//     openCalculator(FRechnerMobil); // in TFMain::MMobilfunkClick
//
// The window exists at most once: the first opening creates it (the form
// variable is filled before its creation runs, the open flag is set once the
// window stands), every further one brings it to the front as the user left
// it. Closing it clears the flag and the form variable and releases it; its
// destruction saves. At program end destroyOpenCalculators() destroys every
// open calculator, whatever its kind, before the main window goes.
#include <functional>

#include "calculators/calcframe.h"
#include "calculators/calckind.h"

namespace qb {

// The open calculator of a kind (the one its open flag stands for), nullptr
// while there is none.
CalculatorFrame *openCalculatorOf(CalculatorKind kind);

// Opens the calculator of the kind: `make` builds and creates it when none is
// open; then it is shown and brought to the front. An error while it is built
// leaves the flag clear.
CalculatorFrame *openCalculatorWindow(CalculatorKind kind, const std::function<CalculatorFrame *()> &make);

// Destroys every open calculator (each saves as it goes) and clears its flag.
void destroyOpenCalculators();

// Builds a window of class W, stores it in the form variable (which it clears
// again when it closes or is destroyed) and runs its creation. VARNOKEL makes
// its only window so; the openers make theirs through it.
template <class W, class V>
W *createCalculator(V *&formVariable)
{
    W *w = new W();
    formVariable = w;
    w->setFormVariableReset([&formVariable, w] {
        if (formVariable == w)
            formVariable = nullptr;
    });
    w->DoCreate();
    return w;
}

// Opens the calculator W from its form variable (see above). Returns the window.
template <class W>
W *openCalculator(W *&formVariable)
{
    return static_cast<W *>(openCalculatorWindow(
        W::Kind, [&formVariable]() -> CalculatorFrame * { return createCalculator<W>(formVariable); }));
}

// Puts the unit-level state of every calculator back to its start values and
// forgets the open windows (tests).
void resetCalculatorUnits();

} // namespace qb
