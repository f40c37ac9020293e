// Start-up of a program: the application object, the embedded fonts, and the
// message loop that starts on the program's first form.
#pragma once

#include "forms/form.h"

#include <QApplication>

#include <string>

namespace forms {

// What Qt is handed for a command line: the program's name alone, so that
// Qt's own options (-reverse, -platform, ...) do not act. Outlives the
// application object that keeps a reference to its count.
class QtArguments {
public:
    QtArguments(int argc, char** argv, const char* name);
    QtArguments(const QtArguments&) = delete;
    QtArguments& operator=(const QtArguments&) = delete;

    int& argc() { return count_; }
    char** argv() { return values_; }

private:
    std::string program_;
    int count_ = 1;
    char* values_[2];
};

// Whether Qt will load the xcb platform, given QT_QPA_PLATFORM (null when unset).
bool usesXcbPlatform(const char* qpaPlatform);
// The line said when no X display can be opened; display is DISPLAY (null when unset).
std::string noDisplayMessage(const char* name, const char* display);
// On the xcb platform, whether the X display can be opened; says why not on stderr.
bool displayAvailable(const char* name);

// Application-wide settings every program and window test needs.
void prepareApplication(QApplication& app);
// Disposes of the forms left when the loop ends.
void finishApplication();

template <class First>
int run(int argc, char** argv, const char* name)
{
    QtArguments arguments(argc, argv, name);
    if (!displayAvailable(name))
        return 1;
    QApplication app(arguments.argc(), arguments.argv());
    QApplication::setApplicationName(QString::fromLatin1(name));
    prepareApplication(app);
    Instance<First>::show();
    const int status = QApplication::exec();
    finishApplication();
    return status;
}

} // namespace forms
