#include "forms/application.h"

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

void installFontFallbacks()
{
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Kunstler Script"),
                               {QStringLiteral("Z003")});
}

void prepareApplication(QApplication& app)
{
    app.setQuitOnLastWindowClosed(false);
    setRuntimeErrorHook(showRuntimeError);
    installFontFallbacks();
}

void finishApplication()
{
    unloadAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace forms
