// The card sets of the nineteen builds, as fixed data: every card by its
// number with its 27 cells and its title, and every build's two cards with the
// three layout values in which the builds' card windows differ.
#pragma once

#include "cards/cardlayout.h"

#include <QString>

#include <array>

namespace cards {

// Cells row by row, 0 for an empty cell.
struct Card {
    int number;
    std::array<int, kCellCount> cells;
};

// Card numbers run from 1 to 36; no card has the number 20 or 32.
inline constexpr int kHighestCardNumber = 36;
inline constexpr int kBuildCount = 19;

// The card with this number; a number without a card raises the bounds error.
const Card& card(int number);

// "Cartella    N° n".
QString cardTitle(int number);

// The cell's number as its label shows it, empty for an empty cell.
QString cellCaption(const Card& card, int index);

// Positions in twips: top of lblsmorfia, top of Image5, left of Frame5.
struct Build {
    int first;
    int second;
    int smorfiaTop;
    int figureTop;
    int frame5Left;
};

// Schedone1 to Schedone19; any other build raises the bounds error.
const Build& build(int schedone);

} // namespace cards
