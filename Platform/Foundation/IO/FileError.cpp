#include "Foundation/IO/FileError.h"

#include "Foundation/Core/Error.h"

#include <cerrno>
#include <cstring>

namespace ns {

ErrorPtr FileError::make(long code, int posixError, const std::string& path) {
    Error::UserObjects objects;
    if (posixError != 0) {
        objects[NSUnderlyingErrorKey] = Error::make(
            NSPOSIXErrorDomain, posixError, Value::object({{NSLocalizedDescriptionKey, std::strerror(posixError)}}));
    }
    return Error::make(NSCocoaErrorDomain, code, Value::object({{"NSFilePath", path}}), std::move(objects));
}

void FileError::report(ErrorPtr* error, bool writing, int posixError, const std::string& path) {
    if (!error) {
        return;
    }
    long code = writing ? WriteUnknown : ReadUnknown;
    if (posixError == ENOENT) {
        code = writing ? NoSuchFile : ReadNoSuchFile;
    } else if (writing && posixError == EEXIST) {
        code = WriteFileExists;
    } else if (writing && posixError == ENOSPC) {
        code = WriteOutOfSpace;
    }
    *error = make(code, posixError, path);
}

} // namespace ns
