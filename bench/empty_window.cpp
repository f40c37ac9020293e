// The yardstick: an empty maximized QWidget program.
//   empty_window                     quits after the first paint (see firstpaint.h)
//   empty_window --blink-seconds N   repaints the whole window every 500 ms for
//                                    N seconds and prints its CPU time
#include "firstpaint.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <sys/resource.h>

#include <cstring>

namespace {

double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

} // namespace

int main(int argc, char** argv)
{
    int blinkSeconds = 0;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--blink-seconds") == 0)
            blinkSeconds = std::atoi(argv[i + 1]);

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QWidget window;
    window.setWindowTitle(QStringLiteral("empty"));
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.setAutoFillBackground(true);
    window.showMaximized();
    if (blinkSeconds <= 0) {
        probe::FirstPaint watch(&window);
        return QApplication::exec();
    }

    QTimer blink;
    blink.setTimerType(Qt::PreciseTimer);
    bool lit = false;
    int ticks = 0;
    QObject::connect(&blink, &QTimer::timeout, [&] {
        QPalette p = window.palette();
        p.setColor(QPalette::Window, (lit = !lit) ? Qt::yellow : Qt::blue);
        window.setPalette(p);
        ++ticks;
    });
    double start = 0;
    QTimer::singleShot(1000, [&] {
        start = cpuMs();
        blink.start(500);
        QTimer::singleShot(blinkSeconds * 1000, [&] {
            const double used = cpuMs() - start;
            std::printf("cpu_ms=%.1f cpu_percent=%.4f ticks=%d seconds=%d\n", used, used / (blinkSeconds * 10.0),
                        ticks, blinkSeconds);
            QCoreApplication::exit(0);  // quit() would first ask the forms to close
        });
    });
    return QApplication::exec();
}
