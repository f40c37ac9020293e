/*
 * Lays two labels without captions over a picture as its click areas: one click brings up the card
 * window and hides this form, the other ends the program.
 */
#include "cards/frmcopertina.h"

#include "cards/cardpictures.h"
#include "cards/frmcartella.h"

namespace cards {

frmcopertina::frmcopertina() : forms::Form(Kind::Borderless, QString())
{
    lblmostra = new forms::Label(this, 13440, 6720, 3615, 3015);
    LBLESCI = new forms::Label(this, 5280, 7440, 3015, 1095);
    Image1 = new forms::Picture(this, pictures::kCardTitle, 0, 0);
    // The picture goes last, behind the labels; in front it would take their clicks.
    forms::stackFrontToBack({lblmostra, LBLESCI, Image1});
    lblmostra->onClick = [this] { lblmostra_Click(); };
    LBLESCI->onClick = [this] { LBLESCI_Click(); };
}

void frmcopertina::lblmostra_Click()
{
    forms::Instance<frmcartella>::show();
    forms::Instance<frmcopertina>::hide();
}

void frmcopertina::LBLESCI_Click() { forms::end(); }

// A close request ends the program, as the exit button does.
void frmcopertina::closeRequested() { forms::end(); }

} // namespace cards
