/*
 * Ends the program on a fatal error and converts between numbers and text. toInt16 and toInt32
 * share one rounding step and pass results outside their range to runtimeError, which does not
 * return, so neither hands back a wrapped value.
 */
#include "forms/runtime.h"


#include <cstdio>
#include <cstdlib>

namespace forms {

namespace {

QString messageFor(ErrorCode code)
{
    switch (code) {
    case ErrorCode::Overflow: return QStringLiteral("Overflow");
    case ErrorCode::SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    }
    return QStringLiteral("Unknown error");
}

RuntimeErrorHook g_hook = nullptr;

} // namespace

void setRuntimeErrorHook(RuntimeErrorHook hook) { g_hook = hook; }

void runtimeError(ErrorCode code)
{
    const int number = static_cast<int>(code);
    const QString text = QStringLiteral("Run-time error '%1':\n\n%2").arg(number).arg(messageFor(code));
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fflush(stderr);
    // The hook runs before _Exit, which skips destructors and atexit handlers.
    if (g_hook)
        g_hook(text);
    std::_Exit(number);
}

namespace {
double roundHalfEven(double v)
{
    return std::nearbyint(v);  // the default rounding mode is to nearest, ties to even
}
} // namespace

Int16 toInt16(double v)
{
    const double r = roundHalfEven(v);
    // Tested after rounding: 32767.4 passes as 32767, while 32767.5 becomes 32768 and overflows.
    // The negated form also catches NaN.
    if (!(r >= INT16_MIN && r <= INT16_MAX))
        runtimeError(ErrorCode::Overflow);
    return Int16(static_cast<long long>(r));
}

std::int32_t toInt32(double v)
{
    const double r = roundHalfEven(v);
    if (!(r >= INT32_MIN && r <= INT32_MAX))
        runtimeError(ErrorCode::Overflow);
    return static_cast<std::int32_t>(r);
}

} // namespace forms

namespace forms {

QString numberToText(long long v)
{
    return QString::number(v);
}

double textToNumber(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128)
        ++i;
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128)
            ++i;
    }
    bool ok = false;
    const double v = text.mid(start, i - start).toDouble(&ok);
    return ok ? v : 0.0;
}

} // namespace forms
