// Start-up probe: the real program's start, its first form shown as the
// program shows it, ended right after that form's first paint. Built as
// startup_probe_board (Sorteggione) and startup_probe_cards (Schedone14).
#include "firstpaint.h"

#include "forms/application.h"

#if defined(PROBE_CARDS)
#include "cards/currentbuild.h"
#include "cards/frmcartella.h"
#else
#include "board/frmcopertina.h"
#endif

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
#if defined(PROBE_CARDS)
    QApplication::setApplicationName(QStringLiteral("Schedone14"));
    forms::prepareApplication(app);
    cards::setCurrentBuild(14);
    probe::FirstPaint watch(&forms::Instance<cards::frmcartella>::show());
#else
    QApplication::setApplicationName(QStringLiteral("Sorteggione"));
    forms::prepareApplication(app);
    probe::FirstPaint watch(&forms::Instance<board::frmcopertina>::show());
#endif
    const int status = QApplication::exec();
    forms::finishApplication();
    return status;
}
