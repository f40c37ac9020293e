/*
 * Each tick paints its whole look, then stops its own timer and starts the other, so once one of
 * them is enabled the blinking keeps itself going without further calls from outside.
 */
#include "board/blinkpair.h"

#include "common/colours.h"

namespace board {

BlinkPair::BlinkPair(forms::Timer& aspettaeaccendi, forms::Timer& aspettaespegni, BlinkLooks& looks)
    : accendi_(aspettaeaccendi), espegni_(aspettaespegni), looks_(looks)
{
    accendi_.onTimer = [this] { aspettaeaccendi_Timer(); };
    espegni_.onTimer = [this] { aspettaespegni_Timer(); };
}

void BlinkPair::aspettaeaccendi_Timer()
{
    looks_.setNumberColour(colours::kNumberLit);
    looks_.setSmorfiaBold(false);
    looks_.setSmorfiaSize(kLitPoints);
    looks_.setSmorfiaColour(colours::kTextLit);
    // Stopping this timer and starting the other leaves a single one running, even if both were
    // enabled before.
    accendi_.setEnabled(false);
    espegni_.setEnabled(true);
}

void BlinkPair::aspettaespegni_Timer()
{
    looks_.setNumberColour(colours::kNumberUnlit);
    looks_.setSmorfiaBold(true);
    looks_.setSmorfiaSize(kUnlitPoints);
    looks_.setSmorfiaColour(colours::kTextUnlit);
    espegni_.setEnabled(false);
    accendi_.setEnabled(true);
}

} // namespace board
