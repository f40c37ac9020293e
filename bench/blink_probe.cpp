// CPU time of the board program while its display blinks: the real start on
// the title screen, a click on the show button and one on the draw button,
// then the real event loop for --seconds N (default 60).
#include "board/frmcartellone.h"
#include "board/frmcopertina.h"

#include "forms/application.h"
#include "forms/twips.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>

namespace {

double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

void clickAt(QWidget* window, int xTwips, int yTwips)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, forms::twipsPoint(xTwips, yTwips));
}

// Counts the paints of one widget.
class PaintCount : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    int seconds = 60;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--seconds") == 0)
            seconds = std::atoi(argv[i + 1]);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sorteggione"));
    forms::prepareApplication(app);
    using Board = forms::Instance<board::frmcartellone>;
    board::frmcopertina& title = forms::Instance<board::frmcopertina>::show();

    PaintCount numberPaints;
    double start = 0;
    QTimer::singleShot(500, [&] {
        clickAt(&title, 13320 + 1800, 6720 + 1500);  // show
        QTimer::singleShot(500, [&] {
            if (!Board::isLoaded()) {
                std::fprintf(stderr, "the show button brought no board\n");
                QCoreApplication::exit(1);
                return;
            }
            Board::get()->lblnumero->installEventFilter(&numberPaints);
            clickAt(Board::get(), 15960 + 360 + 1000, 7440 + 240 + 700);  // draw
            start = cpuMs();
            QTimer::singleShot(seconds * 1000, [&] {
                const double used = cpuMs() - start;
                std::printf("cpu_ms=%.1f cpu_percent=%.4f number_paints=%d seconds=%d drawn=%s\n", used,
                            used / (seconds * 10.0), numberPaints.paints, seconds,
                            qPrintable(Board::get()->lblnumero->caption()));
                QCoreApplication::exit(0);  // quit() would first ask the forms to close
            });
        });
    });
    const int status = QApplication::exec();
    forms::finishApplication();
    return status;
}
