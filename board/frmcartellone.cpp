/*
 * Builds the board window and joins the draw engine and the blink pair to its controls. A click on
 * lblestrai goes straight to the engine, which answers through the DrawDisplay overrides, while
 * the timers tick into the blink pair, which paints through the BlinkLooks overrides. Labels and
 * ovals are added in number order, so number n has index n - 1 in both arrays, and the engine
 * relies on this when it colours an oval.
 */
#include "board/frmcartellone.h"

#include "board/frmcopertina.h"
#include "common/pictures.h"
#include "board/boardpictures.h"

#include "common/colours.h"
#include "forms/twips.h"

namespace board {

namespace {
constexpr int kBlockWidth = 7815;
constexpr int kBlockHeight = 3135;
constexpr int kNumberPoints = 36;
} // namespace

// A row of ten numbers runs across two blocks of five columns, and three rows fill a block. For n
// = 47, i is 46, row 4 and column 6, so b = 1 and c = 1: frame 1 + 2 + 1 = 4, label at (1680,
// 1080), oval at (1560, 1080).
NumberPlace numberPlace(int n)
{
    const int i = n - 1;
    const int row = i / 10;
    const int column = i % 10;
    const int b = row % 3;
    const int c = column % 5;
    return {1 + 2 * (row / 3) + column / 5, {120 + 1560 * c, 120 + 960 * b}, {1560 * c, 120 + 960 * b}};
}

// Members are initialised in the order of their declaration, so the timers must stay declared
// above blink_, which gets them dereferenced, and random_ above engine_.
frmcartellone::frmcartellone()
    : forms::Form(Kind::Titled, QStringLiteral("Cartellone")),
      aspettaespegni(addTimer()),
      aspettaeaccendi(addTimer()),
      engine_(*this, random_),
      blink_(*aspettaeaccendi, *aspettaespegni, *this)
{
    Frame2 = new forms::Frame(this, 8040, 1320, kBlockWidth, kBlockHeight);
    Frame1 = new forms::Frame(this, 120, 1320, kBlockWidth, kBlockHeight);
    Frame8 = new forms::Frame(this, 15960, 7440, 3015, 3495);
    Frame7 = new forms::Frame(this, 15960, 1320, 3015, 6255);
    Frame5 = new forms::Frame(this, 120, 7800, kBlockWidth, kBlockHeight);
    Frame6 = new forms::Frame(this, 8040, 7800, kBlockWidth, kBlockHeight);
    Frame4 = new forms::Frame(this, 8040, 4560, kBlockWidth, kBlockHeight);
    Frame3 = new forms::Frame(this, 120, 4560, kBlockWidth, kBlockHeight);
    buildHeader();
    // The stacking list reads the header pointers, so buildHeader() has to come before it.
    forms::stackFrontToBack(
        {Frame2, Frame1, Frame8, Frame7, Frame5, Frame6, Frame4, Frame3, Image4, Image3, Image2, Label3, Label2});
    // The three builders from here on place their controls inside the frames, which must exist by
    // now.
    buildNumberBoard();
    buildButtons();
    buildDisplay();
}

void frmcartellone::buildHeader()
{
    Image4 = new forms::Picture(this, pictures::kTree, 15600, 0);
    Image3 = new forms::Picture(this, pictures::kTree, 480, 0);
    Image2 = new forms::Picture(this, pictures::kBanner, 4680, 0);
    Label3 = new forms::Label(this, 13440, 0, 5535, 1215);
    Label3->setBackColour(colours::kWhite);
    Label2 = new forms::Label(this, 120, 0, 4575, 1215);
    Label2->setBackColour(colours::kWhite);
}

void frmcartellone::buildNumberBoard()
{
    // Listed by frame number, not in the order of creation, because place.frame - 1 is the index.
    forms::Frame* const blocks[] = {Frame1, Frame2, Frame3, Frame4, Frame5, Frame6};
    for (int n = 1; n <= kNumbers; ++n) {
        const NumberPlace place = numberPlace(n);
        forms::Frame* frame = blocks[place.frame - 1];
        auto* label = new forms::Label(frame, place.label.x(), place.label.y(), 1215, 735);
        label->setCaption(forms::numberToText(n));
        label->setAlignment(Qt::AlignHCenter);
        label->setCaptionFont(QStringLiteral("Arial"), kNumberPoints, true);
        lblnum.add(label);
        ovale.add(new forms::Shape(frame, forms::Shape::Kind::Oval, place.oval.x(), place.oval.y(), 1575, 855,
                                   colours::kBoardOval));
    }
    // In each block: its labels by descending index, then its ovals likewise.
    for (int f = 1; f <= 6; ++f) {
        // The list runs from front to back, so the labels of the first pass end up before the
        // ovals and no oval hides a number. Block 1 gets the labels 24 to 20, 14 to 10 and 4 to 0,
        // then the ovals with the same indices.
        std::vector<QWidget*> order;
        for (int pass = 0; pass < 2; ++pass)
            for (int i = kNumbers - 1; i >= 0; --i)
                if (numberPlace(i + 1).frame == f)
                    order.push_back(pass == 0 ? static_cast<QWidget*>(&lblnum(i)) : &ovale(i));
        forms::stackFrontToBack(order);
    }
}

void frmcartellone::buildButtons()
{
    lblnuovo = new forms::Label(Frame8, 240, 1800, 2415, 1575);
    lblestrai = new forms::Label(Frame8, 360, 240, 2175, 1455);
    Image6 = new forms::Picture(Frame8, pictures::kNewGame, 0, 1800);
    Image5 = new forms::Picture(Frame8, pictures::kDraw, 0, 120);
    // The labels lie over the pictures because the click handlers hang on the labels.
    forms::stackFrontToBack({lblnuovo, lblestrai, Image6, Image5});
    lblnuovo->onClick = [this] { lblnuovo_Click(); };
    lblestrai->onClick = [this] { engine_.lblestrai_Click(); };
}

void frmcartellone::buildDisplay()
{
    lblsmorfia = new forms::Label(Frame7, 0, 3360, 2925, 1875);
    lblsmorfia->setAlignment(Qt::AlignHCenter);
    lblsmorfia->setCaptionFont(QStringLiteral("Kunstler Script"), kUnlitPoints, true);
    Label1 = new forms::Label(Frame7, 0, 3120, 3015, 3135);
    Label1->setBackColour(colours::kWhite);
    lblnumero = new forms::Label(Frame7, 600, 840, 1695, 1455);
    lblnumero->setAlignment(Qt::AlignHCenter);
    lblnumero->setCaptionFont(QStringLiteral("Arial"), 57, true);
    // The starting look is a mixture: the number has its lit colour, the text its unlit size and
    // weight. The first tick of either timer replaces it with one full look.
    lblnumero->setForeColour(colours::kNumberLit);
    Image1 = new forms::Picture(Frame7, pictures::kPanel, -360, 120, 2);
    forms::stackFrontToBack({lblsmorfia, Label1, lblnumero, Image1});
}

// Starting a game writes the caption of lblestrai, so this can run only after the constructor has
// built the buttons.
void frmcartellone::Load() { engine_.Load(); }

void frmcartellone::lblnuovo_Click()
{
    // Nothing after the unload touches a member of this window.
    forms::Instance<frmcartellone>::unload();
    forms::Instance<frmcopertina>::show();
}

// The close box goes back to the title screen, as the new-game button does.
void frmcartellone::closeRequested() { lblnuovo_Click(); }

forms::Timer& frmcartellone::timer(Blinker which) const
{
    return which == Blinker::Accendi ? *aspettaeaccendi : *aspettaespegni;
}

void frmcartellone::setTimerInterval(Blinker which, int ms) { timer(which).setInterval(ms); }
void frmcartellone::enableTimer(Blinker which) { timer(which).setEnabled(true); }
void frmcartellone::setNumberCaption(const QString& text) { lblnumero->setCaption(text); }
void frmcartellone::setSmorfiaCaption(const QString& text) { lblsmorfia->setCaption(text); }
void frmcartellone::setOvalColour(int index, forms::Colour colour) { ovale(index).setFillColour(colour); }
void frmcartellone::disableDrawButton() { lblestrai->setEnabled(false); }
void frmcartellone::setDrawCaption(const QString& text) { lblestrai->setCaption(text); }

void frmcartellone::setNumberColour(forms::Colour colour) { lblnumero->setForeColour(colour); }
void frmcartellone::setSmorfiaBold(bool bold) { lblsmorfia->setFontBold(bold); }
void frmcartellone::setSmorfiaSize(float points) { lblsmorfia->setFontSize(points); }
void frmcartellone::setSmorfiaColour(forms::Colour colour) { lblsmorfia->setForeColour(colour); }

} // namespace board
