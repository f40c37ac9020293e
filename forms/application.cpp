#include "forms/application.h"

#include "forms/fonts.h"
#include "forms/runtime.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace forms {

namespace {

// On a run-time error the windows stop, and a screen shows the message.
void showRuntimeError(const QString& message)
{
    freezeAllForms();
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QMessageBox::critical(nullptr, QCoreApplication::applicationName(), message);
}

} // namespace

QtArguments::QtArguments(int argc, char** argv, const char* name)
    : program_(argc > 0 && argv && argv[0] ? argv[0] : name)
    , values_{program_.data(), nullptr}
{
}

bool usesXcbPlatform(const char* qpaPlatform)
{
    // Unset or empty, Qt takes its default, xcb (in a Wayland session too,
    // with no wayland plugin installed). A list ("a;b") falls back on the
    // next platform, and is left to Qt. Options follow a ':'.
    if (!qpaPlatform || !*qpaPlatform)
        return true;
    const std::string_view value(qpaPlatform);
    return value.find(';') == std::string_view::npos && value.substr(0, value.find(':')) == "xcb";
}

std::string noDisplayMessage(const char* name, const char* display)
{
    std::string line(name);
    if (display && *display)
        line += ": cannot open the display \"" + std::string(display) + "\" named by DISPLAY";
    else
        line += ": cannot open a display (DISPLAY is not set)";
    return line + "; run it from a graphical desktop session";
}

bool displayAvailable(const char* name)
{
    if (!usesXcbPlatform(std::getenv("QT_QPA_PLATFORM")))
        return true;
    const char* display = std::getenv("DISPLAY");
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool ok = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!ok)
        std::fprintf(stderr, "%s\n", noDisplayMessage(name, display).c_str());
    return ok;
}

void prepareApplication(QApplication& app)
{
    app.setQuitOnLastWindowClosed(false);
    setRuntimeErrorHook(showRuntimeError);
    installFonts();
}

void finishApplication()
{
    unloadAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace forms
