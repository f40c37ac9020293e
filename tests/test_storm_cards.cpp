// A seeded storm of real mouse clicks over the card program's windows, for
// several builds. After every click the cells, the text and the windows are
// checked against a reference model of the marking rule.
// STORM_SEED and STORM_CLICKS override the seed and the number of clicks.
#include "card_fixture.h"

#include "cards/cardlayout.h"
#include "common/smorfia.h"

#include <array>
#include <cstdlib>
#include <random>
#include <sstream>

namespace {

using namespace cardtest;
using cardtable::Cell;
using forms::twipsRect;

// Click areas in window pixels, edges included, from the layout in twips.
QRect cellArea(CardSlot slot, int index)
{
    // The cell's place is relative to its card's body, so the body's offset is added before the
    // change to pixels.
    const cards::TwipsRect body = cards::cardBody(slot);
    const cards::TwipsRect r = cards::cellLabel(slot, index);
    return twipsRect(body.left + r.left, body.top + r.top, r.width, r.height);
}
// The left edge depends on the build, so this area is computed for each one, unlike the two fixed
// title areas below.
QRect newGameArea(int schedone) { return twipsRect(cardtable::build(schedone).frame5Left + 360, 9600 + 240, 2415, 1455); }
const QRect kShowArea = twipsRect(13440, 6720, 3615, 3015);
const QRect kExitArea = twipsRect(5280, 7440, 3015, 1095);

// The marking rule, told independently of the program: the expected state of
// every cell and of the text, from the clicks alone.
struct Model {
    // The numbers are fixed by the build and copied first, because fresh() reads them to tell
    // numbered cells from empty ones.
    explicit Model(int schedone)
        : numbers{cardtable::build(schedone).first.cells, cardtable::build(schedone).second.cells}
    {
        fresh();
    }
    void fresh()
    {
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < 27; ++i)
                cells[s][i] = numbers[s][i] ? Cell::Pink : Cell::Empty;
        text.clear();
        ultimo = 0;  // whether kept or reset, the old value never shows
    }
    // A pink cell turns red and shows its text; a red one turns pink again, and an empty one
    // ignores the click. Unmarking clears the text only if the index equals that of the last mark.
    // The card is not compared: after marking cell 5 on the first card and then on the second,
    // unmarking it on the first clears the text too.
    void click(int s, int i)
    {
        Cell& c = cells[s][i];
        if (c == Cell::Pink) {
            c = Cell::Red;
            ultimo = i;
            text = common::smorfia(common::Program::Cards, numbers[s][i]);
        } else if (c == Cell::Red) {
            c = Cell::Pink;
            if (i == ultimo)
                text.clear();
        }
    }

    // Indexed by card, then by cell; 0 stands for a cell without a number.
    std::array<std::array<int, 27>, 2> numbers;
    std::array<std::array<Cell, 27>, 2> cells{};
    QString text;
    int ultimo = 0;
    bool cardsUp = true;  // the card window (else the title screen)
    // The exits and the marks count over the whole run, so fresh() leaves them alone.
    int ends = 0;
    int marks = 0;
};

// Runs the same storm once for each build number in the parameter list, with click, model and
// window compared at every step.
class CardStormTest : public CardFixture, public ::testing::WithParamInterface<int>, protected testsupport::StormDice {
protected:
    void SetUp() override
    {
        CardFixture::SetUp();
        schedone = GetParam();
        // The base set-up comes first; then the program is started again as the build under test.
        restartAs(schedone);
        RecordProperty("storm_seed", std::to_string(seed));
    }


    void pickMood()
    {
        // A long game sends 0.2% of its aimed card clicks to the new-game area, a short one 5%, so
        // marks pile up in some games and others end soon.
        const bool longGame = chance(0.4);
        aimed = longGame ? 0.9 : 0.3;
        aimedAtCells = longGame ? 0.998 : 0.95;
    }

    QWidget* shown() const
    {
        return model.cardsUp && Cards::isLoaded() ? static_cast<QWidget*>(window()) : title();
    }

    // Picks a pixel in the shown window: anywhere in it, or aimed at one of its click areas. The
    // model decides which areas apply.
    QPoint nextPoint(const Model& m)
    {
        if (!chance(aimed))
            return pointIn(shown()->rect());
        if (!m.cardsUp)
            return pointIn(chance(0.9) ? kShowArea : kExitArea);
        if (!chance(aimedAtCells))
            return pointIn(newGameArea(schedone));
        // mostly numbered cells, now and then an empty one
        const int s = anyOf(2);
        int i = anyOf(27);
        // An empty cell is thrown again up to three times; if the last throw is empty too it is
        // kept, which tests clicks that must do nothing.
        for (int tries = 0; tries < 3 && !m.numbers[s][i]; ++tries)
            i = anyOf(27);
        return pointIn(cellArea(s == 0 ? CardSlot::First : CardSlot::Second, i));
    }

    // Moves the model to the state the click must lead to. The cells are left as they are when the
    // cards close, and fresh() resets them when the cards open again.
    void expectClick(QPoint p)
    {
        if (!model.cardsUp) {
            if (kShowArea.contains(p)) {
                model.fresh();
                model.cardsUp = true;
                pickMood();
            } else if (kExitArea.contains(p)) {
                ++model.ends;
            }
            return;
        }
        if (newGameArea(schedone).contains(p)) {
            model.cardsUp = false;
            return;
        }
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < 27; ++i)
                if (cellArea(s == 0 ? CardSlot::First : CardSlot::Second, i).contains(p)) {
                    // Counted before click() runs, since that turns the pink cell red.
                    model.marks += model.cells[s][i] == Cell::Pink;
                    model.click(s, i);
                }
    }

    // Lists every difference between the windows and the model, empty when there is none. With the
    // wrong window loaded it returns at once, because the cell checks read the card window.
    std::string check() const
    {
        std::ostringstream out;
        out << testsupport::windowProblems(ended, model.ends);
        if (Cards::isLoaded() != model.cardsUp)
            return out.str() + (model.cardsUp ? "the card window is not loaded" : "the card window is loaded");
        if (!model.cardsUp) {
            // Loading is tested first, so title() is used only when there is a title screen.
            if (!Title::isLoaded() || !title()->isVisible())
                out << "the title screen is not up; ";
            return out.str();
        }
        if (!window()->isVisible())
            out << "the card window is hidden; ";
        // The title screen may stay loaded behind the cards, but it must be hidden.
        if (Title::isLoaded() && title()->isVisible())
            out << "the title screen is up beside the cards; ";
        for (int s = 0; s < 2; ++s) {
            const CardSlot slot = s == 0 ? CardSlot::First : CardSlot::Second;
            for (int i = 0; i < 27; ++i) {
                const int n = model.numbers[s][i];
                if (labels(slot)(i).caption() != (n ? QString::number(n) : QString()))
                    out << "card " << s + 1 << " cell " << i << " shows \""
                        << labels(slot)(i).caption().toStdString() << "\"; ";
                if (!same(fill(slot, i), cardtable::colourOf(model.cells[s][i])))
                    out << "card " << s + 1 << " cell " << i << " (" << n << ") is " << forms::toQColor(fill(slot, i)).name().toStdString()
                        << ", expected " << forms::toQColor(cardtable::colourOf(model.cells[s][i])).name().toStdString() << "; ";
            }
        }
        if (text() != model.text)
            out << "the text is \"" << text().toStdString() << "\", expected \"" << model.text.toStdString() << "\"; ";
        return out.str();
    }

    int schedone = 14;
    double aimed = 0.3;
    double aimedAtCells = 0.95;
    // Model has no default constructor, so a build number is needed here; the test replaces this
    // model before using it.
    Model model{14};
};

TEST_P(CardStormTest, EveryClickFollowsTheMarkingRule)
{
    // The build is known only after SetUp, and the model must hold that build's numbers before the
    // first check.
    model = Model(schedone);
    pickMood();
    std::printf("Schedone%d storm: seed %llu, %d clicks (replay with STORM_SEED=%llu)\n", schedone,
                static_cast<unsigned long long>(seed), clicks, static_cast<unsigned long long>(seed));
    ASSERT_TRUE(check().empty()) << "at start: " << check();
    // The cards are up from the start, so the first game is counted here and the loop adds only
    // those opened from the title screen.
    int games = 1;
    for (int i = 1; i <= clicks; ++i) {
        const QPoint p = nextPoint(model);
        // Taken before expectClick, which may already switch the model to the other window.
        QWidget* const target = shown();
        const bool wasUp = model.cardsUp;
        expectClick(p);
        clickAt(target, p * forms::kTwipsPerPixel);  // the pixel, in twips
        games += model.cardsUp && !wasUp;
        const std::string problems = check();
        ASSERT_TRUE(problems.empty()) << "Schedone" << schedone << ", seed " << seed << ", click " << i << " at "
                                      << p.x() << "," << p.y() << ": " << problems;
    }
    std::printf("Schedone%d storm: %d games, %d marks, %d exits taken\n", schedone, games, model.marks, model.ends);
    // A run that never marked a cell would say nothing about the marking rule.
    EXPECT_GT(model.marks, 0);
}

// The generator gives each run a readable name, such as Schedone9 for parameter 9.
INSTANTIATE_TEST_SUITE_P(Builds, CardStormTest, ::testing::Values(1, 9, 14),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Schedone" + std::to_string(info.param);
                         });

} // namespace
