/*
 * Maps numeric codes to the code and text an EInOutError carries: fromErrno reduces a system errno
 * to one of a few library codes, whose wording the one-argument constructor takes from messageFor.
 */
#include "platform/core/errors.h"

#include <cerrno>

namespace qb {

std::string EInOutError::messageFor(int code)
{
    switch (code) {
    case 2: return "File not found";
    case 3: return "Invalid filename";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    case 100: return "Read beyond end of file";
    case 101: return "Disk full";
    case 106: return "Invalid numeric input";
    default: return "I/O error " + std::to_string(code);
    }
}

EInOutError EInOutError::fromErrno(int err)
{
    switch (err) {
    case ENOENT:
        return EInOutError(2);
    case ENOTDIR:
    case ENAMETOOLONG:
        return EInOutError(3);
    case EMFILE:
    case ENFILE:
        return EInOutError(4);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return EInOutError(5);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return EInOutError(101);
    default:
        // Passing the text directly bypasses messageFor: EIO is 5 on Linux and would otherwise
        // read "File access denied".
        return EInOutError(err, "I/O error " + std::to_string(err));
    }
}

} // namespace qb
