// The windows in one process, on the offscreen platform: showing a window
// afresh, a click and a blink tick each with its repaint, the handlers alone,
// and the area a tick or a click repaints. Beside them the same on a bare
// QWidget (floorwindow.h): shown empty, with a 1280 x 800 picture, with the
// picture and 200 texts; a click and a tick on one label that repaints as many
// pixels as the board's or the card's. Every timer counts on a stepped clock,
// so ticks come only where a benchmark steps it.
#include "cards/currentbuild.h"
#include "cards/frmcartella.h"
#include "board/frmcartellone.h"

#include "forms/application.h"
#include "forms/timer.h"
#include "forms/twips.h"

#include "floorwindow.h"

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

void click(QWidget* window, QPoint pixels)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pixels);
}

// ---- the reference: the same click, tick or show on a bare QWidget ----------

// What a board or card action repaints, measured once before the benchmarks.
struct Painted {
    long long px = 0;
    QRect box;
    int widgets = 0;
    long long windowPx = 0;
};
Painted g_blinkTick, g_drawClick, g_markClick;

void setAreaCounters(benchmark::State& state, const Painted& p)
{
    state.counters["painted_px"] = static_cast<double>(p.px);
    state.counters["window_px"] = static_cast<double>(p.windowPx);
    state.counters["painted_widgets"] = p.widgets;
    state.counters["box_x"] = p.box.x();
    state.counters["box_y"] = p.box.y();
    state.counters["box_w"] = p.box.width();
    state.counters["box_h"] = p.box.height();
}

Painted painted(const RegionRecorder& r, const QWidget& window)
{
    return {r.area(), r.region.boundingRect(), r.widgets, static_cast<long long>(window.width()) * window.height()};
}

const QString kPicture = QStringLiteral(":/board/copertina.jpg");  // 1280 x 800

void BM_FloorShowAfresh(benchmark::State& state, probe::FloorWindow::Content content)
{
    for (auto _ : state) {
        auto window = std::make_unique<probe::FloorWindow>(content);
        PaintWatch watch(window.get());
        window->showMaximized();
        untilPainted(watch, 0);
    }
}

// A window whose one label repaints as many pixels as the action it stands beside.
std::unique_ptr<probe::FloorWindow> labelWindow(const Painted& like)
{
    auto window = std::make_unique<probe::FloorWindow>(probe::FloorWindow::Content{{}, 0, probe::labelOfArea(like.px)});
    PaintWatch watch(window.get());
    window->showMaximized();
    untilPainted(watch, 0);
    return window;
}

void BM_FloorClick(benchmark::State& state, const Painted* like)
{
    auto window = labelWindow(*like);
    const QPoint at = window->label()->geometry().center();
    PaintWatch watch(window->label());
    {
        RegionRecorder area(window.get());
        click(window.get(), at);
        untilPainted(watch, 0);
        setAreaCounters(state, painted(area, *window));
    }
    for (auto _ : state) {
        const int before = watch.paints;
        click(window.get(), at);
        untilPainted(watch, before);
    }
}

void BM_FloorTick(benchmark::State& state, const Painted* like)
{
    auto window = labelWindow(*like);
    PaintWatch watch(window->label());
    forms::Timer timer(nullptr, g_clock);
    timer.onTimer = [&window] { window->toggle(); };
    timer.setInterval(500);
    {
        RegionRecorder area(window.get());
        g_clock->advance(500);
        untilPainted(watch, 0);
        setAreaCounters(state, painted(area, *window));
    }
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

// What a click on the draw button repaints.
Painted paintedByDraw(board::frmcartellone& w)
{
    RegionRecorder area(&w);
    PaintWatch watch(w.lblnumero);
    click(&w, forms::twipsPoint(kDraw.x(), kDraw.y()));
    untilPainted(watch, 0);
    return painted(area, w);
}

void BM_BoardDrawClick(benchmark::State& state)
{
    board::frmcartellone* w = &freshBoard();
    setAreaCounters(state, paintedByDraw(*w));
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

// What one blink tick repaints.
Painted paintedByTick(board::frmcartellone& w)
{
    RegionRecorder area(&w);
    PaintWatch watch(w.lblnumero);
    g_clock->advance(500);
    untilPainted(watch, 0);
    return painted(area, w);
}

void BM_BoardBlinkTick(benchmark::State& state)
{
    board::frmcartellone& w = blinkingBoard();
    setAreaCounters(state, paintedByTick(w));
    PaintWatch watch(w.lblnumero);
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

// The middle of a cell of the first card, in window pixels.
QPoint cellPoint(int cell)
{
    const cards::TwipsRect body = cards::cardBody(cards::CardSlot::First);
    const cards::TwipsRect label = cards::cellLabel(cards::CardSlot::First, cell);
    return forms::twipsPoint(body.left + label.left + label.width / 2, body.top + label.top + label.height / 2);
}

// What a click on a numbered cell repaints.
Painted paintedByMark(cards::frmcartella& w)
{
    const int cell = firstNumberedCell(w);
    RegionRecorder area(&w);
    PaintWatch watch(&w.Shape1(cell));
    click(&w, cellPoint(cell));
    untilPainted(watch, 0);
    return painted(area, w);
}

// Clicks one numbered cell again and again: it is marked and unmarked in turn.
void BM_CardMarkClick(benchmark::State& state)
{
    cards::frmcartella& w = freshCards();
    setAreaCounters(state, paintedByMark(w));
    const int cell = firstNumberedCell(w);
    const QPoint at = cellPoint(cell);
    PaintWatch watch(&w.Shape1(cell));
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

BENCHMARK_CAPTURE(BM_FloorShowAfresh, empty, probe::FloorWindow::Content{})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FloorShowAfresh, picture, probe::FloorWindow::Content{kPicture, 0, {}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FloorShowAfresh, picture_200_texts, probe::FloorWindow::Content{kPicture, 200, {}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FloorClick, like_draw, &g_drawClick)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FloorClick, like_mark, &g_markClick)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FloorTick, like_blink, &g_blinkTick)->Unit(benchmark::kMicrosecond);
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
    // the areas the reference labels are sized to
    g_drawClick = paintedByDraw(freshBoard());
    g_blinkTick = paintedByTick(blinkingBoard());
    g_markClick = paintedByMark(freshCards());
    Board::unload();
    Cards::unload();
    flushDeletes();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    forms::unloadAllForms();
    flushDeletes();
    return 0;
}
