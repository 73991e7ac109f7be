// Paging through 10,000 events of the sandbox (run as a child with synthetic events) in pages of the
// production size (30), with a nearby search around the whole world so that the country limit drops the
// Madrid events of every page and paging goes on to the end. The pages are fetched once over https before
// timing; then ".../ours" runs an event data controller through all 334 pages, its request hook answering
// each page from those bytes on the spot (what the controller does beyond the network: the JSON parse on
// arrival, the event list, the country filter, the merge, the delegate's call and the paging questions),
// and ".../baseline" parses the same bytes with a simdjson DOM parser, reused as the client's per-thread
// parser is. ".../lists" is the part of ours that is the answer itself (each page parsed and read into its
// event list, no controller). All run warm (a first untimed pass); compare time per page.

#include "VLSearch/Search/DataControllers/VLEventDataController.h"
#include "VLSearch/Search/Models/VLEventList.h"
#include "VLSearch/VLSearchLibrary.h"

#include "VLLocation/Managers/VLLocationManager.h"

#include "VLCore/Search/VLEventSearchQuery.h"

#include "VLUtilities/Core/VLLogger.h"

#include "Foundation/Dispatch/Semaphore.h"
#include "Foundation/IO/UserDefaults.h"
#include "Foundation/Net/URLSession.h"
#include "SandboxChild.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr long kEvents = 10000;
constexpr long kPageSize = 30;
constexpr long kPages = (kEvents + kPageSize - 1) / kPageSize;

[[noreturn]] void failed(const std::string& what) {
    std::fprintf(stderr, "vlsearch_paging_bench: %s\n", what.c_str());
    std::exit(1);
}

sandbox::SandboxProcess& sandboxWithEvents() {
    static sandbox::SandboxProcess process;
    static const bool started = [] {
        if (!process.start({"--quiet", "--synthetic-events", std::to_string(kEvents - 40)})) {
            failed("the sandbox server did not start:\n" + process.output());
        }
        return true;
    }();
    (void)started;
    return process;
}

// The query of the benchmark's screen: the default event rules around a point with a radius that holds
// the whole world, so the search is a nearby one and is paged to its end.
std::shared_ptr<VLSearchQuery> worldQuery() {
    ns::Value rules = VLEventDataController::defaultSearchQueryRulesWithoutLocation();
    rules.set("rows", ns::Value(kPageSize));
    rules.set("point", ns::Value("41.878,-87.630"));
    rules.set("radius", ns::Value(21000));
    rules.set("units", ns::Value("km"));
    return VLEventSearchQuery::initWithRules(rules);
}

void setUpOnce() {
    static const bool done = [] {
        const auto home = std::filesystem::temp_directory_path() / "velbrin-vlsearch-bench";
        std::filesystem::create_directories(home);
        setenv("VELBRIN_HOME", home.c_str(), 1);
        VLLogger::sharedInstance()->setWritesToStandardError(false);
        // The controller's info lines (three a page) would time the log files, not the paging.
        ns::UserDefaults::standardUserDefaults()->setBool(true, VLLoggerInfoOffKey);
        VLSearch::registerLibraryHooks();
        ns::URLSessionConfiguration::setProcessDefaultExtraTrustedCAFile(std::string(VL_TEST_CA_FILE));
        ns::URLSessionConfiguration::setProcessDefaultConnectTo(
            {{"*.velbrin.localhost", 443, "127.0.0.1", sandboxWithEvents().httpsPort()}});
        // A chosen place, so the controller treats the query as a nearby search.
        auto place = VLLocationModel::initWithDictionary(ns::Value::object(
            {{"city", ns::Value("Chicago")}, {"latitude", ns::Value(41.8781)}, {"longitude", ns::Value(-87.6298)}}));
        place->setSelectedRadiusInMeters(21000000);
        VLLocationManager::setChosenLocation(place);
        return true;
    }();
    (void)done;
}

// Every page's bytes as the sandbox answers them, by start offset.
const std::map<long, std::string>& pages() {
    static const std::map<long, std::string> all = [] {
        setUpOnce();
        std::map<long, std::string> out;
        auto session =
            ns::URLSession::sessionWithConfiguration(ns::URLSessionConfiguration::defaultSessionConfiguration());
        const auto query = worldQuery();
        for (long start = 0; start < kEvents; start += kPageSize) {
            query->setQueryString(std::to_string(start), "start");
            const auto url = ns::URL::URLWithString("https://app.velbrin.localhost/search/catalog/events/v3/?" +
                                                    query->encodedQueryString());
            ns::Semaphore done;
            std::string body;
            session
                ->dataTaskWithURL(*url,
                                  [&](const std::optional<ns::Data>& data, const ns::HTTPURLResponsePtr& response,
                                      const ns::ErrorPtr& error) {
                                      if (!error && data && response && response->statusCode() == 200) {
                                          body.assign(reinterpret_cast<const char*>(data->bytes()), data->length());
                                      }
                                      done.signal();
                                  })
                ->resume();
            done.wait();
            if (body.empty()) {
                failed("page at " + std::to_string(start) + " did not arrive");
            }
            out.emplace(start, std::move(body));
        }
        return out;
    }();
    return all;
}

// The event data controller with its request answered from the recorded page of the query's offset, at
// once (the parse on arrival included, as the request layer parses before handing the answer on).
class RecordedEventDataController : public VLEventDataController {
public:
    void requestWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query, ResponseSuccess success,
                                Failure failure) override {
        const long start = std::stol(query->queryStringForParameter("start").value_or("0"));
        const auto page = pages().find(start);
        if (page == pages().end()) {
            failure(nullptr);
            return;
        }
        const auto body = ns::Value::parseJSON(page->second);
        success(VLEventList::initWithDictionary(body ? *body : ns::Value()));
    }
};

class CountingDelegate : public VLBaseDataControllerDelegate {
public:
    void didLoadData(const Items& data, const VLNetworkErrorPtr&) override {
        ++pages;
        held = data.size();
    }
    long pages = 0;
    std::size_t held = 0;
};

// One run from page one to the end; returns the pages it took.
long pageThrough() {
    auto delegate = std::make_shared<CountingDelegate>();
    auto controller =
        VLBaseDataController::dataControllerWithDelegate<RecordedEventDataController>(delegate, worldQuery());
    controller->reloadData();
    while (controller->canLoadMore()) {
        controller->loadMore();
    }
    if (!controller->isAllDataLoaded() || delegate->pages != kPages ||
        controller->data().size() + controller->droppedCount() != static_cast<std::size_t>(kEvents) ||
        controller->droppedCount() == 0) {
        failed("paging ended early: " + std::to_string(delegate->pages) + " pages, " +
               std::to_string(controller->data().size()) + " events kept, " +
               std::to_string(controller->droppedCount()) + " left out");
    }
    return delegate->pages;
}

void BM_PageThroughEvents_ours(benchmark::State& state) {
    setUpOnce();
    (void)pages();
    (void)pageThrough(); // warm
    long total = 0;
    for (auto _ : state) {
        total += pageThrough();
    }
    state.SetItemsProcessed(total);
    state.counters["pages"] = static_cast<double>(kPages);
}

void BM_PageThroughEvents_baseline(benchmark::State& state) {
    setUpOnce();
    const auto& all = pages();
    std::vector<simdjson::padded_string> padded;
    std::size_t bytes = 0;
    for (const auto& [start, text] : all) {
        padded.emplace_back(text);
        bytes += text.size();
    }
    simdjson::dom::parser parser;
    const auto parseAll = [&] {
        long parsed = 0;
        for (const auto& text : padded) {
            simdjson::dom::element root;
            simdjson::dom::array events;
            if (parser.parse(text).get(root) || root["events"].get(events)) {
                failed("simdjson refused a page");
            }
            parsed += static_cast<long>(events.size() > 0);
            benchmark::DoNotOptimize(root);
        }
        return parsed;
    };
    (void)parseAll(); // warm
    long total = 0;
    for (auto _ : state) {
        total += parseAll();
    }
    state.SetItemsProcessed(total);
    state.counters["pages"] = static_cast<double>(kPages);
    state.counters["json_MB"] = static_cast<double>(bytes) / 1e6;
}

// The share of ours that is the answer itself: each page parsed and read into its event list, no controller.
void BM_PageThroughEvents_lists(benchmark::State& state) {
    setUpOnce();
    const auto& all = pages();
    const auto readAll = [&] {
        long read = 0;
        for (const auto& [start, text] : all) {
            const auto body = ns::Value::parseJSON(text);
            const auto list = VLEventList::initWithDictionary(body ? *body : ns::Value());
            read += static_cast<long>(!list->events().empty());
            benchmark::DoNotOptimize(list);
        }
        return read;
    };
    (void)readAll(); // warm
    long total = 0;
    for (auto _ : state) {
        total += readAll();
    }
    state.SetItemsProcessed(total);
}

const bool registered = [] {
    for (auto* b : {benchmark::RegisterBenchmark("BM_PageThroughEvents/ours", BM_PageThroughEvents_ours),
                    benchmark::RegisterBenchmark("BM_PageThroughEvents/lists", BM_PageThroughEvents_lists),
                    benchmark::RegisterBenchmark("BM_PageThroughEvents/baseline", BM_PageThroughEvents_baseline)}) {
        b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
    }
    return true;
}();

} // namespace
