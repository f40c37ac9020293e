// The two blink timers of the display: each tick sets its look (lit or unlit)
// and hands over to the other timer, so the looks take turns every interval.
#pragma once

#include "forms/colour.h"
#include "forms/timer.h"

namespace board {

// What a look writes: the number's colour and the text's weight, size, colour.
class BlinkLooks {
public:
    virtual ~BlinkLooks() = default;
    virtual void setNumberColour(forms::Colour colour) = 0;
    virtual void setSmorfiaBold(bool bold) = 0;
    virtual void setSmorfiaSize(float points) = 0;
    virtual void setSmorfiaColour(forms::Colour colour) = 0;
};

inline constexpr float kLitPoints = 38.0f;
inline constexpr float kUnlitPoints = 36.0f;

class BlinkPair {
public:
    // Connects the timers' ticks to the two handlers below.
    BlinkPair(forms::Timer& aspettaeaccendi, forms::Timer& aspettaespegni, BlinkLooks& looks);

    void aspettaeaccendi_Timer();  // lit look
    void aspettaespegni_Timer();   // unlit look

private:
    forms::Timer& accendi_;
    forms::Timer& espegni_;
    BlinkLooks& looks_;
};

} // namespace board
