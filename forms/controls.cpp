/*
 * Paints the controls and turns mouse events into click calls. Setters store a value and ask for a
 * repaint, several of them only when the value differs, and paintEvent later draws from what was
 * stored. A label keeps family, size and weight apart, so changing one rebuilds the whole font
 * from all three. Twips are converted to pixels once, in the constructors.
 */
#include "forms/controls.h"

#include "forms/fonts.h"
#include "forms/runtime.h"
#include "forms/twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace forms {

QFont labelFont(const QString& family, float points, bool bold)
{
    // the embedded stand-in itself, so no font of the machine's takes its place
    const StandIn* standIn = standInFor(family);
    QFont f(standIn ? QString::fromLatin1(standIn->family) : family);
    f.setPointSizeF(points);
    f.setBold(bold);
    if (standIn)
        f.setStretch(standIn->stretch);
    // light hinting whatever the machine's font configuration, so lines break alike everywhere
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

QTextOption labelTextOption(Qt::Alignment horizontal)
{
    QTextOption option(horizontal | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    return option;
}

Label::Label(QWidget* parent, int left, int top, int width, int height) : QWidget(parent)
{
    setGeometry(twipsRect(left, top, width, height));
    setFocusPolicy(Qt::NoFocus);
    // Start values for applyFont, so that a later setFontSize or setFontBold keeps the family the
    // widget began with.
    family_ = QWidget::font().family();
    points_ = static_cast<float>(QWidget::font().pointSizeF());
}

void Label::setCaption(const QString& text)
{
    if (text == caption_)
        return;
    caption_ = text;
    update();
}

void Label::setBackColour(std::optional<Colour> colour)
{
    backColour_ = colour;
    // The attribute promises Qt that paintEvent covers every pixel. That holds only with a
    // background to fill; on a transparent label it could leave old pixels behind the text.
    setAttribute(Qt::WA_OpaquePaintEvent, colour.has_value());
    update();
}

void Label::setForeColour(std::optional<Colour> colour)
{
    if (colour == foreColour_)
        return;
    foreColour_ = colour;
    update();
}

Colour Label::foreColour() const
{
    if (foreColour_)
        return *foreColour_;
    // The Active group is named so that the colour stays the same when the window is inactive or
    // the label disabled.
    const QColor c = palette().color(QPalette::Active, QPalette::WindowText);
    return rgb(c.red(), c.green(), c.blue());
}

void Label::setCaptionFont(const QString& family, float points, bool bold)
{
    family_ = family;
    points_ = points;
    bold_ = bold;
    applyFont();
}

void Label::setFontSize(float points)
{
    if (points == points_)
        return;
    points_ = points;
    applyFont();
}

void Label::setFontBold(bool bold)
{
    if (bold == bold_)
        return;
    bold_ = bold;
    applyFont();
}

void Label::applyFont()
{
    QWidget::setFont(labelFont(family_, points_, bold_));
    update();
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (backColour_)
        p.fillRect(rect(), toQColor(*backColour_));
    // Tested after the fill, so an empty label still shows its background.
    if (caption_.isEmpty())
        return;
    p.setPen(toQColor(foreColour()));
    p.setFont(QWidget::font());
    p.drawText(QRectF(rect()), caption_, labelTextOption(horizontal_));
}

void Label::mousePressEvent(QMouseEvent* e)
{
    // Another button pressed meanwhile clears the flag, so left down, right down, left up is no
    // click.
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    // Releasing outside the label cancels the click.
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    if (click && isEnabled() && onClick)
        onClick();
}

Shape::Shape(QWidget* parent, Kind kind, int left, int top, int width, int height, Colour fill)
    : QWidget(parent), kind_(kind), fill_(fill)
{
    setGeometry(twipsRect(left, top, width, height));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFillColour(Colour colour)
{
    if (colour == fill_)
        return;
    fill_ = colour;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(toQColor(fill_));
    const QRectF r = QRectF(rect());
    if (kind_ == Kind::Oval) {
        p.drawEllipse(r);
    } else {
        // A shape of 60 by 30 pixels gets corners of radius 5.
        const qreal radius = std::min(r.width(), r.height()) / 6.0;
        p.drawRoundedRect(r, radius, radius);
    }
}

Picture::Picture(QWidget* parent, const QString& resource, int left, int top, int borderPixels)
    : QWidget(parent), pixmap_(resource), border_(borderPixels)
{
    move(twipsPoint(left, top));
    // With a border of 2, a picture of 100 by 50 pixels makes a control of 104 by 54.
    resize(pixmap_.size() + QSize(2 * border_, 2 * border_));
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (border_ > 0) {
        // a sunken edge: dark outside, black inside
        p.fillRect(rect(), QColor(128, 128, 128));
        p.fillRect(rect().adjusted(1, 1, -1, -1), Qt::black);
    }
    p.drawPixmap(border_, border_, pixmap_);
}

Frame::Frame(QWidget* parent, int left, int top, int width, int height, std::optional<Colour> background)
    : QFrame(parent)
{
    setGeometry(twipsRect(left, top, width, height));
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setLineWidth(1);
    setFocusPolicy(Qt::NoFocus);
    // Opaque: what lies behind a frame never shows through it.
    if (background) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, toQColor(*background));
        setPalette(pal);
    }
    setAutoFillBackground(true);
}

void stackFrontToBack(const std::vector<QWidget*>& controls)
{
    // Each call puts its control below all its siblings, so the one lowered last ends at the back;
    // siblings not listed stay in front of these.
    for (QWidget* w : controls)
        w->lower();
}

void controlArrayIndexError() { runtimeError(ErrorCode::SubscriptOutOfRange); }

} // namespace forms
