// Forms: top-level windows built from their design state in the constructor.
// Each form class has one default instance, reached through Instance<F>:
// show() loads it when it is not loaded (Load runs inside the show, before the
// window is displayed), hide() keeps it, unload() throws it away at once.
#pragma once

#include "forms/timer.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace forms {

class Form : public QWidget {
    Q_OBJECT
public:
    enum class Kind {
        Titled,      // title bar with the close box only; a taskbar button
        Borderless,  // no decorations and no taskbar button
    };
    // Where a window that is not maximized lies.
    enum class Place {
        Centred,        // centred on the screen
        SystemDefault,  // where the system puts it
    };
    Form(Kind kind, const QString& caption);

    Kind kind() const { return kind_; }
    // The client area when not maximized, in twips; 4680 x 3090, centred,
    // unless a form says otherwise.
    void setNormalSize(int widthTwips, int heightTwips, Place place);
    // Displays the window maximized, over the whole screen where no window
    // manager maximizes it, and gives it the keyboard.
    void display();
    // No tick and no click of the form is handled from now on.
    void freeze();
    bool isUnloaded() const { return unloaded_; }

protected:
    // The design's timers: created with the form, stopped with it.
    Timer* addTimer();

    virtual void Load() {}
    // A close request from the system (close box, window manager shortcut).
    virtual void closeRequested() {}

    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    template <class F> friend class Instance;
    void markUnloaded();
    void skipTaskbar();
    void takeNormalSize();
    void updateResizeHint();

    Kind kind_;
    QSize normalSize_;
    Place normalPlace_ = Place::Centred;
    std::vector<Timer*> timers_;
    bool unloaded_ = false;
};

namespace detail {
void registerInstance(std::function<void()> unloader);
}

template <class F>
class Instance {
public:
    static F* get() { return form_; }
    static bool isLoaded() { return form_ != nullptr; }

    static F& show()
    {
        if (!form_) {
            form_ = new F;
            static const bool registered = (detail::registerInstance([] { unload(); }), true);
            (void)registered;
            static_cast<Form*>(form_)->Load();
        }
        F* f = form_;
        f->display();
        return *f;
    }
    static void hide()
    {
        if (form_)
            form_->hide();
    }
    // Safe from inside a handler of the form's own controls: the handler runs
    // on to its end, and nothing of the form is handled afterwards.
    static void unload()
    {
        if (F* f = form_) {
            form_ = nullptr;
            static_cast<Form*>(f)->markUnloaded();
        }
    }

private:
    static inline F* form_ = nullptr;
};

// Freezes every form: used before the program ends on a run-time error.
void freezeAllForms();
// The timers of forms built while a clock is set count on it (tests);
// nullptr gives the event loop back.
void setFormsClock(FakeClock* clock);
// Unloads every loaded form.
void unloadAllForms();

// Ends the program at once: every window goes, and the event loop stops.
void end();
// Tests replace what end() does; an empty function restores the default.
void setEndHandler(std::function<void()> handler);

} // namespace forms
