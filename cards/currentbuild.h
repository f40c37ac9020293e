// Which of the nineteen builds this program is: fixed by the program's entry
// from the number compiled into it, before the card window is first built.
#pragma once

namespace cards {

// Schedone1 to Schedone19; any other number raises the bounds error.
void setCurrentBuild(int schedone);

} // namespace cards
