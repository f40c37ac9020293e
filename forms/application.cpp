#include "application.h"

#include <QCoreApplication>
#include <QFont>

namespace forms {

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
    installFontFallbacks();
}

void finishApplication()
{
    unloadAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace forms
