// Reads HTTP cache entries from disk as a damaged or foreign file would leave them. The first byte picks
// the mode: even, the rest of the input is the entry file as it is; odd, the rest steers edits of a
// well-formed entry's record (fields of other types, nulls, extremes, missing members) whose body is kept.
// Reading must never throw or crash; an entry that does not read is a miss and is gone from the disk.

#include "FuzzSupport.h"

#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Net/HTTPCacheRules.h"
#include "Foundation/Net/URLCache.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Template {
    std::string directory;
    ns::URLRequest request{*ns::URL::URLWithString("https://app.velbrin.localhost/cache/entry?token=t")};
    std::string entryPath;
    nlohmann::json record;
    std::string body;
};

// A cache folder of its own holding one well-formed entry, whose record and body are kept as the template.
const Template& entryTemplate() {
    static const Template made = [] {
        vlfuzz::setUp();
        Template t;
        std::string pattern = (fs::temp_directory_path() / "velbrin-cache-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::abort();
        }
        t.directory = pattern;
        auto response = std::make_shared<ns::HTTPURLResponse>(
            t.request.url(), 200, "HTTP/1.1",
            ns::HTTPHeaderFields{{"Cache-Control", "max-age=600"},
                                 {"ETag", "\"v1\""},
                                 {"Last-Modified", "Fri, 15 Jan 2027 07:00:00 GMT"},
                                 {"Vary", "Accept-Language"}});
        ns::URLCache(0, 1 << 20, t.directory)
            .storeCachedResponse(std::make_shared<ns::CachedURLResponse>(
                                     response, ns::Data::fromString("{\"serial\": 7}"),
                                     ns::Value::object({{"marked", true}}), ns::URLCacheStorageAllowed, 1800000000.0,
                                     ns::HTTPHeaderFields{{"Accept-Language", "en-US"}}),
                                 t.request);
        for (const auto& file : fs::directory_iterator(t.directory)) {
            t.entryPath = file.path().string();
        }
        std::ifstream in(t.entryPath, std::ios::binary);
        const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto newline = whole.find('\n');
        if (t.entryPath.empty() || newline == std::string::npos) {
            std::abort();
        }
        t.record = nlohmann::json::parse(whole.substr(0, newline));
        t.body = whole.substr(newline + 1);
        // The folder goes when the program ends.
        static const struct Cleanup {
            std::string directory;
            ~Cleanup() {
                std::error_code ignored;
                fs::remove_all(directory, ignored);
            }
        } cleanup{t.directory};
        return t;
    }();
    return made;
}

std::string structuredEntry(const Template& t, vlfuzz::ByteReader& bytes) {
    nlohmann::json record = t.record;
    for (int edits = 1 + bytes.next() % 8; edits > 0 && !bytes.empty(); --edits) {
        (void)vlfuzz::detail::edit(record, bytes);
    }
    std::string body = t.body;
    if (bytes.next() % 4 == 0) {
        body = bytes.text(64);
    }
    // Mostly a length that fits, so that the record's other fields are reached.
    if (bytes.next() % 8 != 0 && record.is_object() && record.contains("bodyLength")) {
        record["bodyLength"] = body.size();
    }
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n" + body;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Template& t = entryTemplate();
    if (size == 0) {
        return 0;
    }
    std::string entry;
    if (data[0] % 2 == 0) {
        entry.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    } else {
        vlfuzz::ByteReader bytes(data + 1, size - 1);
        entry = structuredEntry(t, bytes);
    }
    {
        std::ofstream out(t.entryPath, std::ios::binary | std::ios::trunc);
        out.write(entry.data(), static_cast<std::streamsize>(entry.size()));
    }
    ns::URLCache cache(0, 1 << 20, t.directory);
    const auto cached = cache.cachedResponseForRequest(t.request);
    if (!cached) {
        if (fs::exists(t.entryPath)) {
            std::fprintf(stderr, "an entry that does not read stays on disk\n");
            __builtin_trap();
        }
        return 0;
    }
    const auto& response = *cached->response();
    if (response.statusCode() < 100 || response.statusCode() > 599 ||
        response.url().absoluteString() != t.request.url().absoluteString()) {
        std::fprintf(stderr, "an entry read back with an impossible status or another URL\n");
        __builtin_trap();
    }
    (void)ns::http_cache::isFresh(*cached, ns::Clock::current()->wallTime());
    (void)ns::http_cache::varyMatches(*cached, {{"Accept-Language", "en-US"}});
    ns::URLRequest conditional = t.request;
    (void)ns::http_cache::addValidators(conditional, *cached);
    (void)cached->userInfo().description();
    return 0;
}
