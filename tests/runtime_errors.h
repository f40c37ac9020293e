// The run-time errors as the programs report them: the error's number is the
// exit status, and the message names the error. Needs Qt Core only.
#pragma once

#include "forms/runtime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace testerrors {

inline const char* const kBoundsError = "Subscript out of range";  // number 9
inline const char* const kOverflowError = "Overflow";             // number 6
// The whole message of the bound error.
inline const char* const kBoundsMessage = "Run-time error '9'.*Subscript out of range";

// Each error with a way to raise it, for raising it inside a program's handlers.
struct ErrorKind {
    const char* name;
    int code;
    const char* message;
    std::function<void()> raise;
};

inline const ErrorKind kErrors[] = {
    {"bound error", 9, kBoundsMessage,
     [] {
         forms::List<float> list;
         list.redim(90);
         (void)list.at(91);
     }},
    {"16-bit overflow", 6, "Run-time error '6'.*Overflow",
     [] {
         forms::Int16 counter = 32767;
         counter += 1;
     }},
};

// Runs the program up to a handler that raises each error in turn (one fresh
// process for each): the program must end with the error's number and message.
inline void expectEachErrorEndsTheProgram(const std::function<void(const std::function<void()>& raise)>& run)
{
    for (const ErrorKind& e : kErrors) {
        SCOPED_TRACE(e.name);
        EXPECT_EXIT(
            {
                run(e.raise);
                std::exit(0);  // not reached
            },
            ::testing::ExitedWithCode(e.code), e.message);
    }
}

} // namespace testerrors
