/*
 * Swaps a cell's fill between two colours, then reads the fill again to choose the text, so the
 * second test acts on the new state.
 */
#include "cards/marking.h"

#include "common/colours.h"

namespace cards {

namespace {
bool isPink(const CardCells& card, int index)
{
    return card.fill(index) == colours::kCellNumber;
}
bool isRed(const CardCells& card, int index)
{
    return card.fill(index) == colours::kMarked;
}
} // namespace

void Marking::cellClick(CardCells& card, forms::Int16 index, const forms::List<QString>& tabellasmorfia,
                        const SetText& setSmorfiaText)
{
    if (isPink(card, index)) {
        card.setFill(index, colours::kMarked);
        ultimo = index;
    } else if (isRed(card, index)) {
        card.setFill(index, colours::kCellNumber);
    }

    if (isRed(card, index)) {
        const std::int32_t n = forms::toInt32(forms::textToNumber(card.caption(index)));
        setSmorfiaText(tabellasmorfia.at(n));
    } else if (isPink(card, index) && index == ultimo) {
        // After marking cells 3 and 7, unmarking 3 leaves the text of 7, since ultimo is 7.
        setSmorfiaText(QString());
    }
}

} // namespace cards
