#pragma once
// Errors of file operations: the Cocoa-domain code the platform reports, the path, and the POSIX
// error underneath.

#include <memory>
#include <string>

namespace ns {

class Error;
using ErrorPtr = std::shared_ptr<const Error>;

class FileError {
public:
    static constexpr long NoSuchFile = 4;
    static constexpr long ReadUnknown = 256;
    static constexpr long ReadNoSuchFile = 260;
    static constexpr long WriteUnknown = 512;
    static constexpr long WriteFileExists = 516;
    static constexpr long WriteOutOfSpace = 640;

    // Sets *error (when error is not null) to a Cocoa-domain error for `path`; picks the "no such
    // file" and "exists" codes from the POSIX error when reading or writing.
    static void report(ErrorPtr* error, bool writing, int posixError, const std::string& path);
    [[nodiscard]] static ErrorPtr make(long code, int posixError, const std::string& path);
};

} // namespace ns
