// The windows in one process, on the offscreen platform: showing a window
// afresh, a click and a blink tick each with its repaint, the handlers alone,
// and the area a tick or a draw repaints; beside an empty maximized QWidget
// measured the same way. Every timer counts on a stepped clock, so ticks come
// only where a benchmark steps it.
#include "cards/currentbuild.h"
#include "cards/frmcartella.h"
#include "board/frmcartellone.h"

#include "forms/application.h"
#include "forms/timer.h"
#include "forms/twips.h"

#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using Board = forms::Instance<board::frmcartellone>;
using Cards = forms::Instance<cards::frmcartella>;

forms::FakeClock* g_clock = nullptr;

constexpr QPoint kDraw{15960 + 360 + 1000, 7440 + 240 + 700};

void flushDeletes() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Counts the paints of one widget.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QObject* watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

// Runs the loop until the watched widget has painted again.
void untilPainted(const PaintWatch& watch, int before)
{
    for (int i = 0; i < 100 && watch.paints == before; ++i)
        QApplication::processEvents();
}

// The union of what every widget of a window paints, in window pixels.
class RegionRecorder : public QObject {
public:
    explicit RegionRecorder(QWidget* window) : window_(window)
    {
        window->installEventFilter(this);
        for (QWidget* child : window->findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    QRegion region;
    int widgets = 0;
    long long area() const
    {
        long long a = 0;
        for (const QRect& r : region)
            a += static_cast<long long>(r.width()) * r.height();
        return a;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            auto* w = static_cast<QWidget*>(watched);
            region += static_cast<QPaintEvent*>(e)->region().translated(w->mapTo(window_, QPoint(0, 0)));
            ++widgets;
        }
        return false;
    }

private:
    QWidget* window_;
};

void setAreaCounters(benchmark::State& state, const RegionRecorder& r, const QWidget& window)
{
    const QRect box = r.region.boundingRect();
    state.counters["painted_px"] = static_cast<double>(r.area());
    state.counters["window_px"] = static_cast<double>(window.width() * window.height());
    state.counters["painted_widgets"] = r.widgets;
    state.counters["box_x"] = box.x();
    state.counters["box_y"] = box.y();
    state.counters["box_w"] = box.width();
    state.counters["box_h"] = box.height();
}

void click(QWidget* window, QPoint pixels)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pixels);
}

// ---- the empty window -------------------------------------------------------

class EmptyWindow : public QWidget {
public:
    EmptyWindow()
    {
        setGeometry(QGuiApplication::primaryScreen()->geometry());
        setAutoFillBackground(true);
    }
    // a click or a tick changes the colour of the whole window
    void toggle()
    {
        QPalette p = palette();
        p.setColor(QPalette::Window, (lit_ = !lit_) ? Qt::yellow : Qt::blue);
        setPalette(p);
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override { toggle(); }

private:
    bool lit_ = false;
};

void BM_EmptyShowAfresh(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = std::make_unique<EmptyWindow>();
        PaintWatch watch(window.get());
        window->showMaximized();
        untilPainted(watch, 0);
    }
}

void BM_EmptyClick(benchmark::State& state)
{
    EmptyWindow window;
    PaintWatch watch(&window);
    window.showMaximized();
    untilPainted(watch, 0);
    for (auto _ : state) {
        const int before = watch.paints;
        click(&window, {640, 400});
        untilPainted(watch, before);
    }
}

void BM_EmptyTick(benchmark::State& state)
{
    EmptyWindow window;
    PaintWatch watch(&window);
    window.showMaximized();
    untilPainted(watch, 0);
    forms::Timer timer;
    timer.onTimer = [&window] { window.toggle(); };
    timer.setInterval(500);
    RegionRecorder area(&window);
    g_clock->advance(500);
    untilPainted(watch, watch.paints);
    setAreaCounters(state, area, window);
    for (auto _ : state) {
        const int before = watch.paints;
        g_clock->advance(500);
        untilPainted(watch, before);
    }
}

// ---- the board window -------------------------------------------------------

board::frmcartellone& freshBoard()
{
    Board::unload();
    flushDeletes();
    board::frmcartellone& w = Board::show();
    PaintWatch watch(&w);
    untilPainted(watch, 0);
    return w;
}

void BM_BoardShowAfresh(benchmark::State& state)
{
    freshBoard();
    for (auto _ : state) {
        Board::unload();
        flushDeletes();
        board::frmcartellone& w = Board::show();
        PaintWatch watch(&w);
        untilPainted(watch, 0);
    }
    Board::unload();
    flushDeletes();
}

void BM_BoardDrawClick(benchmark::State& state)
{
    board::frmcartellone* w = &freshBoard();
    {
        RegionRecorder area(w);
        PaintWatch watch(w->lblnumero);
        click(w, forms::twipsPoint(kDraw.x(), kDraw.y()));
        untilPainted(watch, 0);
        setAreaCounters(state, area, *w);
    }
    auto watch = std::make_unique<PaintWatch>(w->lblnumero);
    for (auto _ : state) {
        if (w->engine().estratti >= 90) {
            state.PauseTiming();
            watch.reset();
            w = &freshBoard();
            watch = std::make_unique<PaintWatch>(w->lblnumero);
            state.ResumeTiming();
        }
        const int before = watch->paints;
        click(w, forms::twipsPoint(kDraw.x(), kDraw.y()));
        untilPainted(*watch, before);
    }
    Board::unload();
    flushDeletes();
}

void BM_BoardDrawHandler(benchmark::State& state)
{
    board::frmcartellone* w = &freshBoard();
    for (auto _ : state) {
        if (w->engine().estratti >= 90) {
            state.PauseTiming();
            w = &freshBoard();
            state.ResumeTiming();
        }
        w->lblestrai->onClick();
    }
    Board::unload();
    flushDeletes();
}

// The board blinking: one timer runs, each step of 500 ms is one tick.
board::frmcartellone& blinkingBoard()
{
    board::frmcartellone& w = freshBoard();
    click(&w, forms::twipsPoint(kDraw.x(), kDraw.y()));
    g_clock->advance(1000);
    QApplication::processEvents();
    return w;
}

void BM_BoardBlinkTick(benchmark::State& state)
{
    board::frmcartellone& w = blinkingBoard();
    PaintWatch watch(w.lblnumero);
    {
        RegionRecorder area(&w);
        g_clock->advance(500);
        untilPainted(watch, watch.paints);
        setAreaCounters(state, area, w);
    }
    for (auto _ : state) {
        const int before = watch.paints;
        g_clock->advance(500);
        untilPainted(watch, before);
    }
    Board::unload();
    flushDeletes();
}

void BM_BoardTickHandler(benchmark::State& state)
{
    board::frmcartellone& w = blinkingBoard();
    bool lit = false;
    for (auto _ : state) {
        forms::Timer* t = (lit = !lit) ? w.aspettaeaccendi : w.aspettaespegni;
        t->onTimer();
    }
    Board::unload();
    flushDeletes();
}

// ---- the card window --------------------------------------------------------

cards::frmcartella& freshCards()
{
    Cards::unload();
    flushDeletes();
    cards::frmcartella& w = Cards::show();
    PaintWatch watch(&w);
    untilPainted(watch, 0);
    return w;
}

int firstNumberedCell(const cards::frmcartella& w)
{
    for (int i = 0; i < cards::kCellCount; ++i)
        if (!w.Label1(i).caption().isEmpty())
            return i;
    return 0;
}

void BM_CardShowAfresh(benchmark::State& state)
{
    freshCards();
    for (auto _ : state) {
        Cards::unload();
        flushDeletes();
        cards::frmcartella& w = Cards::show();
        PaintWatch watch(&w);
        untilPainted(watch, 0);
    }
    Cards::unload();
    flushDeletes();
}

// Clicks one numbered cell again and again: it is marked and unmarked in turn.
void BM_CardMarkClick(benchmark::State& state)
{
    cards::frmcartella& w = freshCards();
    const int cell = firstNumberedCell(w);
    const cards::TwipsRect body = cards::cardBody(cards::CardSlot::First);
    const cards::TwipsRect label = cards::cellLabel(cards::CardSlot::First, cell);
    const QPoint at = forms::twipsPoint(body.left + label.left + label.width / 2, body.top + label.top + label.height / 2);
    PaintWatch watch(&w.Shape1(cell));
    {
        RegionRecorder area(&w);
        click(&w, at);
        untilPainted(watch, 0);
        setAreaCounters(state, area, w);
    }
    for (auto _ : state) {
        const int before = watch.paints;
        click(&w, at);
        untilPainted(watch, before);
    }
    Cards::unload();
    flushDeletes();
}

void BM_CardMarkHandler(benchmark::State& state)
{
    cards::frmcartella& w = freshCards();
    const int cell = firstNumberedCell(w);
    for (auto _ : state)
        w.Label1(cell).onClick();
    Cards::unload();
    flushDeletes();
}

} // namespace

BENCHMARK(BM_EmptyShowAfresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyClick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardShowAfresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardDrawClick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardDrawHandler)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardBlinkTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardTickHandler)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CardShowAfresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CardMarkClick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CardMarkHandler)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    forms::prepareApplication(app);
    cards::setCurrentBuild(14);
    forms::FakeClock clock;
    g_clock = &clock;
    forms::setFormsClock(&clock);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    forms::unloadAllForms();
    flushDeletes();
    return 0;
}
