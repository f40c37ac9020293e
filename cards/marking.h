// The click on a card cell: a pink cell turns red and its smorfia text shows,
// a red cell turns pink and the text clears if the cell was the one marked
// last, an empty cell does nothing. A cell's state is only its fill colour,
// read through CardCells at each step; one last marked index serves both cards.
#pragma once

#include "forms/colour.h"
#include "forms/runtime.h"

#include <QString>

#include <functional>

namespace cards {

// The cells of one card as the window holds them: the fill colour of each
// cell rectangle and the caption of each cell label, by cell index.
class CardCells {
public:
    virtual ~CardCells() = default;
    virtual forms::Colour fill(int index) const = 0;
    virtual void setFill(int index, forms::Colour colour) = 0;
    virtual QString caption(int index) const = 0;
};

class Marking {
public:
    using SetText = std::function<void(const QString&)>;

    // The Click event of Label1 (first card) or lblnum (second card).
    void cellClick(CardCells& card, forms::Int16 index, const forms::List<QString>& tabellasmorfia,
                   const SetText& setSmorfiaText);

    forms::Int16 ultimo;  // the cell index marked last, on either card
};

} // namespace cards
