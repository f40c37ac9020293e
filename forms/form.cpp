#include "forms/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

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

FakeClock* g_formsClock = nullptr;

// The window manager takes the taskbar button away through _NET_WM_STATE.
void addSkipTaskbarState(QWidget* w)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t* c = x11->connection();
    auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
        xcb_atom_t a = r ? r->atom : 0;
        free(r);
        return a;
    };
    const xcb_atom_t state = atom("_NET_WM_STATE");
    const xcb_atom_t skip[] = {atom("_NET_WM_STATE_SKIP_TASKBAR"), atom("_NET_WM_STATE_SKIP_PAGER")};
    const auto window = static_cast<xcb_window_t>(w->winId());
    xcb_change_property(c, XCB_PROP_MODE_APPEND, window, state, XCB_ATOM_ATOM, 32, 2, skip);
    xcb_flush(c);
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
    // when not maximized: a client area of 4680 x 3090 twips, centred
    resize(312, 206);
}

Timer* Form::addTimer()
{
    auto* t = new Timer(this, g_formsClock);
    timers_.push_back(t);
    return t;
}

void Form::display()
{
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect area = kind_ == Kind::Titled ? s->availableGeometry() : s->geometry();
        if (!isVisible())
            setGeometry(area);
    }
    if (kind_ == Kind::Borderless)
        skipTaskbar();
    showMaximized();
}

void Form::skipTaskbar()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        addSkipTaskbarState(this);
}

void Form::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (kind_ == Kind::Borderless)
        skipTaskbar();
}

void Form::freeze()
{
    for (Timer* t : timers_)
        t->shutdown();
    setEnabled(false);
}

void Form::markUnloaded()
{
    unloaded_ = true;
    freeze();
    hide();
    deleteLater();
}

void Form::closeEvent(QCloseEvent* e)
{
    e->ignore();
    if (!unloaded_ && isEnabled())
        closeRequested();
}

void Form::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && !unloaded_ && isVisible()) {
        const Qt::WindowStates s = windowState();
        if (!(s & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
            QTimer::singleShot(0, this, [this] {
                if (!unloaded_ && isVisible() && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
                    showMaximized();
            });
    }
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
    for (auto& u : unloaders())
        u();
}

void end()
{
    if (endHandler()) {
        endHandler()();
        return;
    }
    freezeAllForms();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Form*>(w))
            w->hide();
    unloadAllForms();
    QCoreApplication::exit(0);
}

void setEndHandler(std::function<void()> handler) { endHandler() = std::move(handler); }

} // namespace forms
