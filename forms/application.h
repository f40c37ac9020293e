// Start-up of a program: the application object, the embedded fonts, and the
// message loop that starts on the program's first form.
#pragma once

#include "forms/form.h"

#include <QApplication>

namespace forms {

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
