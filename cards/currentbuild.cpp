#include "cards/currentbuild.h"

namespace cards {

namespace {
int g_currentBuild = 0;
}

void setCurrentBuild(int schedone)
{
    build(schedone);  // a number that is no build raises the bounds error here
    g_currentBuild = schedone;
}

const Build& currentBuild() { return build(g_currentBuild); }

} // namespace cards
