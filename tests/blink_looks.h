// The looks of the board's display, told from plain values: the number's
// colour, the text's colour (none: the label's default), weight and size. The
// design look stands until the first tick; then lit and unlit take turns.
// Needs no widget, so the logic tests can use it too.
#pragma once

#include "forms/colour.h"

#include <optional>

namespace testsupport {

enum class Look { Design, Lit, Unlit, Other };

constexpr Look lookOf(forms::Colour number, std::optional<forms::Colour> text, bool bold, float points)
{
    constexpr forms::Colour yellow = forms::rgb(255, 255, 0);
    constexpr forms::Colour blue = forms::rgb(0, 0, 255);
    constexpr forms::Colour black = forms::rgb(0, 0, 0);
    if (number == yellow && !text && bold && points == 36.0f)
        return Look::Design;
    if (number == yellow && text == black && !bold && points == 38.0f)
        return Look::Lit;
    if (number == blue && text == blue && bold && points == 36.0f)
        return Look::Unlit;
    return Look::Other;
}

} // namespace testsupport
