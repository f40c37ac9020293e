// The yardstick the programs are measured against: a maximized QWidget with
// nothing of ours in it. It may hold one picture at its top-left corner, a
// number of short texts over it, and one label that a click or a blink tick
// repaints, sized to repaint as many pixels as the figure it is compared with.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace probe {

// A square label side that covers about the given number of pixels.
inline QSize labelOfArea(long long pixels)
{
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(pixels))));
    return {side, side};
}

class FloorWindow : public QWidget {
public:
    struct Content {
        QString picture;  // a picture file, shown at its natural size
        int texts = 0;    // short texts over the window
        QSize label;      // the label that blinks or is clicked; none when empty
    };

    explicit FloorWindow(const Content& content)
    {
        setWindowTitle(QStringLiteral("floor"));
        setGeometry(QGuiApplication::primaryScreen()->geometry());
        setAutoFillBackground(true);
        if (!content.picture.isEmpty()) {
            auto* picture = new QLabel(this);
            picture->setPixmap(QPixmap(content.picture));
            picture->adjustSize();
        }
        for (int i = 0; i < content.texts; ++i) {
            auto* text = new QLabel(QStringLiteral("Text %1").arg(i + 1), this);
            text->move(8 + (i % 10) * 126, 8 + (i / 10) % 20 * 38);
        }
        if (!content.label.isEmpty()) {
            label_ = new ToggleLabel(this);
            label_->setGeometry(QRect(QPoint(1064, 144), content.label));
            toggle();
        }
    }

    QLabel* label() const { return label_; }

    // Swaps the label's two colours: the label alone repaints.
    void toggle()
    {
        QPalette p = label_->palette();
        lit_ = !lit_;
        p.setColor(QPalette::Window, lit_ ? Qt::yellow : Qt::blue);
        p.setColor(QPalette::WindowText, lit_ ? Qt::blue : Qt::yellow);
        label_->setPalette(p);
    }

private:
    class ToggleLabel : public QLabel {
    public:
        explicit ToggleLabel(FloorWindow* window) : QLabel(QStringLiteral("90"), window), window_(window)
        {
            setAlignment(Qt::AlignCenter);
            setAutoFillBackground(true);
        }

    protected:
        void mouseReleaseEvent(QMouseEvent*) override { window_->toggle(); }

    private:
        FloorWindow* window_;
    };

    QLabel* label_ = nullptr;
    bool lit_ = false;
};

} // namespace probe
