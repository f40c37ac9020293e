// The geometry of the two cards in twips: their title strips and bodies in the
// card window, the title label in each strip, and each cell's label and
// rounded rectangle inside its card's body; and the fonts of a card.
#pragma once

namespace cards {

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;

    friend constexpr bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

enum class CardSlot { First, Second };  // the upper card, the lower card

inline constexpr int kCellCount = 27;
inline constexpr int kColumnCount = 9;

constexpr int rowOf(int index) { return index / kColumnCount; }
constexpr int columnOf(int index) { return index % kColumnCount; }

// The frames, in the card window.
inline constexpr TwipsRect kFrame1{1080, 1680, 14535, 615};   // title strip, first card
inline constexpr TwipsRect kFrame2{1080, 2280, 14535, 4215};  // body, first card
inline constexpr TwipsRect kFrame4{1080, 6600, 14535, 615};   // title strip, second card
inline constexpr TwipsRect kFrame3{1080, 7200, 14535, 4215};  // body, second card

// Label3 in Frame1 and Label4 in Frame4.
inline constexpr TwipsRect kTitleLabel{240, 120, 3255, 375};

constexpr TwipsRect titleStrip(CardSlot slot) { return slot == CardSlot::First ? kFrame1 : kFrame4; }
constexpr TwipsRect cardBody(CardSlot slot) { return slot == CardSlot::First ? kFrame2 : kFrame3; }

inline constexpr int kCellPitchX = 1560;
inline constexpr int kCellPitchY = 1320;
inline constexpr int kCellRectWidth = 1215;
inline constexpr int kCellRectHeight = 975;

// Shape1(i) or rettangolo2(i), in the card body; index 0 to 26.
constexpr TwipsRect cellRect(CardSlot slot, int index)
{
    const int top = slot == CardSlot::First ? 240 : 360;
    return {240 + kCellPitchX * columnOf(index), top + kCellPitchY * rowOf(index),
            kCellRectWidth, kCellRectHeight};
}

// Label1(i) or lblnum(i), in the card body; index 0 to 26.
constexpr TwipsRect cellLabel(CardSlot slot, int index)
{
    const int c = columnOf(index);
    const int r = rowOf(index);
    if (slot == CardSlot::First)
        return {360 + kCellPitchX * c, 360 + kCellPitchY * r, 975, 735};
    return {240 + kCellPitchX * c, 480 + kCellPitchY * r, kCellRectWidth, kCellRectHeight};
}

struct CardFont {
    const char* family;
    int points;
    bool bold;
};

inline constexpr CardFont kCellFont{"Arial", 30, true};
inline constexpr CardFont kTitleFont{"MS Sans Serif", 18, false};

} // namespace cards
