// Every build shows its own cards and layout values: in the card window here,
// and in the first frame that each of the nineteen programs shows on an X
// server of its own, read back from the screen.
#include "card_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <array>
#include <memory>
#include <optional>

namespace {

using namespace cardtest;

class CardBuildTest : public CardFixture {};

TEST_F(CardBuildTest, EveryBuildShowsItsOwnCardsAndLayoutValues)
{
    for (const cardtable::Build& b : cardtable::builds()) {
        SCOPED_TRACE(cardtable::name(b));
        restartAs(b.schedone);
        cards::frmcartella* w = window();
        EXPECT_EQ(w->Label3->caption(), cardtable::title(b.first.number));
        EXPECT_EQ(w->Label4->caption(), cardtable::title(b.second.number));
        for (CardSlot slot : {CardSlot::First, CardSlot::Second}) {
            const cardtable::Card& card = slot == CardSlot::First ? b.first : b.second;
            std::array<int, 3> rows{};
            for (int i = 0; i < 27; ++i) {
                const QString caption = labels(slot)(i).caption();
                const int number = card.cells[static_cast<std::size_t>(i)];
                EXPECT_EQ(caption, number ? QString::number(number) : QString()) << i;
                EXPECT_TRUE(same(fill(slot, i), caption.isEmpty() ? kWhite : kPink)) << i;
                rows[static_cast<std::size_t>(i / 9)] += caption.isEmpty() ? 0 : 1;
            }
            EXPECT_EQ(rows, cardtable::rowCounts(card.number));
        }
        EXPECT_TRUE(text().isEmpty());
        EXPECT_EQ(w->lblsmorfia->geometry(), QRect(1048, b.smorfiaTop / 15, 217, 185));
        EXPECT_EQ(w->Image5->geometry(), QRect(1080, b.figureTop / 15, 160, 300));
        EXPECT_EQ(w->Frame5->geometry(), QRect(b.frame5Left / 15, 640, 209, 121));
    }
}

TEST_F(CardBuildTest, OnlySchedone1sNewGameButtonReachesItsShiftedEdge)
{
    // 8 pixels right of lblnuova's last column in every other build
    const QPoint edge(15840 + 360 + 2400, 9600 + 240 + 700);
    for (const cardtable::Build& b : cardtable::builds()) {
        SCOPED_TRACE(cardtable::name(b));
        restartAs(b.schedone);
        click(edge);
        EXPECT_EQ(Title::isLoaded() && title()->isVisible(), b.schedone == 1);
        EXPECT_EQ(Cards::isLoaded(), b.schedone != 1);
    }
}

// --- the programs on X servers ------------------------------------------------

void stop(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(10'000)) {
        p.kill();
        p.waitForFinished();
    }
}

// A screen read back with xwd, in its Z format of 32 bits a pixel.
QImage fromXwd(const QByteArray& data)
{
    const auto field = [&data](int i) { return qFromBigEndian<quint32>(data.constData() + 4 * i); };
    if (data.size() < 100 || field(1) != 7 || field(2) != 2 || field(11) != 32 || field(14) != 0xff0000
        || field(15) != 0xff00 || field(16) != 0xff)
        return {};
    const int width = static_cast<int>(field(4));
    const int height = static_cast<int>(field(5));
    const bool lsbFirst = field(7) == 0;
    const qsizetype bytesPerLine = field(12);
    const qsizetype offset = qsizetype(field(0)) + qsizetype(field(19)) * 12;  // header, then the colour map
    if (data.size() < offset + bytesPerLine * height)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const char* row = data.constData() + offset + bytesPerLine * y;
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = 0xff000000u
                     | (lsbFirst ? qFromLittleEndian<quint32>(row + 4 * x) : qFromBigEndian<quint32>(row + 4 * x));
    }
    return image;
}

// One program on an X server of its own (Xvfb, 1280 x 800, black root, no
// window manager), which picks a free display and tells it.
class ProgramRun {
public:
    ProgramRun(const cardtable::Build& build, const QString& runtimeDir) : build_(build), runtimeDir_(runtimeDir)
    {
        xserver_.setStandardErrorFile(QProcess::nullDevice());
        xserver_.start(QStringLiteral("Xvfb"),
                       QStringLiteral("-displayfd 1 -screen 0 1280x800x24 -dpi 96 -nolisten tcp -br -noreset").split(u' '));
    }
    ~ProgramRun()
    {
        stop(program_);
        stop(xserver_);
    }
    static QString path(int schedone) { return QStringLiteral(CARDS_BIN_DIR "/Schedone%1").arg(schedone); }

    // One step towards the first frame: the server's display, the program's
    // start, then a look at the screen.
    void poll()
    {
        if (done())
            return;
        if (display_.isEmpty()) {
            if (xserver_.state() == QProcess::NotRunning)
                return fail(QStringLiteral("Xvfb did not start: ") + xserver_.errorString());
            told_ += xserver_.readAllStandardOutput();
            if (told_.contains('\n')) {
                display_ = QStringLiteral(":") + QString::fromLatin1(told_.trimmed());
                startProgram();
            }
            return;
        }
        if (program_.state() == QProcess::NotRunning)
            return fail(QStringLiteral("the program ended before its first frame: ") + program_.errorString());
        QProcess xwd;
        xwd.start(QStringLiteral("xwd"), {QStringLiteral("-root"), QStringLiteral("-silent"), QStringLiteral("-display"), display_});
        if (!xwd.waitForFinished(60'000) || xwd.exitCode() != 0)
            return fail(QStringLiteral("xwd could not read the screen of ") + display_);
        const QImage screen = fromXwd(xwd.readAllStandardOutput());
        if (screen.size() != QSize(1280, 800))
            return fail(QStringLiteral("xwd gave no 1280 x 800 screen"));
        if (cardsPainted(screen))
            firstFrame_ = screen;
    }
    bool done() const { return !problem_.isEmpty() || !firstFrame_.isNull(); }

    const cardtable::Build& build() const { return build_; }
    const QImage& firstFrame() const { return firstFrame_; }
    const QString& problem() const { return problem_; }
    bool running() const { return program_.state() == QProcess::Running; }

private:
    // The four frames of the two cards are grey: the window is up and painted,
    // which the program does in one go.
    static bool cardsPainted(const QImage& screen)
    {
        const QColor grey = forms::toQColor(cardtable::kGrey);
        for (const QPoint twips : {QPoint(1080 + 8000, 1680 + 300), QPoint(1080 + 120, 2280 + 2000),
                                   QPoint(1080 + 8000, 6600 + 300), QPoint(1080 + 120, 7200 + 2000)})
            if (screen.pixelColor(forms::twipsPoint(twips.x(), twips.y())) != grey)
                return false;
        return true;
    }

    void startProgram()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), display_);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_);
        program_.setProcessEnvironment(env);
        program_.setStandardOutputFile(QProcess::nullDevice());
        program_.setStandardErrorFile(QProcess::nullDevice());
        program_.start(path(build_.schedone), {});
    }
    void fail(const QString& problem) { problem_ = problem; }

    const cardtable::Build& build_;
    QString runtimeDir_;
    QProcess xserver_;
    QProcess program_;
    QByteArray told_;  // what Xvfb wrote: the display number
    QString display_;
    QImage firstFrame_;
    QString problem_;
};

// The screen's pixels that show a cell's state: inside the rim of its
// rectangle, clear of the number, at mid-height on the left and at mid-width
// on the top.
std::array<QPoint, 2> rimPixels(CardSlot slot, int index)
{
    const QPoint corner = forms::twipsPoint(cellCorner(slot, index).x(), cellCorner(slot, index).y());
    return {corner + QPoint(4, 32), corner + QPoint(40, 4)};
}

// A card's title label on the screen.
QRect titleArea(CardSlot slot)
{
    return testsupport::pixels({slot == CardSlot::First ? QPoint(1080 + 240, 1680 + 120) : QPoint(1080 + 240, 6600 + 120),
                                QSize(3255, 375)});
}

bool isInk(const QColor& c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; }

TEST(CardPrograms, EachOfTheNineteenStartsOnItsOwnCards)
{
    QTemporaryDir runtimeDir;
    ASSERT_TRUE(runtimeDir.isValid());
    std::vector<std::unique_ptr<ProgramRun>> runs;
    for (const cardtable::Build& b : cardtable::builds()) {
        ASSERT_TRUE(QFileInfo(ProgramRun::path(b.schedone)).isExecutable()) << b.schedone;
        runs.push_back(std::make_unique<ProgramRun>(b, runtimeDir.path()));
    }
    // wait for every first frame; the limit only guards against a hang
    QElapsedTimer waited;
    waited.start();
    for (bool all = false; !all && waited.elapsed() < 180'000;) {
        all = true;
        for (auto& r : runs) {
            r->poll();
            all = r->done() && all;
        }
        if (!all)
            QTest::qWait(20);
    }
    // kept for a look
    const QString shots = QStringLiteral("test_cardbuilds.shots");
    QDir().mkpath(shots);
    for (const auto& r : runs) {
        SCOPED_TRACE(cardtable::name(r->build()));
        ASSERT_TRUE(r->problem().isEmpty()) << r->problem().toStdString();
        ASSERT_FALSE(r->firstFrame().isNull()) << "no first frame after " << waited.elapsed() << " ms";
        r->firstFrame().save(QStringLiteral("%1/Schedone%2.png").arg(shots).arg(r->build().schedone));
    }

    for (const auto& r : runs) {
        const cardtable::Build& b = r->build();
        SCOPED_TRACE(cardtable::name(b));
        const QImage& frame = r->firstFrame();
        EXPECT_TRUE(r->running());  // still up: it has not ended by itself
        // every cell pink where a number stands, white where none does
        for (CardSlot slot : {CardSlot::First, CardSlot::Second}) {
            const cardtable::Card& card = slot == CardSlot::First ? b.first : b.second;
            for (int i = 0; i < 27; ++i) {
                const QColor expected = forms::toQColor(card.cells[static_cast<std::size_t>(i)] ? kPink : kWhite);
                for (const QPoint pixel : rimPixels(slot, i))
                    EXPECT_EQ(frame.pixelColor(pixel).name().toStdString(), expected.name().toStdString())
                        << "card " << card.number << ", cell " << i << " at " << pixel.x() << "," << pixel.y();
            }
            EXPECT_FALSE(testsupport::inkBox(frame, titleArea(slot), isInk).isEmpty()) << "no title on card " << card.number;
        }
    }

    // The figure and the new-game picture where the build's layout puts them:
    // the same pictures there in every build. The text area is empty and shows nothing.
    const auto figure = [](const ProgramRun& r) {
        return r.firstFrame().copy(testsupport::pixels({16200, r.build().figureTop, 2400, 4500}));
    };
    const auto newGamePicture = [](const ProgramRun& r) {
        return r.firstFrame().copy(testsupport::pixels({r.build().frame5Left + 120, 9600 + 120, 2910, 1650}));
    };
    const ProgramRun& usual = *runs[5];  // Schedone6
    ASSERT_EQ(usual.build().figureTop, 1320);
    ASSERT_GT(testsupport::inkBox(figure(usual), figure(usual).rect(), isInk).height(), 100);
    for (const auto& r : runs) {
        SCOPED_TRACE(cardtable::name(r->build()));
        EXPECT_TRUE(figure(*r) == figure(usual));
        EXPECT_TRUE(newGamePicture(*r) == newGamePicture(usual));
    }

    // the same picture where two builds carry the same set, another one elsewhere
    for (std::size_t a = 0; a < runs.size(); ++a)
        for (std::size_t b = a + 1; b < runs.size(); ++b) {
            const cardtable::Build& x = runs[a]->build();
            const cardtable::Build& y = runs[b]->build();
            SCOPED_TRACE(cardtable::name(x) + " and " + cardtable::name(y));
            const bool sameSet = x.first.number == y.first.number && x.second.number == y.second.number;
            EXPECT_EQ(runs[a]->firstFrame() == runs[b]->firstFrame(), sameSet);
            for (CardSlot slot : {CardSlot::First, CardSlot::Second}) {
                const QRect area = titleArea(slot);
                const bool sameTitle = slot == CardSlot::First ? x.first.number == y.first.number
                                                               : x.second.number == y.second.number;
                EXPECT_EQ(runs[a]->firstFrame().copy(area) == runs[b]->firstFrame().copy(area), sameTitle);
            }
        }
}

} // namespace
