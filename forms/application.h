// Start-up of a program: the application object, font fallbacks, and the
// message loop that starts on the program's first form.
#pragma once

#include "forms/form.h"

#include <QApplication>

namespace forms {

// Fonts the forms ask for by name, and the free fonts that stand in for them.
void installFontFallbacks();
// Application-wide settings every program and window test needs.
void prepareApplication(QApplication& app);
// Disposes of the forms left when the loop ends.
void finishApplication();

template <class First>
int run(int argc, char** argv, const char* name)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(name));
    prepareApplication(app);
    Instance<First>::show();
    const int status = QApplication::exec();
    finishApplication();
    return status;
}

} // namespace forms
