#include "forms/application.h"

#include "forms/fonts.h"
#include "forms/runtime.h"

#include <QCoreApplication>
#include <QFont>
#include <QMessageBox>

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
