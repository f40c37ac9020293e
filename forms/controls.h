// The controls a form is built from. Positions and sizes are in twips,
// relative to the parent (form or frame).
//  Label   caption, font, colours, transparent or opaque; takes clicks while enabled
//  Shape   filled oval or rounded rectangle; takes no clicks
//  Picture an embedded picture at its natural size, optionally with a border
//  Frame   a bordered, opaque container that clips its children
#pragma once

#include "forms/colour.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QPixmap>
#include <QTextOption>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace forms {

inline QColor toQColor(Colour c) { return {c.red, c.green, c.blue}; }

// The font a label draws with: the stand-in of the family asked for, in its stretch.
QFont labelFont(const QString& family, float points, bool bold);
// How a label lays out its caption in its rectangle: aligned as given, from the
// top, lines broken at blanks only.
QTextOption labelTextOption(Qt::Alignment horizontal);

class Label : public QWidget {
    Q_OBJECT
public:
    Label(QWidget* parent, int left, int top, int width, int height);

    void setCaption(const QString& text);
    const QString& caption() const { return caption_; }

    // Opaque background in the given colour; nullopt keeps it transparent.
    void setBackColour(std::optional<Colour> colour);
    // Text colour; nullopt is the platform's default for labels.
    void setForeColour(std::optional<Colour> colour);
    Colour foreColour() const;
    bool hasOwnForeColour() const { return foreColour_.has_value(); }

    // The caption's font, by family name, size in points and weight.
    void setCaptionFont(const QString& family, float points, bool bold);
    const QString& fontFamily() const { return family_; }  // as asked for
    void setFontSize(float points);
    float fontSize() const { return points_; }
    void setFontBold(bool bold);
    bool fontBold() const { return bold_; }

    void setAlignment(Qt::Alignment horizontal) { horizontal_ = horizontal; update(); }

    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void applyFont();

    QString caption_;
    std::optional<Colour> backColour_;
    std::optional<Colour> foreColour_;
    QString family_;
    float points_ = 8.0f;
    bool bold_ = false;
    Qt::Alignment horizontal_ = Qt::AlignLeft;
    bool pressed_ = false;
};

class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Oval, RoundedRectangle };
    Shape(QWidget* parent, Kind kind, int left, int top, int width, int height, Colour fill);

    void setFillColour(Colour colour);
    Colour fillColour() const { return fill_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kind kind_;
    Colour fill_;
};

class Picture : public QWidget {
    Q_OBJECT
public:
    // borderPixels > 0 frames the picture; the control grows by it on every side.
    Picture(QWidget* parent, const QString& resource, int left, int top, int borderPixels = 0);

    const QPixmap& pixmap() const { return pixmap_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap pixmap_;
    int border_;
};

class Frame : public QFrame {
    Q_OBJECT
public:
    // Without a colour of its own a frame shows the default window background.
    Frame(QWidget* parent, int left, int top, int width, int height,
          std::optional<Colour> background = std::nullopt);
};

// Controls stacked front to back in the order given: the first lies in front.
void stackFrontToBack(const std::vector<QWidget*>& controls);

// A control array: elements addressed by index from 0, one handler for all.
template <class T>
class ControlArray {
public:
    void add(T* control) { items_.push_back(control); }
    T& operator()(int index) const;
    int count() const { return static_cast<int>(items_.size()); }
    const std::vector<T*>& items() const { return items_; }

    // The handler receives the index of the element clicked.
    void onClick(const std::function<void(int)>& handler)
    {
        for (int i = 0; i < count(); ++i)
            items_[static_cast<std::size_t>(i)]->onClick = [handler, i] { handler(i); };
    }

private:
    std::vector<T*> items_;
};

[[noreturn]] void controlArrayIndexError();

template <class T>
T& ControlArray<T>::operator()(int index) const
{
    if (index < 0 || index >= count())
        controlArrayIndexError();
    return *items_[static_cast<std::size_t>(index)];
}

} // namespace forms
