// The smorfia: the Neapolitan text of each tombola number 1 to 90, as the
// board program and the card program word it (they differ only in the blanks
// of 66, 67 and 72), and caricasmorfia, which fills a window's list of texts.
#pragma once

#include "forms/runtime.h"

#include <QString>

namespace common {

enum class Program { Board, Cards };

inline constexpr int kSmorfiaCount = 90;

// The text of number 1 to 90; any other number raises the bounds error.
const QString& smorfia(Program program, int number);

// Positions 1 to 90 of the list, in ascending order, receive the program's
// texts; the list checks every position, so one without them raises the
// bounds error.
void caricasmorfia(forms::List<QString>& list, Program program);

} // namespace common
