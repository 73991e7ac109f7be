#include "Foundation/Core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace ns {

void assertionFailed(const std::string& message, const char* file, int line, const char* function) {
    throw AssertionFailure(message);
}

void fatalError(const std::string& message, const char* file, int line, const char* function) {
    std::fprintf(stderr, "Fatal error: %s (%s:%d %s)\n", message.c_str(), file, line, function);
    std::fflush(stderr);
    std::abort();
}

} // namespace ns
