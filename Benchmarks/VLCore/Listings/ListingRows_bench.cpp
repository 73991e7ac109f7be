// Building the event page's listing rows from listings search answers of 500, 5,000 and 50,000 rows,
// against a simdjson DOM parse of the same bytes (parser reused, as ours is). Peak allocation above the
// input is counted the same way for both (Benchmarks/Support/AllocationCounter).
#include "VLCore/Models/VLBlendedListing.h"
#include "VLCore/Models/VLMoney.h"
#include "VLCore/Models/VLTicket.h"
#include "VLCore/VLCoreLibrary.h"

#include "Foundation/Core/Value.h"

#include "../../Support/JSONBaselines.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace {

// Answers keep the server's writing order of members (not sorted), so the parse sorts them as it must in use.
using Json = nlohmann::ordered_json;

// The price of row i, in cents; never a whole amount, so the decimal path of every row is exercised.
long long priceCents(int i) {
    return 2000 + (i * 7919LL) % 90000 + 1 + i % 97;
}

// A made-up answer: rows of one to three listings with two to four seats, prices in cents, traits and
// delivery; sections, rows, sellers and currencies vary so that no cache of the models always hits.
std::string listingsAnswer(int count) {
    static const char* currencies[] = {"USD", "EUR", "GBP", "CAD", "AUD"};
    Json rows = Json::array();
    for (int i = 0; i < count; ++i) {
        const int listings = 1 + i % 3;
        const int section = (i * 31) % 997;
        Json seats = Json::array();
        for (int s = 0; s < 2 + i % 3; ++s) {
            seats.push_back({{"seat", std::to_string(1 + (i + s) % 60)},
                             {"row", std::to_string(1 + (i * 13) % 80)},
                             {"listingId", std::to_string(100000 + i * 3 + s % listings)},
                             {"seatId", "seat-" + std::to_string(i) + "-" + std::to_string(s)},
                             {"isGA", false}});
        }
        const char* currency = currencies[i % 5];
        // Prices are written as JSON numbers with their cents ("48.07"), as the server does.
        rows.push_back({{"listingId", std::to_string(100000 + i * 3)},
                        {"multipleListing", listings > 1},
                        {"price", {{"amount", Json::parse(vlbench::money(priceCents(i)))}, {"currency", currency}}},
                        {"displayPricePerTicket",
                         {{"amount", Json::parse(vlbench::money(priceCents(i) + 731))}, {"currency", currency}}},
                        {"valuePercentage", i % 101},
                        {"pRankPct", (i * 7) % 100},
                        {"listingAttributeCategoryList", {1 + i % 5, 6}},
                        {"listingAttributeList", {101 + i % 40, std::to_string(2361 + i % 90), 13734}},
                        {"isGA", i % 23 == 0},
                        {"dirtyTicketInd", i % 17 == 0},
                        {"sellerOwnInd", false},
                        {"sectionName", "Section " + std::to_string(100 + section)},
                        {"sectionId", std::to_string(5000 + section)},
                        {"sellerSectionName", std::to_string(100 + section)},
                        {"ticketSplit", 1 + i % 2},
                        {"splitOption", i % 3},
                        {"deliveryTypeList", {1 + i % 4, 2}},
                        {"deliveryMethodList",
                         {{{"id", 1 + i % 9}, {"deliveryTypeId", 1}, {"deliveryPrice", {{"amount", 0}}}},
                          {{"id", 10 + i % 7},
                           {"deliveryTypeId", 2},
                           {"deliveryPrice", {{"amount", Json::parse(vlbench::money(150 + i % 400))}}}}}},
                        {"seats", seats}});
    }
    return Json{{"eventId", "E-1"}, {"totalListings", count}, {"listing", rows}}.dump();
}

const std::string& answer(int count) {
    static std::map<int, std::string> answers;
    auto [it, fresh] = answers.try_emplace(count);
    if (fresh) {
        it->second = listingsAnswer(count);
    }
    return it->second;
}

std::vector<std::shared_ptr<VLBlendedListing>> buildRows(const std::string& text) {
    return vlbench::modelsFromList(text, "listing", VLBlendedListing::initWithDictionary);
}

void BM_SimdjsonDOMParse(benchmark::State& state) {
    vlbench::simdjsonDOMParse(state, answer(static_cast<int>(state.range(0))), "listing", std::size_t(state.range(0)));
}

// The same parse through the platform's value type, which the models read.
void BM_ValueParse(benchmark::State& state) {
    vlbench::valueParse(state, answer(static_cast<int>(state.range(0))), "listing", std::size_t(state.range(0)));
}

void BM_ParseAndBuildRows(benchmark::State& state) {
    VLCore::registerLibraryHooks();
    const int count = static_cast<int>(state.range(0));
    // Every row, and for a few a listing per id and the exact price.
    vlbench::buildModels(state, answer(count), buildRows, [count](const auto& rows) {
        bool sound = rows.size() == std::size_t(count);
        for (int i : {0, count / 2, count - 1}) {
            const auto& row = rows[std::size_t(i)];
            const auto& tickets = row->tickets();
            const auto& amount = row->price() ? row->price()->amount() : std::nullopt;
            sound = sound && tickets && tickets->size() == std::size_t(1 + i % 3) && amount &&
                    *amount == ns::Decimal::fromString(vlbench::money(priceCents(i)));
        }
        return sound;
    });
}

BENCHMARK(BM_SimdjsonDOMParse)
    ->Name("BM_ParseListingRows/baseline")
    ->Arg(500)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValueParse)
    ->Name("BM_ParseListingRows/ours_parse_only")
    ->Arg(500)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAndBuildRows)
    ->Name("BM_ParseListingRows/ours")
    ->Arg(500)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond);

} // namespace
