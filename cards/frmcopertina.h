// The card program's title screen, between games: the show button brings up
// a fresh card window, the exit cloud ends the program.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

namespace cards {

class frmcopertina final : public forms::Form {
    Q_OBJECT
public:
    frmcopertina();

    forms::Label* lblmostra;
    forms::Label* LBLESCI;
    forms::Picture* Image1;

protected:
    void closeRequested() override;

private:
    void lblmostra_Click();
    void LBLESCI_Click();
};

} // namespace cards
