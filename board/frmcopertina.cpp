/*
 * Lays out the title screen and wires its two clickable labels: one shows the board window and
 * then hides this screen, the other ends the program.
 */
#include "board/frmcopertina.h"

#include "board/boardpictures.h"
#include "board/frmcartellone.h"

namespace board {

frmcopertina::frmcopertina() : forms::Form(Kind::Borderless, QStringLiteral("Novantella"))
{
    setNormalSize(4680, 3090, Place::SystemDefault);
    Label1 = new forms::Label(this, 5280, 7920, 2415, 855);
    Image2 = new forms::Picture(this, pictures::kExitCloud, 5160, 7800);
    lblpulsantecopertina = new forms::Label(this, 13320, 6720, 3735, 3135);
    Image1 = new forms::Picture(this, pictures::kBoardTitle, 0, 0);
    // Both labels lie in front of the pictures, as the labels carry the click handlers.
    forms::stackFrontToBack({Label1, Image2, lblpulsantecopertina, Image1});
    lblpulsantecopertina->onClick = [this] { lblpulsantecopertina_Click(); };
    Label1->onClick = [this] { Label1_Click(); };
}

void frmcopertina::lblpulsantecopertina_Click()
{
    // The board is shown first, so the program is not left without a window in between.
    forms::Instance<frmcartellone>::show();
    forms::Instance<frmcopertina>::hide();
}

void frmcopertina::Label1_Click() { forms::end(); }

// A close request ends the program, as the exit button does.
void frmcopertina::closeRequested() { forms::end(); }

} // namespace board
