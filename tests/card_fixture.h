// Drives the card program's windows with real mouse clicks at twips positions,
// started as one build; the end of the program is counted, not done.
#pragma once

#include "card_table.h"
#include "qstring_print.h"
#include "test_support.h"

#include "cards/currentbuild.h"
#include "cards/frmcartella.h"
#include "cards/frmcopertina.h"

#include "forms/form.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <vector>

namespace cardtest {

using Cards = forms::Instance<cards::frmcartella>;
using Title = forms::Instance<cards::frmcopertina>;
using cards::CardSlot;

using cardtable::kPink;
using cardtable::kRed;
using cardtable::kWhite;
using testsupport::clickAt;

inline bool same(forms::Colour a, forms::Colour b) { return a == b; }

// The top-left corner of a cell's rectangle in the window, in twips: the card
// body's corner, then the grid (the second card's stands 120 lower).
inline QPoint cellCorner(CardSlot slot, int index)
{
    const int column = index % 9;
    const int row = index / 9;
    return slot == CardSlot::First ? QPoint(1080 + 240 + 1560 * column, 2280 + 240 + 1320 * row)
                                   : QPoint(1080 + 240 + 1560 * column, 7200 + 360 + 1320 * row);
}

// Inside the buttons' labels; the new-game frame's left is the build's.
inline QPoint newGamePoint(int frame5Left) { return {frame5Left + 360 + 1200, 9600 + 240 + 700}; }
inline constexpr QPoint kShow{13440 + 1800, 6720 + 1500};
inline constexpr QPoint kExit{5280 + 1500, 7440 + 550};

// What a click can change, on the screen and in the program.
struct Snapshot {
    std::vector<forms::Colour> fills;  // first card's cells, then the second's
    QString text;
    bool cardsLoaded = false;
    bool cardsVisible = false;
    bool titleCreated = false;
    bool titleVisible = false;
    int ended = 0;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

class CardFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        forms::setEndHandler([this] { ++ended; });
        start(14);
    }
    void TearDown() override
    {
        forms::setEndHandler({});
        forms::unloadAllForms();
        flushDeletes();
    }

    // The program's start as the given build: the card window comes first.
    void start(int schedone)
    {
        schedone_ = schedone;
        cards::setCurrentBuild(schedone);
        Cards::show();
    }
    void restartAs(int schedone)
    {
        forms::unloadAllForms();
        flushDeletes();
        start(schedone);
    }
    static void flushDeletes() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    cards::frmcartella* window() const { return Cards::get(); }
    cards::frmcopertina* title() const { return Title::get(); }

    const forms::ControlArray<forms::Shape>& shapes(CardSlot slot) const
    {
        return slot == CardSlot::First ? window()->Shape1 : window()->rettangolo2;
    }
    const forms::ControlArray<forms::Label>& labels(CardSlot slot) const
    {
        return slot == CardSlot::First ? window()->Label1 : window()->lblnum;
    }
    forms::Colour fill(CardSlot slot, int index) const { return shapes(slot)(index).fillColour(); }
    QString text() const { return window()->lblsmorfia->caption(); }

    void click(QPoint twips) { clickAt(window(), twips); }
    // The middle of the cell's label.
    void clickCell(CardSlot slot, int index) { click(cellCorner(slot, index) + QPoint(600, 600)); }
    void newGame() { click(newGamePoint(cardtable::build(schedone_).frame5Left)); }
    void showCards() { clickAt(title(), kShow); }
    void exitButton() { clickAt(title(), kExit); }

    Snapshot snapshot() const
    {
        Snapshot s;
        s.cardsLoaded = Cards::isLoaded();
        if (s.cardsLoaded) {
            for (CardSlot slot : {CardSlot::First, CardSlot::Second})
                for (int i = 0; i < 27; ++i)
                    s.fills.push_back(fill(slot, i));
            s.text = text();
            s.cardsVisible = window()->isVisible();
        }
        s.titleCreated = Title::isLoaded();
        s.titleVisible = s.titleCreated && title()->isVisible();
        s.ended = ended;
        return s;
    }

    // Every numbered cell pink, every empty cell white, no text.
    void expectFreshCards() const
    {
        ASSERT_TRUE(Cards::isLoaded());
        EXPECT_TRUE(window()->isVisible());
        EXPECT_TRUE(text().isEmpty());
        for (CardSlot slot : {CardSlot::First, CardSlot::Second})
            for (int i = 0; i < 27; ++i) {
                const bool numbered = !labels(slot)(i).caption().isEmpty();
                EXPECT_TRUE(same(fill(slot, i), numbered ? kPink : kWhite))
                    << (slot == CardSlot::First ? "first" : "second") << " card, cell " << i;
            }
    }

    int ended = 0;

private:
    int schedone_ = 14;
};

} // namespace cardtest
