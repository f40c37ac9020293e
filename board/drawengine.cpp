/*
 * Draws numbers without repeats from two parallel lists: position i of one holds a number still in
 * play, position i of the other its text. A click picks a random position, shows what stands
 * there, then closes the gap in both lists and lowers the count. Load has to run before the first
 * click, since it fills the lists and sets the counters.
 */
#include "board/drawengine.h"

#include "common/colours.h"
#include "common/smorfia.h"

#include <cmath>

namespace board {

DrawEngine::DrawEngine(DrawDisplay& display, RandomSource& random) : display_(display), random_(random) {}

void DrawEngine::Load()
{
    estratti = 0;
    rimasti = kNumbers;
    numeri.redim(rimasti);
    smorfie.redim(kNumbers);
    for (int i = 1; i <= rimasti; ++i)
        numeri.at(i) = static_cast<float>(i);
    common::caricasmorfia(smorfie, common::Program::Board);
    display_.setDrawCaption(QString());
}

void DrawEngine::lblestrai_Click()
{
    display_.setTimerInterval(Blinker::Accendi, kBlinkMs);
    display_.setTimerInterval(Blinker::Espegni, kBlinkMs);
    estratti += 1;
    if (estratti > kNumbers) {
        display_.disableDrawButton();
        return;
    }
    const forms::Int16 n = forms::toInt16(rimasti);
    const float p = estrainumero(numeri, n);
    eliminaestratto(numeri, smorfie, p);
}

float DrawEngine::estrainumero(forms::List<float>& list, forms::Int16 n)
{
    random_.reseedFromClock();
    const float r = random_.next();
    const double product = static_cast<double>(static_cast<float>(n)) * static_cast<double>(r);
    // Floor plus 1 turns r into a position from 1 to n: with n = 90, r = 0 gives 1 and r = 0.5
    // gives 46.
    const float p = static_cast<float>(std::floor(product) + 1.0);
    display_.enableTimer(Blinker::Espegni);
    const std::int32_t at = forms::toInt32(p);
    display_.setNumberCaption(forms::numberToText(forms::toInt32(list.at(at))));
    display_.setSmorfiaCaption(smorfie.at(at));
    display_.setOvalColour(forms::toInt16(list.at(at) - 1.0f), colours::kMarked);
    return p;
}

void DrawEngine::eliminaestratto(forms::List<float>& list, forms::List<QString>& texts, float p)
{
    const forms::Int16 last = forms::toInt16(rimasti - 1);
    // With five left and p = 2, positions 2 to 4 take over 3 to 5; at the last number the loop
    // does nothing.
    for (int i = forms::toInt16(p); i <= last; ++i) {
        list.at(i) = list.at(i + 1);
        texts.at(i) = texts.at(i + 1);
    }
    rimasti -= 1;
    if (rimasti >= 1) {
        list.redimPreserve(rimasti);
        texts.redimPreserve(rimasti);
    }
}

} // namespace board
