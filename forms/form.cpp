/*
 * Runs the life of the top-level windows, from a maximized show to the end of the program. Qt's
 * show, state-change and close events lead into small steps that set X11 hints, restore a
 * minimized window or take the normal size; outside the xcb platform the hint steps do nothing. A
 * form stops in two stages: freeze shuts its timers down and disables it, and markUnloaded also
 * hides it and queues its deletion.
 */
#include "forms/form.h"

#include "forms/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>

namespace forms {

namespace {

std::vector<std::function<void()>>& unloaders()
{
    static std::vector<std::function<void()>> list;
    return list;
}

std::function<void()>& endHandler()
{
    static std::function<void()> handler;
    return handler;
}

// addTimer passes on the pointer held at that moment, so a later setFormsClock does not hand the
// new clock to timers already added.
FakeClock* g_formsClock = nullptr;

xcb_connection_t* x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* c, const char* name)
{
    // The 0 asks the server to create a missing atom. The call waits for the reply, which xcb
    // allocates and the caller frees; without a reply the result is XCB_ATOM_NONE.
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(r);
    return a;
}

// The window manager takes the taskbar button away through _NET_WM_STATE.
// Only the atoms it lacks are added: without a window manager nobody clears
// the property between two shows.
void addSkipTaskbarState(QWidget* w)
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return;
    const xcb_atom_t state = internAtom(c, "_NET_WM_STATE");
    const auto window = static_cast<xcb_window_t>(w->winId());
    std::vector<xcb_atom_t> atoms;
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, state, XCB_ATOM_ATOM, 0, 1024), nullptr);
    if (r && r->format == 32 && r->type == XCB_ATOM_ATOM) {
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
        // The length is in bytes and an atom takes 4, so 8 bytes are 2 atoms.
        atoms.assign(data, data + xcb_get_property_value_length(r) / 4);
    }
    free(r);
    bool changed = false;
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t a = internAtom(c, name);
        if (std::find(atoms.begin(), atoms.end(), a) == atoms.end()) {
            atoms.push_back(a);
            changed = true;
        }
    }
    // Replace mode overwrites the whole property, so the atoms read above go back with the new
    // ones.
    if (changed)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(atoms.size()), atoms.data());
    xcb_flush(c);
}

// Motif hints of a window with a title bar, a close box and the system menu.
// Resizing is asked for only while maximized: window managers take the
// maximized state away from a window that cannot be resized.
void setTitledMotifHints(QWidget* w, bool resizable)
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return;
    enum : uint32_t { Functions = 1, Decorations = 2 };
    enum : uint32_t { FuncResize = 2, FuncMove = 4, FuncClose = 32 };
    enum : uint32_t { DecorBorder = 2, DecorResizeHandle = 4, DecorTitle = 8, DecorMenu = 16 };
    // Flags, functions, decorations, then input mode and status, which the flags leave unused. A
    // fixed window gets functions 36 (4 + 32) and decorations 26 (2 + 8 + 16); a resizable one
    // gets 38 and 30.
    const uint32_t hints[5] = {
        Functions | Decorations,
        FuncMove | FuncClose | (resizable ? FuncResize : 0u),
        DecorBorder | DecorTitle | DecorMenu | (resizable ? DecorResizeHandle : 0u),
        0,
        0,
    };
    const xcb_atom_t motif = internAtom(c, "_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(w->winId()), motif, motif, 32, 5,
                        hints);
    xcb_flush(c);
}

// Brings a minimized window back in the state it had. On X11 mapping it
// again does it (ICCCM); going through the maximized state instead would
// un-maximize and maximize it again on the way.
void unminimize(QWidget* w)
{
    if (xcb_connection_t* c = x11Connection()) {
        xcb_map_window(c, static_cast<xcb_window_t>(w->winId()));
        xcb_flush(c);
    } else {
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    }
}

} // namespace

Form::Form(Kind kind, const QString& caption) : QWidget(nullptr), kind_(kind)
{
    setWindowTitle(caption);
    setFocusPolicy(Qt::NoFocus);
    if (kind == Kind::Titled)
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowCloseButtonHint);
    else
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setNormalSize(4680, 3090, Place::Centred);
    resize(normalSize_);
}

// Only stores the values; after construction, takeNormalSize applies them when the window leaves
// the maximized state.
void Form::setNormalSize(int widthTwips, int heightTwips, Place place)
{
    normalSize_ = QSize(px(widthTwips), px(heightTwips));
    normalPlace_ = place;
}

Timer* Form::addTimer()
{
    auto* t = new Timer(this, g_formsClock);
    timers_.push_back(t);
    return t;
}

void Form::display()
{
    // The screen's geometry first: where no window manager runs, maximizing
    // changes nothing visible.
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect area = kind_ == Kind::Titled ? s->availableGeometry() : s->geometry();
        if (!isVisible())
            setGeometry(area);
    }
    showMaximized();
    activateWindow();
}

void Form::skipTaskbar()
{
    if (kind_ == Kind::Borderless)
        addSkipTaskbarState(this);
}

void Form::updateResizeHint()
{
    if (kind_ == Kind::Titled)
        setTitledMotifHints(this, windowState() & Qt::WindowMaximized);
}

void Form::takeNormalSize()
{
    QRect area(geometry().topLeft(), normalSize_);
    if (normalPlace_ == Place::Centred)
        if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
            area.moveCenter(s->availableGeometry().center());
    setGeometry(area);
}

void Form::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system; only the program's own shows set the
    // hints again.
    if (!e->spontaneous()) {
        skipTaskbar();
        updateResizeHint();
    }
}

void Form::freeze()
{
    for (Timer* t : timers_)
        t->shutdown();
    // Once disabled, the form also ignores close requests and its labels no longer click; nothing
    // here enables it again.
    setEnabled(false);
}

void Form::markUnloaded()
{
    // Set first, so that events raised while hiding find the form unloaded. The deletion is queued
    // because the call may come from one of the form's own handlers.
    unloaded_ = true;
    freeze();
    hide();
    deleteLater();
}

void Form::closeEvent(QCloseEvent* e)
{
    // Qt would hide the window on an accepted close; refusing it leaves the decision to
    // closeRequested.
    e->ignore();
    if (!unloaded_ && isEnabled())
        closeRequested();
}

void Form::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || unloaded_ || !isVisible())
        return;
    const Qt::WindowStates was = static_cast<QWindowStateChangeEvent*>(e)->oldState();
    const Qt::WindowStates now = windowState();
    if (now & Qt::WindowMinimized) {
        // No window stays minimized: it comes back as it was.
        QTimer::singleShot(0, this, [this] {
            // Checked again because this runs later, from the event loop, when the form may have
            // been hidden, unloaded or restored.
            if (!unloaded_ && isVisible() && (windowState() & Qt::WindowMinimized)) {
                unminimize(this);
                activateWindow();
            }
        });
        return;
    }
    // The minimized case has returned above, so this is a real step down from maximized, and full
    // screen does not count as one.
    if ((was & Qt::WindowMaximized) && !(now & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        takeNormalSize();
    updateResizeHint();
}

namespace detail {
void registerInstance(std::function<void()> unloader) { unloaders().push_back(std::move(unloader)); }
} // namespace detail

void freezeAllForms()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<Form*>(w))
            f->freeze();
}

void setFormsClock(FakeClock* clock) { g_formsClock = clock; }

void unloadAllForms()
{
    // An unloader must not register another form: growing the vector would invalidate this loop.
    for (auto& u : unloaders())
        u();
}

void end()
{
    // A handler that is set replaces the whole shutdown below.
    if (endHandler()) {
        endHandler()();
        return;
    }
    freezeAllForms();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Form*>(w))
            w->hide();
    unloadAllForms();
    // exit only asks the event loop to return, so code after a call of end still runs;
    // finishApplication later carries out the deletions still queued.
    QCoreApplication::exit(0);
}

void setEndHandler(std::function<void()> handler) { endHandler() = std::move(handler); }

} // namespace forms
