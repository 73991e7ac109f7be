#include "Sandbox/SandboxServer.h"

#include "Sandbox/DeadlineServer.h"
#include "Sandbox/RouteHelpers.h"
#include "Sandbox/SampleData.h"
#include "Sandbox/SandboxAuthRoutes.h"
#include "Sandbox/SandboxEventPageRoutes.h"
#include "Sandbox/SandboxImageRoutes.h"
#include "Sandbox/SandboxMapRoutes.h"
#include "Sandbox/SandboxSearchRoutes.h"
#include "Sandbox/SandboxSocialRoutes.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace sandbox {

using nlohmann::json;

namespace {

const char* const kJSON = "application/json";

// Bodies that must reach the client byte for byte (already encoded, truncated) go through a content
// provider with a fixed length, which the server never compresses again.
void sendRaw(httplib::Response& res, std::string body, const std::string& type, std::size_t declaredLength = 0) {
    auto shared = std::make_shared<std::string>(std::move(body));
    const std::size_t length = declaredLength ? declaredLength : shared->size();
    res.set_content_provider(length, type, [shared](std::size_t offset, std::size_t size, httplib::DataSink& sink) {
        if (offset >= shared->size()) {
            return false; // declared more than we have: the connection drops mid-body
        }
        sink.write(shared->data() + offset, std::min(size, shared->size() - offset));
        return true;
    });
}

std::string deflateBytes(const std::string& input, bool gzip) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, gzip ? 31 : 15, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, input.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::string httpDate(std::time_t when) {
    char buffer[64];
    std::tm tm{};
    gmtime_r(&when, &tm);
    std::strftime(buffer, sizeof buffer, "%a, %d %b %Y %H:%M:%S GMT", &tm);
    return buffer;
}

// Error bodies in each shape the client's error object reads.
json errorBody(const std::string& shape, const std::string& code, const std::string& message,
               bool withDetails = false) {
    json entry = {{"code", code}, {"message", message}};
    if (withDetails) {
        entry["parameter"] = "quantity:3";
        entry["data"] = {{"requested", 3}};
    }
    if (shape == "Errors.error") {
        return {{"Errors", {{"error", json::array({entry})}}}};
    }
    if (shape == "Errors.errors") {
        return {{"Errors", {{"errors", json::array({entry})}}}};
    }
    if (shape == "errors.error") {
        return {{"errors", {{"error", json::array({entry})}}}};
    }
    if (shape == "error") {
        return {{"error", {{"code", code}, {"description", message}}}};
    }
    if (shape == "buyerPaysResponse") {
        return {{"buyerPaysResponse", {{"errors", json::array({entry, {{"code", "SECOND"}}})}}}};
    }
    if (shape == "priceAlert") {
        return {{"priceAlert", {{"errors", {{"error", json::array({entry})}}}}}};
    }
    if (shape == "top") {
        return {{"code", code}, {"description", message}, {"data", {{"requested", 3}}}};
    }
    if (shape == "fault") {
        return {{"fault", {{"faultstring", "Gateway timeout"}}}, {"code", code}};
    }
    if (shape == "list") {
        return json::array({entry});
    }
    return {{"errors", json::array({entry})}};
}

// Whether a body that reads as JSON nests arrays and objects deeper than kMaxJSONBodyDepth. Parsing and freeing
// such a value recurses once per level, so a deep enough body would exhaust a handler thread's stack.
bool nestsTooDeeply(const std::string& body) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : body) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJSONBodyDepth) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// The body as JSON, or nullopt after answering 400 with `code` (the body is read only after routing starts, so
// each route that parses one calls this).
std::optional<json> parseJSONBody(const httplib::Request& req, httplib::Response& res, const std::string& code) {
    if (nestsTooDeeply(req.body)) {
        sendJSON(res, errorBody("errors", code, "Body is nested too deeply"), 400);
        return std::nullopt;
    }
    json value = json::parse(req.body, nullptr, false);
    if (value.is_discarded()) {
        sendJSON(res, errorBody("errors", code, "Body is not JSON"), 400);
        return std::nullopt;
    }
    return value;
}

} // namespace

struct SandboxServer::Impl {
    SandboxOptions options;
    SampleData data;
    std::unique_ptr<DeadlineSSLServer> https;
    std::unique_ptr<DeadlineServer> http;
    std::vector<std::thread> threads;
    int httpsPort = 0;
    int httpPort = 0;
    std::string error;
    std::atomic<std::uint64_t> requests{0};
    std::atomic<std::uint64_t> serial{0};
    std::mutex mutex; // guards state and stopping
    std::condition_variable wake;
    bool stopping = false;
    json state = json::object();
    std::mutex logMutex;

    // Waits up to ms milliseconds unless the server stops first.
    void pause(long ms) {
        std::unique_lock lock(mutex);
        wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping; });
    }

    void log(const httplib::Request& req, const httplib::Response& res) {
        if (!options.logRequests) {
            return;
        }
        std::string target = req.path;
        if (!req.params.empty()) {
            target += "?";
            bool firstParam = true;
            for (const auto& [name, value] : req.params) {
                target += (firstParam ? "" : "&") + name + "=" + value;
                firstParam = false;
            }
        }
        std::lock_guard lock(logMutex);
        std::fprintf(stdout, "sandbox: %s %s %s -> %d (%zu bytes)\n", req.remote_addr.c_str(), req.method.c_str(),
                     target.c_str(), res.status, res.body.size());
        std::fflush(stdout);
    }

    void install(httplib::Server& server);
    void installCatalog(httplib::Server& server);
    void installFaults(httplib::Server& server);
    void installCache(httplib::Server& server);
};

void SandboxServer::Impl::installCatalog(httplib::Server& s) {
    const auto eventSearch = [this](const httplib::Request& req, httplib::Response& res) {
        sendJSON(res, data.searchEvents(queryOf(req)));
    };
    s.Get(R"(/search/catalog/events/v3/?)", eventSearch);
    s.Get(R"(/bfn/[^/]+/ios/browse/events/?)", eventSearch);
    s.Get(R"(/bfn/[^/]+/ios/browse/recentlyviewed/events/?)", eventSearch);
    s.Get(R"(/bfn/[^/]+/ios/mytickets/events/?)", eventSearch);
    s.Get(R"(/search/catalog/events/v3/eventGroupings/?)", [this](const httplib::Request& req, httplib::Response& res) {
        json groups = json::array();
        for (auto performer : data.searchPerformers(queryOf(req))["results"]["performers"]) {
            performer["type"] = "performer";
            groups.push_back(performer);
        }
        sendJSON(res, {{"groups", groups}});
    });
    s.Get(R"(/catalog/events/v3/?)", [this](const httplib::Request& req, httplib::Response& res) {
        sendJSON(res, data.catalogEvents(req.get_param_value("ids")));
    });
    s.Get(R"(/catalog/events/v3/([^/]+)/?)", [this](const httplib::Request& req, httplib::Response& res) {
        if (auto event = data.catalogEvent(req.matches[1])) {
            sendJSON(res, *event);
        } else {
            sendJSON(res, errorBody("errors", "RESOURCE_NOT_FOUND", "Event not found"), 404);
        }
    });
    // The pictures are made on demand; registered before the storage folder so the placeholder is one of them.
    installMapRoutes(s, options.storageDir);
    installImageRoutes(s);
    // Cloud storage: the objects of the storage folder by their path ("shared/seatmap/401-1401.json.gz").
    s.Get(R"(/storage/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string child = req.matches[1];
        // Only plain relative paths: no way out of the storage folder.
        const std::filesystem::path relative(child);
        bool safe = !relative.is_absolute() && !options.storageDir.empty();
        for (const auto& part : relative) {
            safe = safe && part != ".." && part != "." && !part.empty();
        }
        std::ifstream in(std::filesystem::path(options.storageDir) / relative, std::ios::binary);
        if (!safe || !in) {
            sendJSON(res, errorBody("error", "404", "No such object"), 404);
            return;
        }
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        sendRaw(res, std::move(bytes), "application/octet-stream");
    });
    s.Get(R"(/catalog/venues/v3/venueconfigurations/?)", [this](const httplib::Request& req, httplib::Response& res) {
        sendJSON(res, data.venueConfigurations(queryOf(req)));
    });
    s.Get(R"(/catalog/venues/v3/([^/]+)/?)", [this](const httplib::Request& req, httplib::Response& res) {
        if (auto venue = data.venue(req.matches[1])) {
            sendJSON(res, *venue);
        } else {
            sendJSON(res, errorBody("errors", "RESOURCE_NOT_FOUND", "Venue not found"), 404);
        }
    });
    const auto venueSearch = [this](const httplib::Request& req, httplib::Response& res) {
        sendJSON(res, data.searchVenues(queryOf(req)));
    };
    s.Get(R"(/search/catalog/venues/v3/?)", venueSearch);
    s.Get(R"(/bfn/[^/]+/ios/browse/venues/?)", venueSearch);
    s.Get(R"(/catalog/performers/v3/([^/]+)/?)", [this](const httplib::Request& req, httplib::Response& res) {
        if (auto performer = data.performer(req.matches[1])) {
            sendJSON(res, *performer);
        } else {
            sendJSON(res, errorBody("errors", "RESOURCE_NOT_FOUND", "Performer not found"), 404);
        }
    });
    s.Get(R"(/bfn/[^/]+/ios/browse/details/getBrowseCatalogPerformers/?)",
          [this](const httplib::Request& req, httplib::Response& res) {
              // A batch naming this id fails, for the client's all-or-nothing join tests.
              if (req.get_param_value("id").find("sandbox-fault") != std::string::npos) {
                  sendJSON(res, errorBody("errors", "SERVICE_UNAVAILABLE", "Performers are unavailable"), 503);
                  return;
              }
              sendJSON(res, data.searchPerformers(queryOf(req)));
          });
    s.Get(R"(/search/suggest/v3/?)",
          [this](const httplib::Request& req, httplib::Response& res) { sendJSON(res, data.suggest(queryOf(req))); });
    s.Get(R"(/search/locations/v3/?)", [this](const httplib::Request& req, httplib::Response& res) {
        sendJSON(res, data.searchLocations(queryOf(req)));
    });
    s.Get(R"(/inventory/listings/v2/([^/]+)/?)", [this](const httplib::Request& req, httplib::Response& res) {
        if (auto listing = data.inventoryListing(req.matches[1])) {
            sendJSON(res, *listing);
        } else {
            sendJSON(res, errorBody("errors", "TICKET_NOT_FOUND", "Listing not found"), 404);
        }
    });
    // Counts batches and events and keeps the last body. `PUT /sandbox/state/tracking {"failNext": n}` resets
    // the counts and makes the next n batches fail with 503.
    s.Post(R"(/tracking/events/v1/?)", [this](const httplib::Request& req, httplib::Response& res) {
        const auto parsed = parseJSONBody(req, res, "INVALID_INPUT");
        if (!parsed) {
            return;
        }
        const json& body = *parsed;
        bool fail = false;
        {
            std::lock_guard lock(mutex);
            json& tracking = state["tracking"];
            if (!tracking.is_object()) {
                tracking = json::object();
            }
            const int failNext = tracking.value("failNext", 0);
            if (failNext > 0) {
                fail = true;
                tracking["failNext"] = failNext - 1;
                tracking["failed"] = tracking.value("failed", 0) + 1;
            } else {
                const json events = body.is_object() ? body.value("events", json::array()) : json::array();
                tracking["batches"] = tracking.value("batches", 0) + 1;
                tracking["events"] = tracking.value("events", 0) + events.size();
                tracking["last"] = body;
                tracking["lastAuthorized"] = req.has_header("Authorization");
            }
        }
        if (fail) {
            sendJSON(res, errorBody("errors", "SERVICE_UNAVAILABLE", "Tracking is unavailable"), 503);
        } else {
            sendJSON(res, json::object());
        }
    });
}

void SandboxServer::Impl::installFaults(httplib::Server& s) {
    s.Get(R"(/sandbox/fault/delay)", [this](const httplib::Request& req, httplib::Response& res) {
        const long ms = req.has_param("ms") ? std::stol(req.get_param_value("ms")) : 1000;
        pause(ms);
        sendJSON(res, {{"delayed", ms}});
    });
    s.Get(R"(/sandbox/fault/drop)", [](const httplib::Request&, httplib::Response& res) {
        std::string half(2048, ' ');
        half.replace(0, 12, "{\"partial\":\"");
        sendRaw(res, std::move(half), kJSON, 8192);
    });
    s.Get(R"(/sandbox/fault/garbage)", [](const httplib::Request&, httplib::Response& res) {
        sendRaw(res, std::string("\x7f\x00{\"not json", 11) + std::string(64, '\xfe'), kJSON);
    });
    s.Get(R"(/sandbox/fault/truncated-gzip)", [](const httplib::Request&, httplib::Response& res) {
        json body = json::array();
        for (int i = 0; i < 200; ++i) {
            body.push_back({{"row", i}, {"text", "truncated gzip answer"}});
        }
        std::string gz = deflateBytes(body.dump(), true);
        gz.resize(gz.size() / 2);
        res.set_header("Content-Encoding", "gzip");
        sendRaw(res, std::move(gz), kJSON);
    });
    s.Get(R"(/sandbox/fault/large)", [](const httplib::Request& req, httplib::Response& res) {
        const std::size_t mb = req.has_param("mb") ? std::stoul(req.get_param_value("mb")) : 32;
        const std::size_t length = mb * 1024 * 1024;
        res.set_content_provider(length, "application/octet-stream",
                                 [length](std::size_t offset, std::size_t size, httplib::DataSink& sink) {
                                     static const std::string block(64 * 1024, 'x');
                                     sink.write(block.data(), std::min({size, block.size(), length - offset}));
                                     return true;
                                 });
    });
    s.Get(R"(/sandbox/fault/status/(\d{3}))", [](const httplib::Request& req, httplib::Response& res) {
        const int status = std::stoi(req.matches[1]);
        const std::string shape = req.has_param("shape") ? req.get_param_value("shape") : "errors";
        const std::string code = req.has_param("code") ? req.get_param_value("code") : "INVALID_INPUT";
        if (shape == "text") {
            res.status = status;
            res.set_content("plain failure", "text/plain");
            return;
        }
        sendJSON(res, errorBody(shape, code, "Sandbox failure " + std::to_string(status), true), status);
    });
    for (const char* kind : {"gzip", "deflate"}) {
        const bool gzip = std::string(kind) == "gzip";
        s.Get(std::string("/sandbox/encoding/") + kind, [gzip](const httplib::Request&, httplib::Response& res) {
            const json body = {{"encoding", gzip ? "gzip" : "deflate"}, {"text", std::string(4096, 'z')}};
            res.set_header("Content-Encoding", gzip ? "gzip" : "deflate");
            sendRaw(res, deflateBytes(body.dump(), gzip), kJSON);
        });
    }
    s.Get(R"(/sandbox/redirect)", [](const httplib::Request& req, httplib::Response& res) {
        const int status = req.has_param("status") ? std::stoi(req.get_param_value("status")) : 302;
        res.set_redirect(req.has_param("to") ? req.get_param_value("to") : "/sandbox/echo", status);
    });
    const auto echo = [](const httplib::Request& req, httplib::Response& res) {
        json headers = json::object();
        for (const auto& [name, value] : req.headers) {
            std::string key = name;
            std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
            headers[key] = value;
        }
        json query = json::object();
        for (const auto& [name, value] : req.params) {
            query[name] = value;
        }
        // The server reads multipart bodies into parts; echo them in order of name.
        json parts = json::array();
        for (const auto& [name, file] : req.files) {
            parts.push_back({{"name", file.name},
                             {"filename", file.filename},
                             {"contentType", file.content_type},
                             {"content", file.content}});
        }
        sendJSON(res, {{"method", req.method},
                       {"parts", parts},
                       {"path", req.path},
                       {"target", req.target},
                       {"query", query},
                       {"headers", headers},
                       {"body", req.body},
                       {"bodyLength", req.body.size()}});
    };
    s.Get("/sandbox/echo", echo);
    s.Post("/sandbox/echo", echo);
    s.Put("/sandbox/echo", echo);
    s.Delete("/sandbox/echo", echo);
    s.Patch("/sandbox/echo", echo);
    s.Get(R"(/sandbox/bytes)", [](const httplib::Request& req, httplib::Response& res) {
        std::size_t size = 16;
        if (req.has_param("size")) {
            const std::string text = req.get_param_value("size");
            const bool digits =
                !text.empty() && text.size() <= 10 && text.find_first_not_of("0123456789") == std::string::npos;
            if (!digits || std::stoull(text) > kMaxSandboxBytes) {
                sendJSON(res,
                         errorBody("errors", "INVALID_INPUT",
                                   "size must be a whole number up to " + std::to_string(kMaxSandboxBytes)),
                         400);
                return;
            }
            size = std::stoull(text);
        }
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) {
            bytes[i] = static_cast<char>(i & 0xff);
        }
        sendRaw(res, std::move(bytes),
                req.has_param("type") ? req.get_param_value("type") : "application/octet-stream");
    });
    // A 2x3 red PNG, for image loading.
    s.Get(R"(/sandbox/image(\.png)?)", [this](const httplib::Request& req, httplib::Response& res) {
        static const std::string png = [] {
            static const unsigned char bytes[] = {
                0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
                0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x08, 0x02, 0x00, 0x00, 0x00, 0x36,
                0x88, 0x49, 0xd6, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
                0xcf, 0xc0, 0x00, 0x44, 0x0c, 0x28, 0x14, 0x00, 0x44, 0xd0, 0x05, 0xfb, 0xa4, 0xcf, 0xde,
                0x80, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
            return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
        }();
        if (req.has_param("delay")) {
            pause(std::stol(req.get_param_value("delay")));
        }
        sendRaw(res, png, req.has_param("type") ? req.get_param_value("type") : "image/png");
    });
    s.Get(R"(/sandbox/state/([A-Za-z0-9_.-]+))", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex);
        sendJSON(res, state.value(std::string(req.matches[1]), json::object()));
    });
    s.Put(R"(/sandbox/state/([A-Za-z0-9_.-]+))", [this](const httplib::Request& req, httplib::Response& res) {
        const auto value = parseJSONBody(req, res, "NOT_JSON_VALUE");
        if (!value) {
            return;
        }
        std::lock_guard lock(mutex);
        state[std::string(req.matches[1])] = *value;
        sendJSON(res, *value);
    });
}

void SandboxServer::Impl::installCache(httplib::Server& s) {
    s.Get(R"(/sandbox/cache/max-age/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
        res.set_header("Cache-Control", "max-age=" + std::string(req.matches[1]));
        sendJSON(res, {{"serial", ++serial}});
    });
    // Fresh for ten minutes, but only for requests with the same Accept-Language ("*" with ?any=1).
    s.Get(R"(/sandbox/cache/vary)", [this](const httplib::Request& req, httplib::Response& res) {
        res.set_header("Cache-Control", "max-age=600");
        res.set_header("Vary", req.has_param("any") ? "*" : "Accept-Language");
        sendJSON(res, {{"serial", ++serial}, {"language", req.get_header_value("Accept-Language")}});
    });
    s.Get(R"(/sandbox/cache/no-store)", [this](const httplib::Request&, httplib::Response& res) {
        res.set_header("Cache-Control", "no-store");
        sendJSON(res, {{"serial", ++serial}});
    });
    s.Get(R"(/sandbox/cache/expires)", [this](const httplib::Request&, httplib::Response& res) {
        res.set_header("Cache-Control", "public");
        res.set_header("Expires", httpDate(std::time(nullptr) + 3600));
        sendJSON(res, {{"serial", ++serial}});
    });
    s.Get(R"(/sandbox/cache/etag)", [this](const httplib::Request& req, httplib::Response& res) {
        res.set_header("Cache-Control", "no-cache");
        res.set_header("ETag", "\"sandbox-v1\"");
        if (req.get_header_value("If-None-Match") == "\"sandbox-v1\"") {
            res.status = 304;
            return;
        }
        sendJSON(res, {{"serial", ++serial}});
    });
    s.Get(R"(/sandbox/cache/last-modified)", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string modified = "Mon, 04 Jan 2027 10:00:00 GMT";
        res.set_header("Cache-Control", "no-cache");
        res.set_header("Last-Modified", modified);
        if (req.get_header_value("If-Modified-Since") == modified) {
            res.status = 304;
            return;
        }
        sendJSON(res, {{"serial", ++serial}});
    });
}

void SandboxServer::Impl::install(httplib::Server& s) {
    s.new_task_queue = [threads = static_cast<std::size_t>(std::max(1, options.threads))] {
        return new httplib::ThreadPool(threads);
    };
    s.set_keep_alive_timeout(2);
    s.set_keep_alive_max_count(1000);
    s.set_tcp_nodelay(true); // small answers would otherwise wait for delayed acknowledgements
    s.set_payload_max_length(64 * 1024 * 1024);
    // Every answer passes the client's Hawk check and stays out of its HTTP cache, except the cache routes
    // which set their own Cache-Control.
    s.set_pre_routing_handler([this](const httplib::Request&, httplib::Response& res) {
        ++requests;
        res.set_header("x-hawk-bypass", "true");
        return httplib::Server::HandlerResponse::Unhandled;
    });
    s.set_post_routing_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.has_header("Cache-Control")) {
            res.set_header("Cache-Control", "no-store");
        }
    });
    s.set_error_handler([](const httplib::Request& req, httplib::Response& res) {
        if (res.status == 404 && res.body.empty()) {
            sendJSON(res, errorBody("errors", "RESOURCE_NOT_FOUND", "No sandbox route for " + req.path), 404);
        }
        if (!res.has_header("Cache-Control")) {
            res.set_header("Cache-Control", "no-store");
        }
    });
    s.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        sendJSON(res, errorBody("errors", "RUNTIME_ERROR", "Sandbox handler failed"), 500);
    });
    s.set_logger([this](const httplib::Request& req, const httplib::Response& res) { log(req, res); });
    installSearchRoutes(s, data, options.dataDir); // before the catalogue's listings and blended routes
    installEventPageRoutes(s);
    installSocialRoutes(s);
    installCatalog(s);
    installFaults(s);
    installCache(s);
    installAuthRoutes(s, &s == https.get());
    // Static answers last, so that computed routes win.
    const auto staticRoute = [this](const httplib::Request& req, httplib::Response& res) {
        if (auto body = data.staticAnswer(req.method, req.path)) {
            sendJSON(res, *body);
        } else {
            sendJSON(res, errorBody("errors", "RESOURCE_NOT_FOUND", "No sandbox route for " + req.path), 404);
        }
    };
    s.Get(".*", staticRoute);
    s.Post(".*", staticRoute);
    s.Put(".*", staticRoute);
    s.Delete(".*", staticRoute);
}

SandboxServer::SandboxServer(SandboxOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    if (impl_->options.dataDir.empty()) {
        impl_->options.dataDir = defaultDataDir();
    }
    if (impl_->options.caDir.empty()) {
        impl_->options.caDir = defaultCADir();
    }
    if (impl_->options.storageDir.empty()) {
        impl_->options.storageDir = defaultStorageDir();
    }
}

SandboxServer::~SandboxServer() {
    stop();
}

bool SandboxServer::start() {
    Impl& d = *impl_;
    if (!d.data.load(d.options.dataDir, d.error)) {
        return false;
    }
    d.data.attachSeatMaps(d.options.storageDir);
    d.data.addSyntheticEvents(d.options.syntheticEvents);
    const auto bind = [&](httplib::Server& server, int wanted, int& bound) {
        if (wanted == 0) {
            bound = server.bind_to_any_port(d.options.host);
            return bound > 0;
        }
        bound = wanted;
        return server.bind_to_port(d.options.host.c_str(), wanted);
    };
    if (d.options.https) {
        const auto cert = std::filesystem::path(d.options.caDir) / "server.pem";
        const auto key = std::filesystem::path(d.options.caDir) / "server.key";
        d.https = std::make_unique<DeadlineSSLServer>(cert.c_str(), key.c_str());
        if (!d.https->is_valid()) {
            d.error = "cannot load the server certificate from " + d.options.caDir + " (run scripts/make-test-ca)";
            return false;
        }
        d.install(*d.https);
        if (!bind(*d.https, d.options.httpsPort, d.httpsPort)) {
            d.error = "cannot listen on https port " + std::to_string(d.options.httpsPort);
            return false;
        }
    }
    d.http = std::make_unique<DeadlineServer>();
    d.install(*d.http);
    if (!bind(*d.http, d.options.httpPort, d.httpPort)) {
        d.error = "cannot listen on http port " + std::to_string(d.options.httpPort);
        return false;
    }
    const auto deadline = std::chrono::milliseconds(static_cast<long>(d.options.headerDeadlineSeconds * 1000));
    if (d.https) {
        d.https->setHeaderDeadline(deadline);
    }
    d.http->setHeaderDeadline(deadline);
    for (httplib::Server* server :
         {static_cast<httplib::Server*>(d.https.get()), static_cast<httplib::Server*>(d.http.get())}) {
        if (server) {
            d.threads.emplace_back([server] { server->listen_after_bind(); });
        }
    }
    return true;
}

void SandboxServer::stop() {
    Impl& d = *impl_;
    {
        std::lock_guard lock(d.mutex);
        d.stopping = true;
    }
    d.wake.notify_all();
    for (httplib::Server* server :
         {static_cast<httplib::Server*>(d.https.get()), static_cast<httplib::Server*>(d.http.get())}) {
        if (server) {
            server->stop();
        }
    }
    for (auto& thread : d.threads) {
        thread.join();
    }
    d.threads.clear();
}

int SandboxServer::httpsPort() const {
    return impl_->httpsPort;
}
int SandboxServer::httpPort() const {
    return impl_->httpPort;
}
const std::string& SandboxServer::host() const {
    return impl_->options.host;
}
std::string SandboxServer::httpsBaseURL() const {
    return "https://localhost:" + std::to_string(impl_->httpsPort);
}
std::string SandboxServer::httpBaseURL() const {
    return "http://" + impl_->options.host + ":" + std::to_string(impl_->httpPort);
}
const std::string& SandboxServer::lastError() const {
    return impl_->error;
}
std::uint64_t SandboxServer::requestCount() const {
    return impl_->requests.load();
}

std::string SandboxServer::defaultStorageDir() {
#ifdef VL_SANDBOX_DEFAULT_STORAGE_DIR
    return VL_SANDBOX_DEFAULT_STORAGE_DIR;
#else
    return {};
#endif
}

std::string SandboxServer::testAuthorityProblem(const std::string& caDir) {
    std::vector<std::string> missing;
    for (const char* name : {"ca.pem", "server.pem", "server.key"}) {
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(std::filesystem::path(caDir) / name, ignored)) {
            missing.emplace_back(name);
        }
    }
    if (missing.empty()) {
        return {};
    }
    std::string list;
    for (const auto& name : missing) {
        list += (list.empty() ? "" : ", ") + name;
    }
    return "the sandbox's test authority is missing in " + caDir + " (no " + list +
           "): run scripts/setup, or point VELBRIN_CA_DIR at the folder it made";
}

SandboxServer& SandboxServer::sharedForTesting() {
    // Started on first use; a failed start is tried again by the next caller, so one missing file fails
    // the tests that need the sandbox and leaves the others running.
    static std::mutex mutex;
    static std::unique_ptr<SandboxServer> server;
    std::lock_guard lock(mutex);
    if (server) {
        return *server;
    }
    SandboxOptions options;
    options.httpsPort = 0;
    options.httpPort = 0;
    options.logRequests = std::getenv("VELBRIN_SANDBOX_LOG") != nullptr;
    options.caDir = defaultCADir();
    if (auto problem = testAuthorityProblem(options.caDir); !problem.empty()) {
        throw std::runtime_error(problem);
    }
    auto started = std::make_unique<SandboxServer>(std::move(options));
    if (!started->start()) {
        throw std::runtime_error("sandbox: " + started->lastError());
    }
    server = std::move(started);
    return *server;
}

std::string SandboxServer::defaultDataDir() {
    if (const char* root = std::getenv("VELBRIN_SANDBOX_DATA")) {
        return root;
    }
    return VL_SANDBOX_DEFAULT_DATA_DIR;
}

std::string SandboxServer::defaultCADir() {
    if (const char* dir = std::getenv("VELBRIN_CA_DIR"); dir && *dir) {
        return dir;
    }
    return VL_SANDBOX_DEFAULT_CA_DIR;
}

} // namespace sandbox
