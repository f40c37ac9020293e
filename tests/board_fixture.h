// Drives the board program's windows with real mouse clicks at twips positions.
#pragma once

#include "test_support.h"

#include "board/frmcartellone.h"
#include "board/frmcopertina.h"

#include "common/colours.h"

#include "forms/form.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <optional>

namespace boardtest {

using Board = forms::Instance<board::frmcartellone>;
using Title = forms::Instance<board::frmcopertina>;

using testsupport::clickAt;
using testsupport::Look;

// The look the display shows.
inline Look lookOf(const board::frmcartellone& w)
{
    const forms::Label& text = *w.lblsmorfia;
    // A label without its own colour is passed as nullopt, which the design look requires.
    return testsupport::lookOf(w.lblnumero->foreColour(),
                               text.hasOwnForeColour() ? std::optional(text.foreColour()) : std::nullopt,
                               text.fontBold(), text.fontSize());
}

// Twips positions of the buttons, inside their labels.
inline constexpr QPoint kDraw{15960 + 360 + 1000, 7440 + 240 + 700};
// Adds up to 17400, 10040 twips, which is pixel 1160, 669 at 15 twips to a pixel.
inline constexpr QPoint kNewGame{15960 + 240 + 1200, 7440 + 1800 + 800};
inline constexpr QPoint kShow{13320 + 1800, 6720 + 1500};
inline constexpr QPoint kExit{5280 + 1200, 7920 + 400};

// Each test starts with the title window shown and end() replaced by a counter, so a click that
// ends the program leaves the test process running. draw(), newGame() and redOvals() need the
// board window loaded first.
class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        forms::setEndHandler([this] { ++ended; });
        Title::show();
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it must be gone before the fixture is.
        forms::setEndHandler({});
        forms::unloadAllForms();
        // Runs pending deferred deletions now, so none is carried into the next test.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    board::frmcopertina* title() const { return Title::get(); }
    board::frmcartellone* boardWindow() const { return Board::get(); }

    void click(QPoint twips)
    {
        // isLoaded() is asked first because boardWindow() is null while the board is not loaded.
        QWidget* top = Board::isLoaded() && boardWindow()->isVisible() ? static_cast<QWidget*>(boardWindow())
                                                                        : title();
        clickAt(top, twips);
    }
    void showBoard() { clickAt(title(), kShow); }
    void draw(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            clickAt(boardWindow(), kDraw);
    }
    void newGame() { clickAt(boardWindow(), kNewGame); }

    std::vector<int> redOvals() const
    {
        std::vector<int> red;
        // Ovals are indexed from 0 and numbers start at 1, so index 89 reports 90; the list comes
        // out ascending.
        for (int i = 0; i < 90; ++i)
            if (boardWindow()->ovale(i).fillColour() == colours::kMarked)
                red.push_back(i + 1);
        return red;
    }

    int ended = 0;
};

} // namespace boardtest
