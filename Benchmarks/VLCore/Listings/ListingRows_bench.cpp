// Building the event page's listing rows from a listings search answer of 5,000 rows, against a bare
// JSON parse of the same bytes.
#include "VLCore/Models/VLBlendedListing.h"
#include "VLCore/VLCoreLibrary.h"

#include "Foundation/Core/Value.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

constexpr int kRows = 5000;

// A made-up answer: rows of one to three listings with two to four seats, prices, traits and delivery.
const std::string& listingsAnswer() {
    static const std::string text = [] {
        nlohmann::json rows = nlohmann::json::array();
        for (int i = 0; i < kRows; ++i) {
            const int listings = 1 + i % 3;
            nlohmann::json seats = nlohmann::json::array();
            for (int s = 0; s < 2 + i % 3; ++s) {
                seats.push_back({{"seat", std::to_string(s + 1)},
                                 {"row", std::to_string(1 + i % 40)},
                                 {"listingId", std::to_string(100000 + i * 3 + s % listings)},
                                 {"seatId", "seat-" + std::to_string(i) + "-" + std::to_string(s)},
                                 {"isGA", false}});
            }
            rows.push_back({{"listingId", std::to_string(100000 + i * 3)},
                            {"multipleListing", listings > 1},
                            {"price", {{"amount", 40 + i % 300 + 0.5}, {"currency", "USD"}}},
                            {"displayPricePerTicket", {{"amount", 48 + i % 300}, {"currency", "USD"}}},
                            {"valuePercentage", i % 101},
                            {"pRankPct", (i * 7) % 100},
                            {"listingAttributeCategoryList", {1, 6}},
                            {"listingAttributeList", {101, "2361", 13734}},
                            {"isGA", false},
                            {"dirtyTicketInd", i % 17 == 0},
                            {"sellerOwnInd", false},
                            {"sectionName", "Section " + std::to_string(100 + i % 60)},
                            {"sectionId", std::to_string(5000 + i % 60)},
                            {"sellerSectionName", std::to_string(100 + i % 60)},
                            {"ticketSplit", 1 + i % 2},
                            {"splitOption", i % 3},
                            {"deliveryTypeList", {1, 2}},
                            {"deliveryMethodList",
                             {{{"id", 1}, {"deliveryTypeId", 1}, {"deliveryPrice", {{"amount", 0}}}},
                              {{"id", 2}, {"deliveryTypeId", 2}, {"deliveryPrice", {{"amount", 2.5}}}}}},
                            {"seats", seats}});
        }
        return nlohmann::json{{"eventId", "E-1"}, {"totalListings", kRows}, {"listing", rows}}.dump();
    }();
    return text;
}

void BM_BareParse(benchmark::State& state) {
    const auto& text = listingsAnswer();
    for (auto _ : state) {
        auto json = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The same parse through the platform's value type, which the models read.
void BM_ValueParse(benchmark::State& state) {
    const auto& text = listingsAnswer();
    for (auto _ : state) {
        auto value = ns::Value::parseJSON(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_ParseAndBuildRows(benchmark::State& state) {
    VLCore::registerLibraryHooks();
    const auto& text = listingsAnswer();
    for (auto _ : state) {
        const auto answer = ns::Value::parseJSON(text);
        std::vector<std::shared_ptr<VLBlendedListing>> rows;
        const auto listing = (*answer)["listing"];
        rows.reserve(listing.size());
        for (const auto& element : listing.elements()) {
            if (element.isObject()) {
                rows.push_back(VLBlendedListing::initWithDictionary(element));
            }
        }
        benchmark::DoNotOptimize(rows);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

BENCHMARK(BM_BareParse)->Name("BM_ParseListingRows/baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValueParse)->Name("BM_ParseListingRows/ours_parse_only")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAndBuildRows)->Name("BM_ParseListingRows/ours")->Unit(benchmark::kMillisecond);

} // namespace
