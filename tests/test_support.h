// Small helpers shared by the window tests.
#pragma once

#include "forms/form.h"

#include <QApplication>

#include <cstdint>
#include <cstdlib>

namespace testsupport {

// A whole number from the environment, or the fallback when it is unset.
inline std::uint64_t envNumber(const char* name, std::uint64_t fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 0) : fallback;
}

// How many of the program's windows are visible.
inline int visibleForms()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<forms::Form*>(w) && w->isVisible())
            ++n;
    return n;
}

} // namespace testsupport
