// The card window: the build's two cards, whose numbers a click marks and
// unmarks, the smorfia text of the number marked last under the figure, the
// header row of pictures and the new-game button.
#pragma once

#include "cards/cardsets.h"
#include "cards/marking.h"

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/runtime.h"

namespace cards {

class frmcartella final : public forms::Form {
    Q_OBJECT
public:
    frmcartella();

    // New-game button
    forms::Frame* Frame5;
    forms::Label* lblnuova;
    forms::Picture* Image4;
    // Second card: title strip, body; first card likewise
    forms::Frame* Frame4;
    forms::Frame* Frame3;
    forms::Frame* Frame2;
    forms::Frame* Frame1;
    forms::Label* Label3;
    forms::Label* Label4;
    forms::ControlArray<forms::Label> Label1;
    forms::ControlArray<forms::Shape> Shape1;
    forms::ControlArray<forms::Label> lblnum;
    forms::ControlArray<forms::Shape> rettangolo2;
    // Smorfia text and figure
    forms::Label* lblsmorfia;
    forms::Picture* Image5;
    // Header row
    forms::Picture* Image3;
    forms::Picture* Image2;
    forms::Picture* Image1;

    forms::List<QString> tabellasmorfia;

    const Marking& marking() const { return marking_; }

protected:
    void Load() override;
    void closeRequested() override;

private:
    void buildNewGameButton(const Build& b);
    void buildCards(const Build& b);
    void buildSmorfia(const Build& b);
    void buildHeader();

    void Label1_Click(int index);
    void lblnum_Click(int index);
    void cellClick(forms::ControlArray<forms::Shape>& shapes, const forms::ControlArray<forms::Label>& labels, int index);
    void lblnuova_Click();

    Marking marking_;
};

} // namespace cards
