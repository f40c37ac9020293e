// Schedone<n>: the card program of the build whose number is linked in.
#include "cards/currentbuild.h"
#include "cards/frmcartella.h"

#include "forms/application.h"

#include <string>

namespace cards {
extern const int kProgramBuild;
} // namespace cards

int main(int argc, char** argv)
{
    cards::setCurrentBuild(cards::kProgramBuild);
    const std::string name = "Schedone" + std::to_string(cards::kProgramBuild);
    return forms::run<cards::frmcartella>(argc, argv, name.c_str());
}
