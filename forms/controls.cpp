#include "controls.h"

#include "runtime.h"
#include "twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextOption>

namespace forms {

Label::Label(QWidget* parent, int left, int top, int width, int height) : QWidget(parent)
{
    setGeometry(twipsRect(left, top, width, height));
    setFocusPolicy(Qt::NoFocus);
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

void Label::setBackColour(std::optional<QColor> colour)
{
    backColour_ = colour;
    setAttribute(Qt::WA_OpaquePaintEvent, colour.has_value());
    update();
}

void Label::setForeColour(std::optional<QColor> colour)
{
    if (colour == foreColour_)
        return;
    foreColour_ = colour;
    update();
}

QColor Label::foreColour() const
{
    return foreColour_ ? *foreColour_ : palette().color(QPalette::Active, QPalette::WindowText);
}

void Label::setFont(const QString& family, float points, bool bold)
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
    QFont f(family_);
    f.setPointSizeF(points_);
    f.setBold(bold_);
    QWidget::setFont(f);
    update();
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (backColour_)
        p.fillRect(rect(), *backColour_);
    if (caption_.isEmpty())
        return;
    p.setPen(foreColour());
    p.setFont(QWidget::font());
    QTextOption option(horizontal_ | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    p.drawText(QRectF(rect()), caption_, option);
}

void Label::mousePressEvent(QMouseEvent* e)
{
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    if (click && isEnabled() && onClick)
        onClick();
}

Shape::Shape(QWidget* parent, Kind kind, int left, int top, int width, int height, const QColor& fill)
    : QWidget(parent), kind_(kind), fill_(fill)
{
    setGeometry(twipsRect(left, top, width, height));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFillColour(const QColor& colour)
{
    if (colour.rgba() == fill_.rgba())
        return;
    fill_ = colour;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill_);
    const QRectF r = QRectF(rect());
    if (kind_ == Kind::Oval) {
        p.drawEllipse(r);
    } else {
        const qreal radius = std::min(r.width(), r.height()) / 6.0;
        p.drawRoundedRect(r, radius, radius);
    }
}

Picture::Picture(QWidget* parent, const QString& resource, int left, int top, int borderPixels)
    : QWidget(parent), pixmap_(resource), border_(borderPixels)
{
    move(twipsPoint(left, top));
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

Frame::Frame(QWidget* parent, int left, int top, int width, int height, std::optional<QColor> background)
    : QFrame(parent)
{
    setGeometry(twipsRect(left, top, width, height));
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setLineWidth(1);
    setFocusPolicy(Qt::NoFocus);
    // Opaque: what lies behind a frame never shows through it.
    if (background) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, *background);
        setPalette(pal);
    }
    setAutoFillBackground(true);
}

void stackFrontToBack(std::initializer_list<QWidget*> controls)
{
    for (QWidget* w : controls)
        w->lower();
}

void stackFrontToBack(const std::vector<QWidget*>& controls)
{
    for (QWidget* w : controls)
        w->lower();
}

void controlArrayIndexError() { runtimeError(ErrorCode::SubscriptOutOfRange); }

} // namespace forms
