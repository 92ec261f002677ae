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
    // The old run-time library's text for its error code: 2 "File not found",
    // 3 "Invalid filename", 4 "Too many open files", 5 "File access denied",
    // 100 "Read beyond end of file", 101 "Disk full", 106 "Invalid numeric
    // input", any other "I/O error <code>".
    explicit EInOutError(int code) : EInOutError(code, messageFor(code)) {}
    static std::string messageFor(int code);
    // The error for a failed system call: errno mapped to the old codes
    // (ENOENT 2, ENOTDIR/ENAMETOOLONG 3, EMFILE/ENFILE 4, EACCES/EPERM/EROFS/
    // EISDIR 5, ENOSPC/EDQUOT/EFBIG 101); others keep errno as the code and
    // read "I/O error <errno>".
    static EInOutError fromErrno(int err);
    int errorCode;
};

// Silent abort: leaves a handler without any report.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};

} // namespace qb
