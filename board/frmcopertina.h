// The board program's title screen: the show button brings up a fresh board,
// the exit cloud ends the program.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

namespace board {

class frmcopertina final : public forms::Form {
    Q_OBJECT
public:
    frmcopertina();

    forms::Label* Label1;
    forms::Picture* Image2;
    forms::Label* lblpulsantecopertina;
    forms::Picture* Image1;

protected:
    void closeRequested() override;

private:
    void lblpulsantecopertina_Click();
    void Label1_Click();
};

} // namespace board
