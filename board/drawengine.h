// The draw engine of the board window: the numbers not yet drawn with their
// texts, one random draw per click of the draw button, and the switch-off at
// the click after the 90th draw. It reaches the window only through DrawDisplay.
#pragma once

#include "board/randomsource.h"

#include "forms/colour.h"
#include "forms/runtime.h"

#include <QString>

namespace board {

enum class Blinker { Accendi, Espegni };

// The seven display operations of a draw.
class DrawDisplay {
public:
    virtual ~DrawDisplay() = default;
    virtual void setTimerInterval(Blinker timer, int ms) = 0;
    virtual void enableTimer(Blinker timer) = 0;
    virtual void setNumberCaption(const QString& text) = 0;
    virtual void setSmorfiaCaption(const QString& text) = 0;
    virtual void setOvalColour(int index, forms::Colour colour) = 0;
    virtual void disableDrawButton() = 0;
    virtual void setDrawCaption(const QString& text) = 0;
};

class DrawEngine {
public:
    DrawEngine(DrawDisplay& display, RandomSource& random);

    // The window's Load event: a new game.
    void Load();
    // The Click event of lblestrai.
    void lblestrai_Click();

    float estrainumero(forms::List<float>& list, forms::Int16 n);
    void eliminaestratto(forms::List<float>& list, forms::List<QString>& texts, float p);

    forms::List<float> numeri;
    forms::List<QString> smorfie;
    forms::Int16 rimasti;
    forms::Int16 estratti;

private:
    DrawDisplay& display_;
    RandomSource& random_;
};

inline constexpr int kBlinkMs = 500;
inline constexpr int kNumbers = 90;

} // namespace board
