#include "card_fixture.h"

#include "cards/cardsets.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <array>
#include <memory>

namespace {

using namespace cardtest;

struct BuildCase {
    int schedone;
    int first;  // card numbers
    int second;
    int smorfiaTop;  // twips
    int figureTop;
    int frame5Left;
};

constexpr BuildCase kBuilds[] = {
    {1, 14, 21, 6600, 1440, 15840},  {2, 15, 1, 6720, 1680, 15720},   {3, 7, 33, 6600, 1560, 15720},
    {4, 3, 30, 6480, 1440, 15720},   {5, 5, 17, 6480, 1440, 15720},   {6, 11, 6, 6360, 1320, 15720},
    {7, 8, 9, 6360, 1320, 15720},    {8, 34, 31, 6360, 1320, 15720},  {9, 16, 36, 6360, 1320, 15720},
    {10, 13, 18, 6360, 1320, 15720}, {11, 4, 10, 6360, 1320, 15720},  {12, 12, 23, 6360, 1320, 15720},
    {13, 19, 27, 6360, 1320, 15720}, {14, 2, 22, 6360, 1320, 15720},  {15, 2, 22, 6360, 1320, 15720},
    {16, 24, 28, 6360, 1320, 15720}, {17, 26, 35, 6360, 1320, 15720}, {18, 26, 35, 6360, 1320, 15720},
    {19, 25, 29, 6360, 1320, 15720},
};

// Numbers in rows 0, 1 and 2 of a card.
std::array<int, 3> rowCounts(int cardNumber)
{
    if (cardNumber == 8)
        return {5, 6, 4};
    if (cardNumber == 36)
        return {5, 4, 6};
    return {5, 5, 5};
}

QString cardTitle(int cardNumber) { return QString::fromUtf8("Cartella    N\u00b0 %1").arg(cardNumber); }

class CardBuildTest : public CardFixture {};

TEST_F(CardBuildTest, EveryBuildShowsItsOwnCardsAndLayoutValues)
{
    for (const BuildCase& b : kBuilds) {
        SCOPED_TRACE("Schedone" + std::to_string(b.schedone));
        restartAs(b.schedone);
        cards::frmcartella* w = window();
        EXPECT_EQ(w->Label3->caption(), cardTitle(b.first));
        EXPECT_EQ(w->Label4->caption(), cardTitle(b.second));
        for (CardSlot slot : {CardSlot::First, CardSlot::Second}) {
            const cards::Card& card = cards::card(slot == CardSlot::First ? b.first : b.second);
            std::array<int, 3> rows{};
            for (int i = 0; i < 27; ++i) {
                const QString caption = labels(slot)(i).caption();
                const int number = card.cells[static_cast<std::size_t>(i)];
                EXPECT_EQ(caption, number ? QString::number(number) : QString()) << i;
                EXPECT_TRUE(same(fill(slot, i), caption.isEmpty() ? kWhite : kPink)) << i;
                rows[static_cast<std::size_t>(i / 9)] += caption.isEmpty() ? 0 : 1;
            }
            EXPECT_EQ(rows, rowCounts(card.number));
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
    for (const BuildCase& b : kBuilds) {
        SCOPED_TRACE("Schedone" + std::to_string(b.schedone));
        restartAs(b.schedone);
        click(edge);
        EXPECT_EQ(Title::isLoaded() && title()->isVisible(), b.schedone == 1);
        EXPECT_EQ(Cards::isLoaded(), b.schedone != 1);
    }
}

// Each program runs on the minimal platform, which saves every frame it shows
// as a picture of the screen's top-left 240 x 320 pixels: the left tree, the
// first card's title and its cells 0, 1, 9 and 10.
class ProgramRun {
public:
    explicit ProgramRun(int schedone)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
        env.insert(QStringLiteral("QT_DEBUG_BACKINGSTORE"), QStringLiteral("1"));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(dir.path());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(path(schedone), {});
    }
    ~ProgramRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    static QString path(int schedone) { return QStringLiteral(CARDS_BIN_DIR "/Schedone%1").arg(schedone); }
    bool firstFrameShown()
    {
        if (firstFrame.isNull())
            firstFrame.load(dir.filePath(QStringLiteral("output0000.png")), "PNG");
        return !firstFrame.isNull();
    }

    QTemporaryDir dir;
    QProcess process;
    QImage firstFrame;
};

TEST(CardPrograms, EachOfTheNineteenStartsOnItsOwnCards)
{
    std::vector<std::unique_ptr<ProgramRun>> runs;
    for (const BuildCase& b : kBuilds) {
        ASSERT_TRUE(QFileInfo(ProgramRun::path(b.schedone)).isExecutable()) << b.schedone;
        runs.push_back(std::make_unique<ProgramRun>(b.schedone));
    }
    // wait for every first frame; the limit only guards against a hang
    for (int polls = 0; polls < 3000; ++polls) {
        bool all = true;
        for (auto& r : runs)
            all = r->firstFrameShown() && all;
        if (all)
            break;
        QTest::qWait(20);
    }
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const BuildCase& b = kBuilds[k];
        SCOPED_TRACE("Schedone" + std::to_string(b.schedone));
        ProgramRun& r = *runs[k];
        ASSERT_TRUE(r.firstFrameShown());
        EXPECT_EQ(r.process.state(), QProcess::Running);  // still up: it has not ended by itself
        // the rim of cells 0, 1, 9 and 10 of the first card
        const cards::Card& card = cards::card(b.first);
        const struct {
            int cell;
            QPoint pixel;
        } rims[] = {{0, {92, 200}}, {1, {196, 200}}, {9, {92, 288}}, {10, {196, 288}}};
        for (const auto& rim : rims) {
            const forms::Colour expected = card.cells[static_cast<std::size_t>(rim.cell)] ? kPink : kWhite;
            EXPECT_EQ(r.firstFrame.pixelColor(rim.pixel), forms::toQColor(expected)) << "cell " << rim.cell;
        }
    }
    // the same picture where two builds carry the same set; another picture
    // where the cells in sight differ
    const auto cellsInSight = [](const BuildCase& b) {
        const auto& cells = cards::card(b.first).cells;
        return std::array<int, 4>{cells[0], cells[1], cells[9], cells[10]};
    };
    for (std::size_t a = 0; a < runs.size(); ++a)
        for (std::size_t b = a + 1; b < runs.size(); ++b) {
            const bool samePicture = runs[a]->firstFrame == runs[b]->firstFrame;
            const std::string pair =
                "Schedone" + std::to_string(kBuilds[a].schedone) + " and Schedone" + std::to_string(kBuilds[b].schedone);
            if (kBuilds[a].first == kBuilds[b].first) {
                EXPECT_TRUE(samePicture) << pair;
            } else if (cellsInSight(kBuilds[a]) != cellsInSight(kBuilds[b])) {
                EXPECT_FALSE(samePicture) << pair;
            }
        }
}

} // namespace
