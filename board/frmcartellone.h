// The board window: the 90-number board, the draw and new-game buttons, the
// blinking display of the number just drawn and the header row.
#pragma once

#include "board/blinkpair.h"
#include "board/drawengine.h"

#include "forms/controls.h"
#include "forms/form.h"

namespace board {

class frmcartellone final : public forms::Form, private DrawDisplay, private BlinkLooks {
    Q_OBJECT
public:
    frmcartellone();

    // Number board
    forms::ControlArray<forms::Label> lblnum;
    forms::ControlArray<forms::Shape> ovale;
    forms::Frame* Frame1;
    forms::Frame* Frame2;
    forms::Frame* Frame3;
    forms::Frame* Frame4;
    forms::Frame* Frame5;
    forms::Frame* Frame6;
    // Buttons
    forms::Frame* Frame8;
    forms::Label* lblnuovo;
    forms::Label* lblestrai;
    forms::Picture* Image6;
    forms::Picture* Image5;
    // Display
    forms::Frame* Frame7;
    forms::Label* lblsmorfia;
    forms::Label* Label1;
    forms::Label* lblnumero;
    forms::Picture* Image1;
    // Header row
    forms::Picture* Image4;
    forms::Picture* Image3;
    forms::Picture* Image2;
    forms::Label* Label3;
    forms::Label* Label2;

    forms::Timer* aspettaespegni;
    forms::Timer* aspettaeaccendi;

    const DrawEngine& engine() const { return engine_; }

protected:
    void Load() override;
    void closeRequested() override;

private:
    void buildNumberBoard();
    void buildButtons();
    void buildDisplay();
    void buildHeader();
    void lblnuovo_Click();

    // DrawDisplay
    void setTimerInterval(Blinker timer, int ms) override;
    void enableTimer(Blinker timer) override;
    void setNumberCaption(const QString& text) override;
    void setSmorfiaCaption(const QString& text) override;
    void setOvalColour(int index, forms::Colour colour) override;
    void disableDrawButton() override;
    void setDrawCaption(const QString& text) override;
    // BlinkLooks
    void setNumberColour(forms::Colour colour) override;
    void setSmorfiaBold(bool bold) override;
    void setSmorfiaSize(float points) override;
    void setSmorfiaColour(forms::Colour colour) override;

    forms::Timer& timer(Blinker which) const;

    ClockRandom random_;
    DrawEngine engine_;
    BlinkPair blink_;
};

// Where the number n (1 to 90) stands: its frame (1 to 6) and, inside the
// frame, the top-left corners of its label and its oval, in twips.
struct NumberPlace {
    int frame;
    QPoint label;
    QPoint oval;
};
NumberPlace numberPlace(int n);

} // namespace board
