// The colours of both programs, as red, green, blue. Cells and ovals are
// compared with these by exact equality.
#pragma once

#include "forms/colour.h"

namespace colours {

using forms::Colour;

inline constexpr Colour kMarked = forms::rgb(255, 0, 0);          // marked cell, drawn number's oval
inline constexpr Colour kCellNumber = forms::rgb(255, 192, 255);  // card cell with a number, unmarked
inline constexpr Colour kCellEmpty = forms::rgb(255, 255, 255);   // empty card cell
inline constexpr Colour kCardGrey = forms::rgb(224, 224, 224);    // card frames
inline constexpr Colour kBoardOval = forms::rgb(192, 192, 255);   // number not drawn yet
inline constexpr Colour kNumberLit = forms::rgb(255, 255, 0);
inline constexpr Colour kNumberUnlit = forms::rgb(0, 0, 255);
inline constexpr Colour kTextLit = forms::rgb(0, 0, 0);
inline constexpr Colour kTextUnlit = forms::rgb(0, 0, 255);
inline constexpr Colour kWhite = forms::rgb(255, 255, 255);

} // namespace colours
