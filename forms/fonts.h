// The fonts the forms ask for by name, and the free fonts embedded in the
// executables (under :/fonts) that stand in for them.
#pragma once

#include <QString>

namespace forms {

struct StandIn {
    const char* requested;
    const char* family;  // the embedded family drawn in its place
    int stretch;         // percent of its natural width
};

// The stand-in for a requested family; nullptr for a family that has none.
const StandIn* standInFor(const QString& requested);

// Adds the embedded fonts to the font database and lets each stand-in take its
// requested family's place. Says on stderr what could not be loaded; false then.
bool installFonts();

} // namespace forms
