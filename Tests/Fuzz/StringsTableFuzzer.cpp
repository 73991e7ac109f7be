// Parses arbitrary bytes as a strings table. Bad tables are refused, never crash; a table that parses
// reads back the same when written out again, so no entry's key or text is decoded wrongly.

#include "FuzzSupport.h"

#include "VLUtilities/Core/VLStringsBundle.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace {

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto table = VLStringsBundle::parseStringsFile(text);
    if (!table) {
        return 0;
    }
    std::string written;
    for (const auto& [key, value] : *table) {
        written += quoted(key) + " = " + quoted(value) + ";\n";
    }
    const auto reread = VLStringsBundle::parseStringsFile(written);
    if (!reread || *reread != *table) {
        std::fprintf(stderr, "strings table changed when written out again:\n%s\n", written.c_str());
        __builtin_trap();
    }
    return 0;
}
