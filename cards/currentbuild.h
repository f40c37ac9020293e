// Which of the nineteen builds this program is: fixed by the program's entry
// from the number compiled into it, before the card window is first built.
#pragma once

#include "cards/cardsets.h"

namespace cards {

// Schedone1 to Schedone19; any other number raises the bounds error.
void setCurrentBuild(int schedone);

// The build set last; before any, the bounds error.
const Build& currentBuild();

} // namespace cards
