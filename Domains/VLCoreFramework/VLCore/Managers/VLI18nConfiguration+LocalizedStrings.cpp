// The number-coded texts and the category filter tables of the configuration document.

#include "VLCore/Managers/VLI18nConfiguration.h"

#include "VLUtilities/Core/VLStringsManager.h"

#include <initializer_list>
#include <utility>

namespace {

// Looked up once; a key missing from the strings table gives the empty text.
std::map<long, std::string> textTable(std::initializer_list<std::pair<long, const char*>> keys) {
    const auto bundle = VLStringsManager::sharedManager()->stringsBundle();
    std::map<long, std::string> table;
    for (const auto& [number, key] : keys) {
        table.emplace(number, bundle ? bundle->textForKey(key).value_or(std::string()) : std::string());
    }
    return table;
}

} // namespace

const std::map<long, std::string>& VLI18nConfiguration::payPalDisclaimerMapping() {
    static const auto table =
        textTable({{0, "velbrin_paypal_disclaimer_after_tickets"}, {1, "velbrin_paypal_disclaimer_after_event"}});
    return table;
}

const std::map<long, std::string>& VLI18nConfiguration::searchBarPlaceholderMapping() {
    static const auto table = textTable({{0, "velbrin_core_team_artist_venue_event"},
                                         {1, "velbrin_core_artist_team_venue_event"},
                                         {2, "velbrin_generic_artist_team_event"}});
    return table;
}

const std::map<long, std::string>& VLI18nConfiguration::pricingDisclosureInReviewOrderPageMapping() {
    static const auto table = textTable({{0, "velbrin_core_all_fees_included"},
                                         {1, "velbrin_core_service_fee_includes"},
                                         {2, "velbrin_core_fee_includes_delivery_vat"}});
    return table;
}

const std::map<long, std::string>& VLI18nConfiguration::feesFilterMessageMapping() {
    static const auto table =
        textTable({{0, "velbrin_core_prices_with_fees"}, {1, "velbrin_core_prices_estimated_fees"}});
    return table;
}

const std::map<long, std::string>& VLI18nConfiguration::serviceFeesTitleForOrderDetailsPageMapping() {
    static const auto table = textTable({{0, "velbrin_core_total_fees_approximate"}, {1, "velbrin_core_service_fees"}});
    return table;
}

const std::map<long, std::string>& VLI18nConfiguration::serviceFeesTitleMapping() {
    static const auto table = textTable({{0, "firebase_review_order_total_fees"}, {1, "velbrin_core_service_fees"}});
    return table;
}

const std::map<std::string, long, std::less<>>& VLI18nConfiguration::sportFilterMapping() {
    static const std::map<std::string, long, std::less<>> table = {{"allsports", 1},
                                                                   {"mlb", 2},
                                                                   {"nfl", 3},
                                                                   {"nba", 4},
                                                                   {"nhl", 5},
                                                                   {"ncaafootball", 6},
                                                                   {"ncaabasketball", 7},
                                                                   {"ncaabaseball", 8},
                                                                   {"motorsports", 9},
                                                                   {"fight", 10},
                                                                   {"cricket", 11},
                                                                   {"darts", 12},
                                                                   {"rugby", 13},
                                                                   {"wrestling", 14},
                                                                   {"tennis", 15},
                                                                   {"golf", 16},
                                                                   {"soccer", 17},
                                                                   {"basketball", 18},
                                                                   {"handball", 19},
                                                                   {"hockey", 20},
                                                                   {"volleyball", 21},
                                                                   {"biathlon", 22},
                                                                   {"boxing", 23}};
    return table;
}

const std::map<std::string, long, std::less<>>& VLI18nConfiguration::musicFilterMapping() {
    static const std::map<std::string, long, std::less<>> table = {
        {"allmusic", 1},       {"blues", 2}, {"classical", 3}, {"countryandfolk", 4}, {"danceandelectronica", 5},
        {"hiphop", 6},         {"jazz", 7},  {"pop", 8},       {"randb", 9},          {"rock", 10},
        {"worldandnewage", 11}};
    return table;
}

const std::map<std::string, long, std::less<>>& VLI18nConfiguration::theaterFilterMapping() {
    static const std::map<std::string, long, std::less<>> table = {
        {"alltheaters", 1},        {"artsandcrafts", 2},  {"ballet", 3},
        {"cirquedusoleil", 4},     {"classical", 5},      {"comedy", 6},
        {"convention", 7},         {"dance", 8},          {"family", 9},
        {"festivalsandfairs", 10}, {"filmfestivals", 11}, {"foodanddining", 12},
        {"vegasshows", 13},        {"movieevents", 14},   {"museums", 15},
        {"musicals", 16},          {"opera", 17},         {"other", 18},
        {"performingarts", 19},    {"plays", 20},         {"touristattractions", 21},
        {"tvshows", 22},           {"vipevents", 23},     {"visualarts", 24}};
    return table;
}
