// A seeded storm of real mouse clicks over the board program's windows, with
// the blink timers ticking on a stepped clock between clicks. After every click
// the windows are checked against a model of what the click must have done.
// STORM_SEED and STORM_CLICKS override the seed and the number of clicks.
#include "board_fixture.h"
#include "qstring_print.h"

#include "common/colours.h"
#include "common/smorfia.h"

#include "forms/timer.h"

#include <cstdlib>
#include <random>
#include <set>
#include <sstream>

namespace {

using namespace boardtest;
using forms::twipsRect;

// Click areas in window pixels, edges included, from the layout in twips.
const QRect kDrawArea = twipsRect(15960 + 360, 7440 + 240, 2175, 1455);
const QRect kNewGameArea = twipsRect(15960 + 240, 7440 + 1800, 2415, 1575);
const QRect kShowArea = twipsRect(13320, 6720, 3735, 3135);
const QRect kExitArea = twipsRect(5280, 7920, 2415, 855);

// What the program must show, kept from the clicks alone.
struct Model {
    bool board = false;     // the board window is up (else the title screen)
    // Clicks the draw area has taken in this game, 0 to 91: the click after the 90th number is
    // counted too, although it draws nothing.
    int estratti = 0;
    std::set<int> drawn;
    int last = 0;           // the number drawn last, 0 before the first draw
    bool ticked = false;    // a blink tick came since the first draw
    // Exits taken over the whole run; a new game does not reset this.
    int ends = 0;
};

// Sends each click to the real window and to the model, then compares the two. The random choices
// all come from the rng of StormDice, in a fixed order, so that a seed replays the same clicks.
class BoardStormTest : public BoardFixture, protected testsupport::StormDice {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        RecordProperty("storm_seed", std::to_string(seed));
    }


    // Long games now and then, so that the 91st click is reached too.
    void pickMood()
    {
        // On the board, a long game aims 0.9 * 0.995, about 0.896, of its clicks at the draw area
        // and hardly any at the new-game area, which would end it. A short game aims 0.3 * 0.7 =
        // 0.21 at drawing and 0.09 at a new game; the rest fall anywhere.
        const bool longGame = chance(0.4);
        aimed = longGame ? 0.9 : 0.3;
        aimedAtDraw = longGame ? 0.995 : 0.7;
    }

    QPoint nextPoint()
    {
        if (!chance(aimed))
            return pointIn(window()->rect());  // the whole client area
        if (model.board)
            return pointIn(chance(aimedAtDraw) ? kDrawArea : kNewGameArea);
        return pointIn(chance(0.9) ? kShowArea : kExitArea);
    }

    // Applies the click to the model; true when it must draw a number.
    bool expectClick(QPoint p)
    {
        if (model.board) {
            // The count goes up before it is compared. From 89 it becomes 90 and a number is due;
            // from 90 it becomes 91 and none is due; at 91 the condition fails and the click
            // changes nothing.
            if (kDrawArea.contains(p) && model.estratti <= 90)
                return ++model.estratti <= 90;
            if (kNewGameArea.contains(p))
                model.board = false;
        } else if (kShowArea.contains(p)) {
            // The new game starts from a fresh model, but the exit count must survive, since
            // check() compares it with a total for the whole run.
            const int ends = model.ends;
            model = Model{};
            model.board = true;
            model.ends = ends;
            pickMood();
        } else if (kExitArea.contains(p)) {
            ++model.ends;
        }
        return false;
    }

    // Returns the differences between windows and model as text, empty when they agree. It stops
    // early when the wrong window is loaded, because the later checks read the board window.
    std::string check() const
    {
        std::ostringstream out;
        out << testsupport::windowProblems(ended, model.ends);
        if (Board::isLoaded() != model.board)
            return out.str() + (model.board ? "the board window is not loaded" : "the board window is loaded");
        if (title()->isVisible() == model.board)
            out << "title screen visible: " << title()->isVisible() << "; ";
        if (!model.board)
            return out.str();

        const board::frmcartellone& w = *boardWindow();
        const board::DrawEngine& e = w.engine();
        if (!w.isVisible())
            out << "the board window is hidden; ";
        if (e.estratti != model.estratti)
            out << "estratti " << e.estratti << ", expected " << model.estratti << "; ";
        // At the 91st click 90 - 91 would give -1, while the program has to stay at 0.
        const int rimasti = std::max(0, 90 - model.estratti);
        if (e.rimasti != rimasti)
            out << "rimasti " << e.rimasti << ", expected " << rimasti << "; ";
        std::set<int> left;
        // The loop is bounded by the program's own count and by the list's size, so a wrong count
        // is reported and not used to index past the end.
        for (int k = 1; k <= std::min<int>(e.rimasti, e.numeri.upperBound()); ++k) {
            const int n = static_cast<int>(e.numeri.at(k));
            // Strictly ascending order also rules out a number listed twice.
            if (k > 1 && n <= e.numeri.at(k - 1))
                out << "numeri out of order at " << k << "; ";
            if (e.smorfie.at(k) != common::smorfia(common::Program::Board, n))
                out << "smorfie(" << k << ") is not the text of " << n << "; ";
            left.insert(n);
        }
        // The sizes are compared only while numbers remain; after the 90th draw the lists are not
        // held to a size.
        if (rimasti >= 1 && (e.numeri.upperBound() != rimasti || e.smorfie.upperBound() != rimasti))
            out << "the lists have " << e.numeri.upperBound() << " and " << e.smorfie.upperBound()
                << " positions; ";
        std::set<int> red;
        for (int i = 0; i < 90; ++i) {
            const forms::Colour c = w.ovale(i).fillColour();
            if (c == colours::kMarked)
                red.insert(i + 1);
            else if (c != colours::kBoardOval)
                out << "oval " << i + 1 << " has a third colour; ";
            // Each number must be in exactly one of the two sets. Equal counts mean it is in both,
            // red and still to draw, or in neither.
            if (left.count(i + 1) == red.count(i + 1))
                out << i + 1 << (red.count(i + 1) ? " is red and still to draw; " : " is neither red nor to draw; ");
        }
        if (red != model.drawn)
            out << red.size() << " red ovals, " << model.drawn.size() << " drawn; ";
        const QString number = model.last ? QString::number(model.last) : QString();
        const QString text = model.last ? common::smorfia(common::Program::Board, model.last) : QString();
        if (w.lblnumero->caption() != number || w.lblsmorfia->caption() != text)
            out << "the display shows \"" << w.lblnumero->caption().toStdString() << "\", expected \""
                << number.toStdString() << "\"; ";
        // The label stays on after the 90th number and goes off with the 91st click.
        if (w.lblestrai->isEnabled() != (model.estratti <= 90))
            out << "the draw label is " << (w.lblestrai->isEnabled() ? "on" : "off") << " after "
                << model.estratti << " clicks; ";
        out << checkBlink(w);
        return out.str();
    }

    // Checks that the look of the display fits the timers that are running. Before the first draw
    // it must have the design look, with neither timer due; dueAt gives -1 for a timer that is not
    // counting.
    std::string checkBlink(const board::frmcartellone& w) const
    {
        std::ostringstream out;
        const forms::Timer& on = *w.aspettaeaccendi;
        const forms::Timer& off = *w.aspettaespegni;
        const Look look = lookOf(w);
        if (model.estratti == 0) {
            if (look != Look::Design || clock.dueAt(&on) != -1 || clock.dueAt(&off) != -1)
                out << "the display moves before the first draw; ";
            return out.str();
        }
        if (on.interval() != 500 || off.interval() != 500)
            out << "intervals " << on.interval() << " and " << off.interval() << "; ";
        // An enabled timer must have a due time and a disabled one none, and with intervals of 500
        // no due time may lie more than 500 ahead.
        for (const forms::Timer* t : {&on, &off})
            if (t->isEnabled() != (clock.dueAt(t) != -1) || clock.dueAt(t) > clock.now() + 500)
                out << "a timer counts wrongly (due " << clock.dueAt(t) << " at " << clock.now() << "); ";
        // With both timers running the display is unlit, or still has the design look if no tick
        // has come yet. With only the espegni timer running it is lit, with only the accendi timer
        // unlit, and with neither running no look is accepted.
        const bool fits = on.isEnabled() && off.isEnabled() ? look == Look::Unlit || (look == Look::Design && !model.ticked)
                          : off.isEnabled()                  ? look == Look::Lit
                          : on.isEnabled()                   ? look == Look::Unlit
                                                             : false;
        if (!fits)
            out << "look " << static_cast<int>(look) << " with accendi " << on.isEnabled() << ", espegni "
                << off.isEnabled() << (model.ticked ? " after a tick" : "") << "; ";
        return out.str();
    }

    // The window the model says is up; the click goes to it, hit-tested there.
    QWidget* window() const
    {
        // If the board is expected but not loaded this falls back to the title screen, so there is
        // no board pointer to follow.
        return model.board && Board::isLoaded() ? static_cast<QWidget*>(boardWindow()) : title();
    }
    // Built with the fixture object, so it is already in place when SetUp runs and the forms made
    // from then on use it.
    testsupport::FormsClock clock;
    double aimed = 0.3;
    double aimedAtDraw = 0.7;
    Model model;
};

TEST_F(BoardStormTest, EveryClickLeavesTheBoardConsistent)
{
    std::printf("board storm: seed %llu, %d clicks (replay with STORM_SEED=%llu)\n",
                static_cast<unsigned long long>(seed), clicks, static_cast<unsigned long long>(seed));
    int draws = 0, games = 0, finished = 0;
    for (int i = 1; i <= clicks; ++i) {
        const QPoint p = nextPoint();
        // The target and the old values are taken before expectClick, which already moves the
        // model to the state after the click; window() would then name the wrong window.
        QWidget* const target = window();
        const bool wasBoard = model.board;
        const int wasCounted = model.estratti;
        const bool drawing = expectClick(p);
        clickAt(target, p * forms::kTwipsPerPixel);  // the pixel, in twips
        if (drawing && Board::isLoaded()) {
            // which number is the program's to choose; the checks judge it
            const int n = boardWindow()->lblnumero->caption().toInt();
            // A caption out of range or already drawn is not recorded. The model keeps its old set
            // and last number, and check() compares the window with those.
            if (n >= 1 && n <= 90 && !model.drawn.count(n)) {
                model.drawn.insert(n);
                model.last = n;
                ++draws;
            }
        }
        games += model.board && !wasBoard;
        finished += model.estratti == 91 && wasCounted == 90;
        const std::string afterClick = check();
        ASSERT_TRUE(afterClick.empty()) << "seed " << seed << ", click " << i << " at " << p.x() << "," << p.y()
                                        << ": " << afterClick;

        // The earliest due time must be read before the clock moves, because ticks can change what
        // the timers are waiting for. It stays -1 when neither is counting.
        long long due = -1;
        if (model.board && Board::isLoaded())
            for (const forms::Timer* t : {boardWindow()->aspettaeaccendi, boardWindow()->aspettaespegni})
                if (clock.dueAt(t) >= 0 && (due < 0 || clock.dueAt(t) < due))
                    due = clock.dueAt(t);
        // Steps run from 0 to 700 around the interval of 500, so clicks fall both before and after
        // ticks.
        clock.advance(std::uniform_int_distribution<int>(0, 700)(rng));
        // With a tick due at 1500 and the clock going from 1300 to 1550, the tick has come. The
        // flag then holds until the next game resets the model.
        model.ticked = model.ticked || (due >= 0 && due <= clock.now());
        const std::string afterTicks = check();
        ASSERT_TRUE(afterTicks.empty()) << "seed " << seed << ", after click " << i << " and the ticks: "
                                        << afterTicks;
    }
    std::printf("board storm: %d games, %d of them to the 91st click, %d draws, %d exits taken\n", games, finished,
                draws, model.ends);
    // Without a single draw most of the checks would have had nothing to compare, so such a run
    // fails.
    EXPECT_GT(draws, 0);
}

} // namespace
