#pragma once
// The message of the exception of type E that f throws, so a test can check
// the text the error report would show. Another exception type escapes and
// fails the test.
#include <string>

template <class E, class F>
std::string thrownMessage(F &&f)
{
    try {
        f();
    } catch (const E &e) {
        return e.what();
    }
    return "<nothing thrown>";
}
