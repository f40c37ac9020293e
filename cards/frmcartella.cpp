/*
 * Builds the card window from the two cards of the current build and handles the clicks on their
 * cells. Each card keeps its labels and its rectangles in two control arrays that share the index
 * 0 to 26, so the index of a click finds both. Either card's handler passes its own pair to
 * cellClick(), where the one marking_ works on the cells through CellArrays and reports the text
 * to show through a callback. The build must be set before the window is constructed.
 */
#include "cards/frmcartella.h"

#include "cards/cardpictures.h"
#include "cards/currentbuild.h"
#include "cards/frmcopertina.h"

#include "common/colours.h"
#include "common/pictures.h"
#include "common/smorfia.h"

namespace cards {

namespace {

constexpr float kSmorfiaPoints = 36;

// One card's cells as the marking reads and paints them.
class CellArrays final : public CardCells {
public:
    // Holds references to both arrays, so it must not outlive them. The labels are const: marking
    // reads captions but can change only the fill colours.
    CellArrays(forms::ControlArray<forms::Shape>& shapes, const forms::ControlArray<forms::Label>& labels)
        : shapes_(shapes), labels_(labels)
    {
    }
    forms::Colour fill(int index) const override { return shapes_(index).fillColour(); }
    void setFill(int index, forms::Colour colour) override { shapes_(index).setFillColour(colour); }
    QString caption(int index) const override { return labels_(index).caption(); }

private:
    forms::ControlArray<forms::Shape>& shapes_;
    const forms::ControlArray<forms::Label>& labels_;
};

forms::Frame* cardFrame(QWidget* window, const TwipsRect& r)
{
    return new forms::Frame(window, r.left, r.top, r.width, r.height, colours::kCardGrey);
}

forms::Label* newLabel(QWidget* parent, const TwipsRect& r, const CardFont& font)
{
    auto* label = new forms::Label(parent, r.left, r.top, r.width, r.height);
    label->setCaptionFont(QString::fromLatin1(font.family), static_cast<float>(font.points), font.bold);
    return label;
}

// The 27 cell labels of a card body, in front of its 27 rectangles.
void addCells(forms::Frame* body, CardSlot slot, const Card& card, forms::ControlArray<forms::Label>& labels,
              forms::ControlArray<forms::Shape>& shapes)
{
    // The first half takes the labels and the second the rectangles, front to back: cell 4 goes
    // into slots 4 and 31.
    std::vector<QWidget*> order(2 * kCellCount);
    for (int i = 0; i < kCellCount; ++i) {
        forms::Label* label = newLabel(body, cellLabel(slot, i), kCellFont);
        label->setAlignment(Qt::AlignHCenter);
        label->setCaption(cellCaption(card, i));
        labels.add(label);
        const TwipsRect r = cellRect(slot, i);
        // The colour follows from the caption, so the caption has to be set first; a cell holding
        // 0 has an empty one.
        const forms::Colour fill = label->caption().isEmpty() ? colours::kCellEmpty : colours::kCellNumber;
        shapes.add(new forms::Shape(body, forms::Shape::Kind::RoundedRectangle, r.left, r.top, r.width, r.height,
                                    fill));
        order[static_cast<std::size_t>(i)] = label;
        // Index i finds the shape just added only if the array was empty when the function was
        // called.
        order[static_cast<std::size_t>(kCellCount + i)] = &shapes(i);
    }
    forms::stackFrontToBack(order);
}

} // namespace

frmcartella::frmcartella() : forms::Form(Kind::Borderless, QStringLiteral("Cartelle"))
{
    // Not maximized it keeps the whole layout, where the system puts it.
    setNormalSize(19200, 12000, Place::SystemDefault);
    // Raises the bounds error if no build has been set.
    const Build& b = currentBuild();
    // Only the size is fixed here; Load() fills in the texts.
    tabellasmorfia.redim(common::kSmorfiaCount);
    buildNewGameButton(b);
    buildCards(b);
    buildSmorfia(b);
    buildHeader();
    // Comes last because the four builders create the controls it lists. Each title strip overlaps
    // its body by 15 twips (1680 + 615 = 2295 against a top of 2280), so this order decides which
    // one shows there: the body on the first card, the strip on the second.
    forms::stackFrontToBack({Frame5, Frame4, Frame3, Frame2, Frame1, lblsmorfia, Image5, Image3, Image2, Image1});
}

void frmcartella::buildNewGameButton(const Build& b)
{
    Frame5 = new forms::Frame(this, b.frame5Left, 9600, 3135, 1815);
    lblnuova = new forms::Label(Frame5, 360, 240, 2415, 1455);
    Image4 = new forms::Picture(Frame5, pictures::kNewGame, 120, 120);
    forms::stackFrontToBack({lblnuova, Image4});
    lblnuova->onClick = [this] { lblnuova_Click(); };
}

void frmcartella::buildCards(const Build& b)
{
    Frame1 = cardFrame(this, kFrame1);
    Frame2 = cardFrame(this, kFrame2);
    Frame4 = cardFrame(this, kFrame4);
    Frame3 = cardFrame(this, kFrame3);
    Label3 = newLabel(Frame1, kTitleLabel, kTitleFont);
    Label3->setCaption(cardTitle(b.first));
    Label4 = newLabel(Frame4, kTitleLabel, kTitleFont);
    Label4->setCaption(cardTitle(b.second));
    // The pairs Label1 with Shape1 and lblnum with rettangolo2 must match those in the two click
    // handlers, or a click would paint the other card.
    addCells(Frame2, CardSlot::First, card(b.first), Label1, Shape1);
    addCells(Frame3, CardSlot::Second, card(b.second), lblnum, rettangolo2);
    Label1.onClick([this](int index) { Label1_Click(index); });
    lblnum.onClick([this](int index) { lblnum_Click(index); });
}

void frmcartella::buildSmorfia(const Build& b)
{
    lblsmorfia = new forms::Label(this, 15720, b.smorfiaTop, 3255, 2775);
    lblsmorfia->setAlignment(Qt::AlignHCenter);
    lblsmorfia->setCaptionFont(QStringLiteral("Kunstler Script"), kSmorfiaPoints, true);
    Image5 = new forms::Picture(this, pictures::kFigure, 16200, b.figureTop);
}

void frmcartella::buildHeader()
{
    Image3 = new forms::Picture(this, pictures::kTree, 13080, 360);
    Image2 = new forms::Picture(this, pictures::kTree, 1200, 360);
    Image1 = new forms::Picture(this, pictures::kBanner, 3600, 360);
}

void frmcartella::Load()
{
    // The table already has its size from the constructor, and clicks on the cells read it, so it
    // is filled as the window loads.
    common::caricasmorfia(tabellasmorfia, common::Program::Cards);
    lblsmorfia->setCaption(QString());
}

void frmcartella::Label1_Click(int index) { cellClick(Shape1, Label1, index); }
void frmcartella::lblnum_Click(int index) { cellClick(rettangolo2, lblnum, index); }

void frmcartella::cellClick(forms::ControlArray<forms::Shape>& shapes,
                            const forms::ControlArray<forms::Label>& labels, int index)
{
    CellArrays cells(shapes, labels);
    // The table goes along so that marking can look up a text; whichever card was clicked, the
    // text lands in the same lblsmorfia.
    marking_.cellClick(cells, index, tabellasmorfia, [this](const QString& text) { lblsmorfia->setCaption(text); });
}

// The title screen is up before the card window goes.
void frmcartella::lblnuova_Click()
{
    forms::Instance<frmcopertina>::show();
    // Stands last, so no member of this window is used after the unload.
    forms::Instance<frmcartella>::unload();
}

// A close request starts a new game, as the new-game button does.
void frmcartella::closeRequested() { lblnuova_Click(); }

} // namespace cards
