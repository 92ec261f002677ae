#pragma once
// The run-time errors of the old platform that the program's rules name.
// Each carries the message text that the error report shows.
#include <stdexcept>
#include <string>

namespace qb {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string &message) : std::runtime_error(message) {}
};

// Checked integer arithmetic that left its range.
class EIntOverflow : public Exception {
public:
    EIntOverflow() : Exception("Integer overflow") {}
};

// An index or value outside its declared range.
class ERangeError : public Exception {
public:
    ERangeError() : Exception("Range check error") {}
};

// Integer division by zero, or a split of a negative time.
class EDivByZero : public Exception {
public:
    EDivByZero() : Exception("Division by zero") {}
};

// Text that is not a number, or a float that does not fit an integer.
class EConvertError : public Exception {
public:
    explicit EConvertError(const std::string &message) : Exception(message) {}
};

// A file that cannot be opened, read or written.
class EInOutError : public Exception {
public:
    EInOutError(int code, const std::string &message) : Exception(message), errorCode(code) {}
    int errorCode;
};

// Silent abort: leaves a handler without any report.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};

} // namespace qb
