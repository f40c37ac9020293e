// Every smorfia text, laid out as a label paints it, lies whole inside the text
// display of each look: no line cut off, no word broken, no ink outside the label.
#include "common/smorfia.h"
#include "forms/controls.h"
#include "forms/fonts.h"
#include "qstring_print.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const QString kScript = QStringLiteral("Kunstler Script");

// The caption laid out as QPainter::drawText lays it out in a rectangle of the
// given width: lines as wide as the rectangle, each on a whole pixel below the
// one before, each placed by its own advance.
class CaptionLayout {
public:
    // The font is resolved for the target device, because the same point size gives different
    // pixel sizes at different resolutions. The alignment is kept aside for draw.
    CaptionLayout(const QString& text, const QFont& font, const QPaintDevice* device, qreal width,
                  const QTextOption& option)
        : layout_(text, QFont(font, device), device), width_(width), alignment_(option.alignment())
    {
        QTextOption lines = option;
        lines.setAlignment(Qt::AlignLeft);  // each line is placed when drawn
        layout_.setTextOption(lines);
        const qreal leading = QFontMetricsF(layout_.font()).leading();
        // Starting at minus the leading puts the first line at exactly 0. After that, the leading
        // is added and the sum rounded up: with a leading of 0.5 and a line height of 40.3, the
        // second line starts at ceil(40.8) = 41.
        qreal y = -leading;
        layout_.beginLayout();
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(width);
            y = std::ceil(y + leading);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout_.endLayout();
    }

    int lineCount() const { return layout_.lineCount(); }
    QTextLine line(int i) const { return layout_.lineAt(i); }

    void draw(QPainter& p, QPointF topLeft) const
    {
        for (int i = 0; i < lineCount(); ++i) {
            const QTextLine l = line(i);
            qreal x = 0;
            if (alignment_ & Qt::AlignHCenter)
                x = (width_ - l.horizontalAdvance()) / 2;
            else if (alignment_ & Qt::AlignRight)
                x = width_ - l.horizontalAdvance();
            l.draw(&p, topLeft + QPointF(x, 0));
        }
    }

private:
    QTextLayout layout_;
    qreal width_;
    Qt::Alignment alignment_;
};

// Returns the smallest rectangle holding the pixels that differ from the background, or a null
// rectangle if none do. The image must use a 32-bit format, since its rows are read as QRgb
// values.
QRect inkBox(const QImage& image, QRgb background)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (row[x] != background)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

// One way a program shows the texts: which table, what font size and weight, and the label's size
// both in twips and in the pixels expected from it.
struct Look {
    const char* name;
    common::Program program;
    float points;
    bool bold;
    int widthTwips;
    int heightTwips;
    QSize pixels;
};

// Found by GoogleTest through argument-dependent lookup, so failures print the look's name instead
// of its raw bytes.
void PrintTo(const Look& look, std::ostream* os) { *os << look.name; }

// At 96 dots per inch a pixel is 15 twips, so 2925 by 1875 twips make 195 by 125 pixels, and 3255
// by 2775 make 217 by 185.
const Look kLooks[] = {
    {"BoardUnlit", common::Program::Board, 36.0f, true, 2925, 1875, {195, 125}},
    {"BoardLit", common::Program::Board, 38.0f, false, 2925, 1875, {195, 125}},
    {"Cards", common::Program::Cards, 36.0f, true, 3255, 2775, {217, 185}},
};

class SmorfiaFitTest : public ::testing::TestWithParam<Look> {};

TEST_P(SmorfiaFitTest, EveryTextLiesWholeInsideTheLabel)
{
    const Look& look = GetParam();
    const forms::StandIn* standIn = forms::standInFor(kScript);
    ASSERT_NE(standIn, nullptr);
    const QFont font = forms::labelFont(kScript, look.points, look.bold);
    // QFontInfo reports the font actually matched, so a silent fallback to another family stops
    // the test before measurements are made with the wrong letters.
    ASSERT_EQ(QFontInfo(font).family(), QString::fromLatin1(standIn->family));

    forms::Label label(nullptr, 0, 0, look.widthTwips, look.heightTwips);
    ASSERT_EQ(label.size(), look.pixels);
    label.setCaptionFont(kScript, look.points, look.bold);
    label.setForeColour(forms::rgb(0, 0, 0));
    label.setAlignment(Qt::AlignHCenter);
    const QTextOption option = forms::labelTextOption(Qt::AlignHCenter);

    // the label's rectangle inside a larger image, so ink past its edges shows
    const int margin = 100;
    const QRect rect(QPoint(margin, margin), look.pixels);
    const QRgb white = qRgb(255, 255, 255);
    QImage wide(look.pixels + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    // The twip sizes above and the conversion of points to pixels both depend on this resolution:
    // at 96, 36 points are 48 pixels.
    ASSERT_EQ(wide.logicalDpiX(), 96);
    ASSERT_EQ(wide.logicalDpiY(), 96);

    for (int n = 1; n <= common::kSmorfiaCount; ++n) {
        const QString& text = common::smorfia(look.program, n);
        // Problems are collected so that one failure message lists all those found for a number.
        QStringList faults;

        const CaptionLayout laid(text, font, &wide, rect.width(), option);
        for (int i = 0; i < laid.lineCount(); ++i) {
            const QTextLine line = laid.line(i);
            const int end = line.textStart() + line.textLength();
            if (line.y() + line.height() > rect.height())
                faults << QStringLiteral("line %1 \"%2\" ends %3 px down, below the label's %4")
                              .arg(i + 1)
                              .arg(text.mid(line.textStart(), line.textLength()))
                              .arg(line.y() + line.height())
                              .arg(rect.height());
            // A line that wraps between words ends with the blank it wrapped at. If text remains
            // and the last character is not a blank, the wrap fell inside a word.
            if (end < text.size() && text.at(end - 1) != QLatin1Char(' '))
                faults << QStringLiteral("word broken after \"%1\"").arg(text.left(end));
        }

        wide.fill(white);
        {
            // The inner block destroys the painter before the pixels are read, so drawing on the
            // image has ended by then.
            QPainter p(&wide);
            p.setPen(Qt::black);
            laid.draw(p, rect.topLeft());
        }
        const QRect ink = inkBox(wide, white);
        // Text that leaves no ink is reported too, since contains is false for a null rectangle.
        // Subtracting the margin makes the reported coordinates relative to the label.
        if (!rect.contains(ink))
            faults << QStringLiteral("ink from %1,%2 to %3,%4 outside the label's 0,0 to %5,%6")
                          .arg(ink.left() - margin)
                          .arg(ink.top() - margin)
                          .arg(ink.right() - margin)
                          .arg(ink.bottom() - margin)
                          .arg(rect.width() - 1)
                          .arg(rect.height() - 1);

        // what was checked is what the label paints
        label.setCaption(text);
        QImage painted(look.pixels, QImage::Format_RGB32);
        painted.fill(white);
        // Without the DrawWindowBackground flag the white fill stays as the backdrop, matching the
        // image it is compared with. Both must then agree pixel for pixel inside the label's
        // rectangle.
        label.render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
        if (painted != wide.copy(rect))
            faults << QStringLiteral("the label paints it otherwise than the layout checked here");

        EXPECT_TRUE(faults.isEmpty()) << look.name << ": number " << n << " \"" << text.toStdString()
                                      << "\": " << faults.join(QStringLiteral("; ")).toStdString();
    }
}

// The look's name becomes part of the test name, so it must be unique and contain only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Looks, SmorfiaFitTest, ::testing::ValuesIn(kLooks),
                         [](const ::testing::TestParamInfo<Look>& info) { return info.param.name; });

TEST(StandInFontTest, EveryRequestedFamilyDrawsWithItsEmbeddedFace)
{
    for (const char* requested : {"Arial", "MS Sans Serif", "Kunstler Script"}) {
        const forms::StandIn* standIn = forms::standInFor(QString::fromLatin1(requested));
        ASSERT_NE(standIn, nullptr) << requested;
        for (const bool bold : {false, true}) {
            const QFont font = forms::labelFont(QString::fromLatin1(requested), 20.0f, bold);
            EXPECT_EQ(font.family(), QString::fromLatin1(standIn->family)) << requested;
            // The line before checks the family that was asked for, this one the family that was
            // found; only the second reveals a missing font.
            EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(standIn->family)) << requested;
            // The style name is read from the loaded face, so a regular face merely thickened to
            // look bold would not pass.
            EXPECT_EQ(QRawFont::fromFont(font).styleName(),
                      bold ? QStringLiteral("Bold") : QStringLiteral("Regular"))
                << requested;
        }
    }
}

TEST(StandInFontTest, TheScriptHasEveryLetterOfBothTables)
{
    for (const bool bold : {false, true}) {
        // Asking the raw font bypasses font merging, which could otherwise supply a missing letter
        // from another family and hide the gap. Both weights are checked because they are separate
        // faces.
        const QRawFont raw = QRawFont::fromFont(forms::labelFont(kScript, 36.0f, bold));
        for (const common::Program program : {common::Program::Board, common::Program::Cards})
            for (int n = 1; n <= common::kSmorfiaCount; ++n)
                for (const QChar c : common::smorfia(program, n))
                    EXPECT_TRUE(raw.supportsCharacter(c))
                        << "number " << n << ": U+" << std::hex << static_cast<unsigned>(c.unicode()) << (bold ? " bold" : "");
    }
}

} // namespace
