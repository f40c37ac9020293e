// The yardstick program: an empty maximized QWidget (see floorwindow.h).
//   empty_window [--picture FILE] [--texts N]
//       quits after the first paint (see firstpaint.h)
//   empty_window --blink-seconds N --label-px PIXELS
//       swaps the colours of one label of about PIXELS pixels every 500 ms for
//       N seconds and prints its CPU time
#include "firstpaint.h"
#include "floorwindow.h"

#include <QApplication>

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
    long long labelPixels = 0;
    probe::FloorWindow::Content content;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--blink-seconds") == 0)
            blinkSeconds = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--label-px") == 0)
            labelPixels = std::atoll(argv[i + 1]);
        else if (std::strcmp(argv[i], "--picture") == 0)
            content.picture = QString::fromLocal8Bit(argv[i + 1]);
        else if (std::strcmp(argv[i], "--texts") == 0)
            content.texts = std::atoi(argv[i + 1]);
    }

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (blinkSeconds <= 0) {
        probe::FloorWindow window(content);
        window.showMaximized();
        probe::FirstPaint watch(&window);
        return QApplication::exec();
    }
    if (labelPixels <= 0) {
        std::fprintf(stderr, "--blink-seconds needs --label-px\n");
        return 2;
    }

    content.label = probe::labelOfArea(labelPixels);
    probe::FloorWindow window(content);
    window.showMaximized();
    QTimer blink;
    blink.setTimerType(Qt::PreciseTimer);
    int ticks = 0;
    QObject::connect(&blink, &QTimer::timeout, [&] {
        window.toggle();
        ++ticks;
    });
    double start = 0;
    QTimer::singleShot(1000, [&] {
        start = cpuMs();
        blink.start(500);
        QTimer::singleShot(blinkSeconds * 1000, [&] {
            const double used = cpuMs() - start;
            std::printf("cpu_ms=%.1f cpu_percent=%.4f ticks=%d seconds=%d label=%dx%d\n", used,
                        used / (blinkSeconds * 10.0), ticks, blinkSeconds, content.label.width(),
                        content.label.height());
            QCoreApplication::exit(0);
        });
    });
    return QApplication::exec();
}
