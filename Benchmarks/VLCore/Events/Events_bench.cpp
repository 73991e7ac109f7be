// Reading events from catalogue search answers of 500, 5,000 and 50,000 events, against a simdjson DOM parse
// of the same bytes (parser reused, as ours is), with peak allocation above the input counted the same way
// for both; and archiving and unarchiving 1,000 events, against writing and reading their JSON.
#include "VLCore/Models/VLEvent.h"
#include "VLCore/VLCoreLibrary.h"

#include "Foundation/Core/Value.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include "../../Support/JSONBaselines.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <map>

#include <string>
#include <vector>

namespace {

// Time zones with their offsets in January (the dates below all fall in January and February).
struct Zone {
    const char* name;
    int offsetHours;
    const char* city;
    const char* state;
    const char* country;
};
constexpr Zone kZones[] = {
    {"America/Chicago", -6, "Chicago", "IL", "US"},
    {"America/New_York", -5, "New York", "NY", "US"},
    {"America/Denver", -7, "Denver", "CO", "US"},
    {"America/Los_Angeles", -8, "Los Angeles", "CA", "US"},
    {"America/Phoenix", -7, "Phoenix", "AZ", "US"},
    {"America/Anchorage", -9, "Anchorage", "AK", "US"},
    {"Pacific/Honolulu", -10, "Honolulu", "HI", "US"},
    {"America/Toronto", -5, "Toronto", "ON", "CA"},
    {"America/Vancouver", -8, "Vancouver", "BC", "CA"},
    {"America/Halifax", -4, "Halifax", "NS", "CA"},
    {"America/Mexico_City", -6, "Mexico City", "CMX", "MX"},
    {"Europe/London", 0, "London", "", "GB"},
    {"Europe/Dublin", 0, "Dublin", "", "IE"},
    {"Europe/Paris", 1, "Paris", "", "FR"},
    {"Europe/Berlin", 1, "Berlin", "", "DE"},
    {"Europe/Madrid", 1, "Madrid", "", "ES"},
    {"Europe/Rome", 1, "Rome", "", "IT"},
    {"Europe/Amsterdam", 1, "Amsterdam", "", "NL"},
    {"Europe/Stockholm", 1, "Stockholm", "", "SE"},
    {"Europe/Athens", 2, "Athens", "", "GR"},
    {"Europe/Helsinki", 2, "Helsinki", "", "FI"},
    {"Asia/Tokyo", 9, "Tokyo", "", "JP"},
    {"Asia/Singapore", 8, "Singapore", "", "SG"},
    {"Australia/Brisbane", 10, "Brisbane", "QLD", "AU"},
};
constexpr int kZoneCount = sizeof kZones / sizeof kZones[0];

std::string twoDigits(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

std::string offsetText(int hours) {
    return (hours < 0 ? "-" : "+") + twoDigits(hours < 0 ? -hours : hours) + "00";
}

// The local start of event i: a day in January or February 2027 (1 to 59) and an hour from 12 to 22.
int dayOf(int i) {
    return 1 + (i * 37) % 59;
}
int hourOf(int i) {
    return 12 + (i * 5) % 11;
}
std::string dateText(int day, int hour, int minute) {
    const int month = day <= 31 ? 1 : 2;
    const int dayOfMonth = day <= 31 ? day : day - 31;
    return "2027-" + twoDigits(month) + "-" + twoDigits(dayOfMonth) + "T" + twoDigits(hour) + ":" + twoDigits(minute) +
           ":00";
}

// The lowest price of event i, in cents, never a whole amount.
long long minPriceCents(int i) {
    return 1500 + (i * 7919LL) % 40000 + 1 + i % 97;
}

// Answers keep the server's writing order of members (not sorted), so the parse sorts them as it must in use.
using Json = nlohmann::ordered_json;

// One made-up event in the shape of the catalogue search: venue with address and links, price summary,
// images, catalogue tree, one to three performers. Venues (one per 3 events), time zones, dates, prices and
// performers vary, so that the models' caches (time zones, dates, venues) see realistic misses.
Json event(int i) {
    const std::string id = std::to_string(9000000 + i);
    const int venue = i / 3;
    const std::string venueId = std::to_string(400 + venue);
    const Zone& zone = kZones[venue % kZoneCount];
    const int day = dayOf(i);
    const int hour = hourOf(i);
    const int minute = (i % 4) * 15;
    int utcHour = hour - zone.offsetHours;
    int utcDay = day;
    if (utcHour >= 24) {
        utcHour -= 24;
        ++utcDay;
    } else if (utcHour < 0) {
        utcHour += 24;
        --utcDay;
    }
    Json performers = Json::array();
    for (int p = 0; p < 1 + i % 3; ++p) {
        const std::string performerId = std::to_string(5000 + (i * 3 + p) % 20000);
        performers.push_back({{"id", performerId},
                              {"name", "Performer " + performerId},
                              {"role", p == 1 ? "AWAY_TEAM" : "HOME_TEAM"},
                              {"webURI", "performer-" + performerId + "-tickets/performer/" + performerId}});
    }
    const Json image = {{"url", "https://static.velbrin.localhost/images/events/" + id + ".jpg"},
                        {"urlSsl", "https://static.velbrin.localhost/images/events/" + id + ".jpg"},
                        {"primaryInd", true},
                        {"height", 480},
                        {"width", 640},
                        {"resizableInd", true}};
    const std::string venueName = "Field House " + venueId;
    const std::string street = std::to_string(100 + venue % 900) + " Gull Way";
    const std::string postalCode = std::to_string(10000 + (venue * 97) % 89999);
    return {{"id", id},
            {"name", "Harbour Lions vs Bay Stars " + std::to_string(i)},
            {"locale", i % 5 == 0 ? "en_GB" : "en_US"},
            {"timezone", zone.name},
            {"description", "Harbour Lions &amp; Bay Stars " + std::to_string(i)},
            {"eventUrl", "harbour-lions-vs-bay-stars-tickets/event/" + id + "/"},
            {"webURI", "harbour-lions-vs-bay-stars-tickets/event/" + id + "/"},
            {"eventDateLocal", dateText(day, hour, minute) + offsetText(zone.offsetHours)},
            {"eventDateUTC", dateText(utcDay, utcHour, minute) + "+0000"},
            {"dateOnsale", dateText(1 + i % 28, (i * 3) % 24, 0) + "+0000"},
            {"status", "Active"},
            {"venue",
             {{"id", venueId},
              {"name", venueName},
              {"locale", "en_US"},
              {"jdkTimezone", zone.name},
              {"webURI", "field-house-tickets/venue/" + venueId},
              {"venueConfigId", "1" + venueId},
              {"address",
               {{"address1", street},
                {"city", zone.city},
                {"state", zone.state},
                {"postalCode", postalCode},
                {"country", zone.country}}},
              {"address1", street},
              {"city", zone.city},
              {"state", zone.state},
              {"postalCode", postalCode},
              {"country", zone.country},
              {"latitude", 41.8781 + (venue % 1000) * 0.0013},
              {"longitude", -87.6298 + (venue % 700) * 0.0021},
              {"urls",
               {{{"url", "https://www.velbrin.localhost/venues/" + venueId},
                 {"type", "WEB_PAGE"},
                 {"anchorText", venueName}}}},
              {"eventCount", 1 + venue % 30}}},
            {"ticketInfo",
             {{"minPrice", Json::parse(vlbench::money(minPriceCents(i)))},
              {"maxPrice", Json::parse(vlbench::money(minPriceCents(i) + 12345))},
              {"minListPrice", Json::parse(vlbench::money(minPriceCents(i) - 250))},
              {"maxListPrice", 135.0 + i % 70},
              {"totalTickets", 40 + i % 300},
              {"totalListings", 10 + i % 40},
              {"currencyCode", i % 4 == 0 ? "EUR" : "USD"}}},
            {"images", {image}},
            {"ancestors",
             {{"categories",
               {{{"id", "28"}, {"name", "Sports"}}, {{"id", std::to_string(32 + i % 9)}, {"name", "Football"}}}},
              {"groupings", {{{"id", std::to_string(121 + i % 13)}, {"name", "Pro Football"}}}}}},
            {"categories", {{{"id", std::to_string(32 + i % 9)}, {"name", "Football"}}}},
            {"groupings", {{{"id", std::to_string(121 + i % 13)}, {"name", "Pro Football"}}}},
            {"performersCollection", performers},
            {"displayAttributes",
             {{"hideEventDate", false}, {"hideEventTime", i % 11 == 0}, {"integratedEventInd", false}}},
            {"mobileAttributes", {{"velbrinMobileTicket", true}}},
            {"dynamicAttributes", {{{"name", "liabilityWaiver"}, {"value", "FALSE"}}}},
            {"sourceId", "12"}};
}

const std::string& catalogueAnswer(int count = 500) {
    static std::map<int, std::string> answers;
    auto [it, fresh] = answers.try_emplace(count);
    if (fresh) {
        Json events = Json::array();
        for (int i = 0; i < count; ++i) {
            events.push_back(event(i));
        }
        it->second = Json{{"numFound", count}, {"events", events}}.dump();
    }
    return it->second;
}

std::vector<std::shared_ptr<VLEvent>> readEvents(const std::string& text) {
    return vlbench::modelsFromList(text, "events", [](const ns::Value& e) { return VLEvent::initWithDictionary(e); });
}

void BM_SimdjsonDOMParse(benchmark::State& state) {
    vlbench::simdjsonDOMParse(state, catalogueAnswer(static_cast<int>(state.range(0))), "events",
                              std::size_t(state.range(0)));
}

// The same parse through the platform's value type, which the models read.
void BM_ValueParse(benchmark::State& state) {
    vlbench::valueParse(state, catalogueAnswer(static_cast<int>(state.range(0))), "events",
                        std::size_t(state.range(0)));
}

void BM_ParseAndBuildEvents(benchmark::State& state) {
    VLCore::registerLibraryHooks();
    const int count = static_cast<int>(state.range(0));
    // Every event, and for a few its id, time zone and exact lowest price.
    vlbench::buildModels(state, catalogueAnswer(count), readEvents, [count](const auto& events) {
        bool sound = events.size() == std::size_t(count);
        for (int i : {0, count / 2, count - 1}) {
            const auto& e = events[std::size_t(i)];
            sound = sound && e->eventId() == std::to_string(9000000 + i) && e->timeZone() &&
                    e->timeZone()->name() == kZones[(i / 3) % kZoneCount].name && e->ticketInfo() &&
                    e->ticketInfo()->minPrice() == ns::Decimal::fromString(vlbench::money(minPriceCents(i)));
        }
        return sound;
    });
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

BENCHMARK(BM_SimdjsonDOMParse)
    ->Name("BM_ParseEvents/baseline")
    ->Arg(500)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValueParse)
    ->Name("BM_ParseEvents/ours_parse_only")
    ->Arg(500)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAndBuildEvents)
    ->Name("BM_ParseEvents/ours")
    ->Arg(500)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchiveThousandEvents)->Name("BM_ArchiveThousandEvents/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnarchiveThousandEvents)->Name("BM_UnarchiveThousandEvents/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JSONWriteThousandEvents)->Name("BM_ArchiveThousandEvents/baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JSONReadThousandEvents)->Name("BM_UnarchiveThousandEvents/baseline")->Unit(benchmark::kMillisecond);

} // namespace
