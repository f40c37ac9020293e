// Run-time checks of the forms layer: lists indexed from 1 with bounds checks,
// 16-bit signed counters with overflow checks, and the fatal run-time error.
#pragma once

#include <QString>

#include <cmath>
#include <cstdint>
#include <vector>

namespace forms {

enum class ErrorCode { Overflow = 6, SubscriptOutOfRange = 9 };

// Writes the run time's message to standard error, hands it to the error
// hook, then ends the program with the error's code as exit status.
[[noreturn]] void runtimeError(ErrorCode code);

// What else a run-time error does before the program ends (the windows show
// their message box); none by default.
using RuntimeErrorHook = void (*)(const QString& message);
void setRuntimeErrorHook(RuntimeErrorHook hook);

// A 16-bit signed integer whose arithmetic raises the overflow error.
class Int16 {
public:
    constexpr Int16() = default;
    Int16(long long v) : value_(check(v)) {}  // NOLINT: implicit like the counters it models
    operator int() const { return value_; }   // NOLINT
    Int16& operator+=(int d) { value_ = check(static_cast<long long>(value_) + d); return *this; }
    Int16& operator-=(int d) { value_ = check(static_cast<long long>(value_) - d); return *this; }
    friend Int16 operator+(Int16 a, int d) { return a += d; }
    friend Int16 operator-(Int16 a, int d) { return a -= d; }

private:
    static std::int16_t check(long long v)
    {
        if (v < INT16_MIN || v > INT16_MAX)
            runtimeError(ErrorCode::Overflow);
        return static_cast<std::int16_t>(v);
    }
    std::int16_t value_ = 0;
};

// Converts a stored whole number (or any value) to a 16- or 32-bit integer,
// rounding half to even; out of range raises the overflow error.
Int16 toInt16(double v);
std::int32_t toInt32(double v);

// A one-dimensional list whose positions run from 1 to upperBound().
// An unallocated list has no storage; every access is bounds-checked.
template <class T>
class List {
public:
    // Makes the list anew with the positions 1 to upper, discarding the contents.
    void redim(int upper)
    {
        if (upper < 0)
            runtimeError(ErrorCode::SubscriptOutOfRange);
        items_.assign(static_cast<std::size_t>(upper), T{});
        allocated_ = true;
    }
    // Resizes to the positions 1 to upper, keeping the contents of those kept.
    void redimPreserve(int upper)
    {
        if (upper < 0)
            runtimeError(ErrorCode::SubscriptOutOfRange);
        items_.resize(static_cast<std::size_t>(upper));
        allocated_ = true;
    }
    T& at(long long k) { return items_[index(k)]; }
    const T& at(long long k) const { return items_[index(k)]; }
    int upperBound() const { return static_cast<int>(items_.size()); }
    bool allocated() const { return allocated_; }

private:
    std::size_t index(long long k) const
    {
        if (!allocated_ || k < 1 || k > static_cast<long long>(items_.size()))
            runtimeError(ErrorCode::SubscriptOutOfRange);
        return static_cast<std::size_t>(k - 1);
    }
    std::vector<T> items_;
    bool allocated_ = false;
};

} // namespace forms

namespace forms {
// A whole number as text: its digits, a minus sign when negative, no blank.
QString numberToText(long long v);
// The leading number of a text, as the run time reads it: blanks skipped,
// digits with an optional sign and decimal point; no number gives 0.
double textToNumber(const QString& text);
} // namespace forms
