// Schedone<n>: the card program of build n, given by SCHEDONE_BUILD at compile time.
#include "cardsets.h"
#include "currentbuild.h"
#include "frmcartella.h"

#include "forms/application.h"

#ifndef SCHEDONE_BUILD
#error "SCHEDONE_BUILD gives the build number"
#endif
static_assert(SCHEDONE_BUILD >= 1 && SCHEDONE_BUILD <= cards::kBuildCount);

#define SCHEDONE_TEXT(n) #n
#define SCHEDONE_NAME(n) "Schedone" SCHEDONE_TEXT(n)

int main(int argc, char** argv)
{
    cards::setCurrentBuild(SCHEDONE_BUILD);
    return forms::run<cards::frmcartella>(argc, argv, SCHEDONE_NAME(SCHEDONE_BUILD));
}
