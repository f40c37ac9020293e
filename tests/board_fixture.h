// Drives the board program's windows with real mouse clicks at twips positions.
#pragma once

#include "board/frmcartellone.h"
#include "board/frmcopertina.h"

#include "common/colours.h"

#include "forms/form.h"
#include "forms/twips.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace boardtest {

using Board = forms::Instance<board::frmcartellone>;
using Title = forms::Instance<board::frmcopertina>;

// The looks of the display: the design look until the first tick, then lit
// and unlit by turns.
enum class Look { Design, Lit, Unlit, Other };

inline Look lookOf(const board::frmcartellone& w)
{
    const forms::Colour number = w.lblnumero->foreColour();
    const forms::Label& text = *w.lblsmorfia;
    if (number == colours::kNumberLit && !text.hasOwnForeColour() && text.fontBold() && text.fontSize() == 36.0f)
        return Look::Design;
    if (number == colours::kNumberLit && text.foreColour() == colours::kTextLit && !text.fontBold()
        && text.fontSize() == 38.0f)
        return Look::Lit;
    if (number == colours::kNumberUnlit && text.foreColour() == colours::kTextUnlit && text.fontBold()
        && text.fontSize() == 36.0f)
        return Look::Unlit;
    return Look::Other;
}

// A click at a point of the window's client area, given in twips.
inline void clickAt(QWidget* window, int xTwips, int yTwips)
{
    ASSERT_TRUE(window && window->isVisible());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, forms::twipsPoint(xTwips, yTwips));
    QApplication::processEvents();
}

// Twips positions of the buttons, inside their labels.
inline constexpr QPoint kDraw{15960 + 360 + 1000, 7440 + 240 + 700};
inline constexpr QPoint kNewGame{15960 + 240 + 1200, 7440 + 1800 + 800};
inline constexpr QPoint kShow{13320 + 1800, 6720 + 1500};
inline constexpr QPoint kExit{5280 + 1200, 7920 + 400};

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        forms::setEndHandler([this] { ++ended; });
        Title::show();
    }
    void TearDown() override
    {
        forms::setEndHandler({});
        forms::unloadAllForms();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    board::frmcopertina* title() const { return Title::get(); }
    board::frmcartellone* boardWindow() const { return Board::get(); }

    void click(QPoint twips)
    {
        QWidget* top = Board::isLoaded() && boardWindow()->isVisible() ? static_cast<QWidget*>(boardWindow())
                                                                        : title();
        clickAt(top, twips.x(), twips.y());
    }
    void showBoard() { clickAt(title(), kShow.x(), kShow.y()); }
    void draw(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            clickAt(boardWindow(), kDraw.x(), kDraw.y());
    }
    void newGame() { clickAt(boardWindow(), kNewGame.x(), kNewGame.y()); }

    std::vector<int> redOvals() const
    {
        std::vector<int> red;
        for (int i = 0; i < 90; ++i)
            if (boardWindow()->ovale(i).fillColour() == colours::kMarked)
                red.push_back(i + 1);
        return red;
    }

    int ended = 0;
};

} // namespace boardtest
