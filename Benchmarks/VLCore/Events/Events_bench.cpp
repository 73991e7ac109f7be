// Reading events from a catalogue search answer of 500 events, against a bare JSON parse of the same bytes,
// and archiving and unarchiving 1,000 events, against writing and reading their JSON.
#include "VLCore/Models/VLEvent.h"
#include "VLCore/VLCoreLibrary.h"

#include "Foundation/Core/Value.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// One made-up event in the shape of the catalogue search: venue with address and links, price summary,
// images, catalogue tree, one to three performers.
nlohmann::json event(int i) {
    const std::string id = std::to_string(9000000 + i);
    const std::string venueId = std::to_string(400 + i % 40);
    nlohmann::json performers = nlohmann::json::array();
    for (int p = 0; p < 1 + i % 3; ++p) {
        const std::string performerId = std::to_string(5000 + (i * 3 + p) % 200);
        performers.push_back({{"id", performerId},
                              {"name", "Performer " + performerId},
                              {"role", p == 1 ? "AWAY_TEAM" : "HOME_TEAM"},
                              {"webURI", "performer-" + performerId + "-tickets/performer/" + performerId}});
    }
    const nlohmann::json image = {{"url", "https://static.velbrin.localhost/images/events/" + id + ".jpg"},
                                  {"urlSsl", "https://static.velbrin.localhost/images/events/" + id + ".jpg"},
                                  {"primaryInd", true},
                                  {"height", 480},
                                  {"width", 640},
                                  {"resizableInd", true}};
    return {{"id", id},
            {"name", "Harbour Lions vs Bay Stars " + std::to_string(i)},
            {"locale", "en_US"},
            {"timezone", "America/Chicago"},
            {"description", "Harbour Lions &amp; Bay Stars"},
            {"eventUrl", "harbour-lions-vs-bay-stars-tickets/event/" + id + "/"},
            {"webURI", "harbour-lions-vs-bay-stars-tickets/event/" + id + "/"},
            {"eventDateLocal", "2027-02-02T19:00:00-0600"},
            {"eventDateUTC", "2027-02-03T01:00:00+0000"},
            {"dateOnsale", "2026-11-01T10:00:00+0000"},
            {"status", "Active"},
            {"venue",
             {{"id", venueId},
              {"name", "Lakeshore Field House"},
              {"locale", "en_US"},
              {"jdkTimezone", "America/Chicago"},
              {"webURI", "lakeshore-field-house-tickets/venue/" + venueId},
              {"venueConfigId", "1" + venueId},
              {"address",
               {{"address1", "900 Gull Way"},
                {"city", "Chicago"},
                {"state", "IL"},
                {"postalCode", "60601"},
                {"country", "US"}}},
              {"address1", "900 Gull Way"},
              {"city", "Chicago"},
              {"state", "IL"},
              {"postalCode", "60601"},
              {"country", "US"},
              {"latitude", 41.8781},
              {"longitude", -87.6298},
              {"urls",
               {{{"url", "https://www.velbrin.localhost/venues/" + venueId},
                 {"type", "WEB_PAGE"},
                 {"anchorText", "Lakeshore Field House"}}}},
              {"eventCount", 6}}},
            {"ticketInfo",
             {{"minPrice", 29.5 + i % 50},
              {"maxPrice", 159.3 + i % 80},
              {"minListPrice", 25.0},
              {"maxListPrice", 135.0},
              {"totalTickets", 40 + i % 300},
              {"totalListings", 10 + i % 40},
              {"currencyCode", "USD"}}},
            {"images", {image}},
            {"ancestors",
             {{"categories", {{{"id", "28"}, {"name", "Sports"}}, {{"id", "32"}, {"name", "Football"}}}},
              {"groupings", {{{"id", "121"}, {"name", "Pro Football"}}}}}},
            {"categories", {{{"id", "32"}, {"name", "Football"}}}},
            {"groupings", {{{"id", "121"}, {"name", "Pro Football"}}}},
            {"performersCollection", performers},
            {"displayAttributes", {{"hideEventDate", false}, {"hideEventTime", false}, {"integratedEventInd", false}}},
            {"mobileAttributes", {{"velbrinMobileTicket", true}}},
            {"dynamicAttributes", {{{"name", "liabilityWaiver"}, {"value", "FALSE"}}}},
            {"sourceId", "12"}};
}

const std::string& catalogueAnswer() {
    static const std::string text = [] {
        nlohmann::json events = nlohmann::json::array();
        for (int i = 0; i < 500; ++i) {
            events.push_back(event(i));
        }
        return nlohmann::json{{"numFound", 500}, {"events", events}}.dump();
    }();
    return text;
}

std::vector<std::shared_ptr<VLEvent>> readEvents(const std::string& text) {
    const auto answer = ns::Value::parseJSON(text);
    std::vector<std::shared_ptr<VLEvent>> events;
    const auto list = (*answer)["events"];
    events.reserve(list.size());
    for (const auto& element : list.elements()) {
        events.push_back(VLEvent::initWithDictionary(element));
    }
    return events;
}

void BM_BareParse(benchmark::State& state) {
    const auto& text = catalogueAnswer();
    for (auto _ : state) {
        auto json = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The same parse through the platform's value type, which the models read.
void BM_ValueParse(benchmark::State& state) {
    const auto& text = catalogueAnswer();
    for (auto _ : state) {
        auto value = ns::Value::parseJSON(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_ParseAndBuildEvents(benchmark::State& state) {
    VLCore::registerLibraryHooks();
    const auto& text = catalogueAnswer();
    for (auto _ : state) {
        auto events = readEvents(text);
        benchmark::DoNotOptimize(events);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// 1,000 events: the 500 of the answer twice over, as distinct objects.
std::vector<std::shared_ptr<VLEvent>> thousandEvents() {
    auto events = readEvents(catalogueAnswer());
    auto more = readEvents(catalogueAnswer());
    events.insert(events.end(), more.begin(), more.end());
    return events;
}

ns::Data archive(const std::vector<std::shared_ptr<VLEvent>>& events) {
    ns::KeyedArchiver archiver;
    archiver.encodeObjects(events, "events");
    return *archiver.encodedData();
}

void BM_ArchiveThousandEvents(benchmark::State& state) {
    VLCore::registerLibraryHooks();
    const auto events = thousandEvents();
    for (auto _ : state) {
        auto data = archive(events);
        benchmark::DoNotOptimize(data);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * events.size()));
}

void BM_UnarchiveThousandEvents(benchmark::State& state) {
    VLCore::registerLibraryHooks();
    const auto data = archive(thousandEvents());
    std::size_t count = 0;
    for (auto _ : state) {
        ns::KeyedUnarchiver unarchiver(data);
        auto events = unarchiver.decodeArrayOfObjectsOfClass<VLEvent>("events");
        count = events ? events->size() : 0;
        benchmark::DoNotOptimize(events);
    }
    if (count != 1000) {
        state.SkipWithError("the archive did not give back 1,000 events");
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * 1000));
}

// Baselines for the archive: the same 1,000 events as JSON text, written and read.
void BM_JSONWriteThousandEvents(benchmark::State& state) {
    const auto answer = nlohmann::json::parse(catalogueAnswer())["events"];
    nlohmann::json events = answer;
    events.insert(events.end(), answer.begin(), answer.end());
    for (auto _ : state) {
        auto text = events.dump();
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * events.size()));
}

void BM_JSONReadThousandEvents(benchmark::State& state) {
    const auto answer = nlohmann::json::parse(catalogueAnswer())["events"];
    nlohmann::json events = answer;
    events.insert(events.end(), answer.begin(), answer.end());
    const std::string text = events.dump();
    for (auto _ : state) {
        auto json = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(json);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * events.size()));
}

BENCHMARK(BM_BareParse)->Name("BM_ParseEvents/baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValueParse)->Name("BM_ParseEvents/ours_parse_only")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAndBuildEvents)->Name("BM_ParseEvents/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchiveThousandEvents)->Name("BM_ArchiveThousandEvents/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnarchiveThousandEvents)->Name("BM_UnarchiveThousandEvents/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JSONWriteThousandEvents)->Name("BM_ArchiveThousandEvents/baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JSONReadThousandEvents)->Name("BM_UnarchiveThousandEvents/baseline")->Unit(benchmark::kMillisecond);

} // namespace
