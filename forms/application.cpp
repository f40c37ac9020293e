#include "application.h"

#include "fonts.h"

#include <QCoreApplication>

namespace forms {

void prepareApplication(QApplication& app)
{
    app.setQuitOnLastWindowClosed(false);
    installFonts();
}

void finishApplication()
{
    unloadAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace forms
