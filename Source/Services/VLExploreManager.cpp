#include "Source/Services/VLExploreManager.h"

#include "VLLocation/Managers/VLLocationManager.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"

#include "VLUtilities/Core/VLShared.h"
#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Format.h"

#include <algorithm>
#include <map>

namespace {

struct Subcategory {
    long type;
    const char* titleKey; // the events wording for the all entry
    const char* identifier;
    std::vector<long> categoryIds;
    std::vector<long> groupingIds;
};

struct Vocabulary {
    std::vector<Subcategory> rows;
    const std::string& allEventsKey;
    const std::string& allPerformersKey;
    const char* allIdentifier;

    [[nodiscard]] const Subcategory* find(long type) const {
        const auto it = std::find_if(rows.begin(), rows.end(), [type](const Subcategory& s) { return s.type == type; });
        return it == rows.end() ? nullptr : &*it;
    }
    [[nodiscard]] std::string identifier(long type) const {
        const auto* row = find(type);
        return row ? row->identifier : allIdentifier;
    }
    [[nodiscard]] std::string title(long type, bool isForEvents) const {
        const auto* row = find(type);
        if (!row || type == 1) {
            return VLString::localized(isForEvents ? allEventsKey : allPerformersKey);
        }
        return VLString::localized(row->titleKey);
    }
    [[nodiscard]] std::vector<long> categoryIds(long type) const {
        const auto* row = find(type);
        return row ? row->categoryIds : std::vector<long>{};
    }
    [[nodiscard]] std::vector<long> groupingIds(long type) const {
        const auto* row = find(type);
        return row ? row->groupingIds : std::vector<long>{};
    }
};

const Vocabulary& sports() {
    static const Vocabulary table{{
                                      {1, "", "allsports", {28}, {}},
                                      {2, "velbrin_event_grouping_sports_mlb", "mlb", {}, {81}},
                                      {3, "velbrin_event_grouping_sports_nfl", "nfl", {}, {121}},
                                      {4, "velbrin_category_sports_nba", "nba", {}, {115}},
                                      {5, "velbrin_event_grouping_sports_nhl", "nhl", {}, {144}},
                                      {6, "velbrin_event_grouping_sports_ncaa_football", "ncaafootball", {}, {122}},
                                      {7, "velbrin_event_grouping_sports_ncaa_basketball", "ncaabasketball", {}, {333}},
                                      {8, "velbrin_category_sports_ncaa_baseball", "ncaabaseball", {}, {8148}},
                                      {9, "velbrin_category_sports_motorsports", "motorsports", {110}, {}},
                                      {10, "velbrin_category_sports_fight", "fight", {7368}, {}},
                                      {11, "velbrin_category_sports_cricket", "cricket", {490473}, {}},
                                      {12, "velbrin_category_sports_darts", "darts", {700278}, {}},
                                      {13, "velbrin_category_sports_rugby", "rugby", {135925}, {}},
                                      {14, "velbrin_category_sports_wrestling", "wrestling", {113}, {}},
                                      {15, "velbrin_category_sports_tennis", "tennis", {7667}, {}},
                                      {16, "velbrin_category_sports_golf", "golf", {111}, {}},
                                      {17, "velbrin_category_sports_soccer", "soccer", {114}, {}},
                                      {18, "velbrin_category_sports_basketball", "basketball", {30}, {}},
                                      {19, "velbrin_category_sports_handball", "handball", {727875}, {}},
                                      {20, "velbrin_category_sports_hockey", "hockey", {32}, {}},
                                      {21, "velbrin_category_sports_volleyball", "volleyball", {154993}, {}},
                                      {22, "velbrin_category_sports_biathlon", "biathlon", {3643}, {}},
                                      {23, "velbrin_category_sports_boxing", "boxing", {10949}, {}},
                                  },
                                  VLLocalizedStringKeyAllSportsEvents,
                                  VLLocalizedStringKeyAllSportsPerformers,
                                  "allsports"};
    return table;
}

const Vocabulary& music() {
    static const Vocabulary table{
        {
            {1, "", "allconcerts", {1}, {}},
            {2, "velbrin_category_music_blues", "blues", {209986, 441194}, {}},
            {3, "velbrin_music_classical", "classical", {178738}, {}},
            {4, "velbrin_music_country_folk", "countryandfolk", {195487}, {}},
            {5, "velbrin_music_dance_electronica", "danceandelectronica", {195489}, {}},
            {6, "velbrin_music_hip_hop", "hiphop", {195739, 441193}, {}},
            {7, "velbrin_category_music_jazz", "jazz", {739127, 195737, 441194}, {}},
            {8, "velbrin_category_music_pop", "pop", {195743, 441193}, {}},
            {9, "velbrin_music_r&b", "randb", {441194, 195742}, {}},
            {10, "velbrin_category_music_rock", "rock", {209736, 195736, 739180, 739214, 441193}, {}},
            {11, "velbrin_music_world_new_age", "worldandnewage", {195744}, {}},
        },
        VLLocalizedStringKeyAllConcertsEvents,
        VLLocalizedStringKeyAllConcertsPerformers,
        "allconcerts"};
    return table;
}

const Vocabulary& theater() {
    static const Vocabulary table{
        {
            {1, "", "alltheater", {174}, {}},
            {2, "velbrin_generic_arts_crafts", "artsandcrafts", {739092}, {}},
            {3, "velbrin_category_theater_ballet", "ballet", {174740}, {}},
            {4, "velbrin_event_grouping_teather_cirque_du_soleil", "cirquedusoleil", {}, {67915}},
            {5, "velbrin_music_classical", "classical", {178, 174738}, {}},
            {6, "velbrin_category_theater_comedy", "comedy", {209}, {}},
            {7, "velbrin_theater_conventions", "conventions", {194}, {}},
            {8, "velbrin_music_dance", "dance", {176}, {}},
            {9, "velbrin_category_theater_family", "family", {5242}, {}},
            {10, "velbrin_theater_festivals_fairs", "festivalsandfairs", {23390}, {}},
            {11, "velbrin_theater_film_festivals", "filmfestivals", {}, {11567}},
            {12, "velbrin_theater_food_dining", "foodanddining", {739710}, {}},
            {13, "velbrin_theater_vegas_shows", "vegasshows", {}, {127120, 729349, 8527, 460949, 360738, 461195}},
            {14, "velbrin_theater_movie_events", "movieevents", {141336}, {}},
            {15, "velbrin_theater_museums", "museums", {405180}, {}},
            {16, "velbrin_theater_musicals", "musicals", {700188}, {}},
            {17, "velbrin_music_opera", "opera", {178}, {}},
            {18, "velbrin_category_other", "other", {44509}, {}},
            {19, "velbrin_category_theater_performing_arts", "performingarts", {739237}, {}},
            {20, "velbrin_category_theater_plays", "plays", {700189}, {}},
            {21, "velbrin_theater_tourist_attractions", "touristattractions", {}, {1493394}},
            {22, "velbrin_theater_tv_shows", "tvshows", {}, {9613}},
            {23, "velbrin_theater_vip_events", "vipevents", {138126}, {}},
            {24, "velbrin_category_theater_visual_arts", "visualarts", {739151}, {}},
        },
        VLLocalizedStringKeyAllTheaterEvents,
        VLLocalizedStringKeyAllTheaterPerformers,
        "alltheater"};
    return table;
}

const Vocabulary* vocabularyForRowType(long rowType) {
    switch (rowType) {
    case VLExploreCategoryTypeSports:
        return &sports();
    case VLExploreCategoryTypeMusic:
        return &music();
    case VLExploreCategoryTypeTheater:
        return &theater();
    default:
        return nullptr;
    }
}

std::shared_ptr<VLI18nConfiguration> filterConfiguration() {
    const auto chosen = VLLocationManager::chosenLocation();
    auto manager = VLI18nConfigurationManager::sharedInstance();
    if (chosen && chosen->countryCode() && !chosen->countryCode()->empty()) {
        if (auto configuration = manager->configurationForCountryCode(chosen->countryCode())) {
            return configuration;
        }
    }
    return manager->deviceConfiguration();
}

ns::Value idDictionary(long type, const std::vector<long>& ids, bool getAll) {
    ns::Value value;
    if (getAll) {
        value = ns::Value::array();
        for (const long id : ids) {
            value.append(ns::Value(id));
        }
    } else {
        value = ns::Value(ids.front());
    }
    return ns::Value::object({{VLEventWithFilterKeyIDType, ns::Value(type)}, {VLEventWithFilterKeyIDValue, value}});
}

std::optional<std::string> joined(const std::optional<std::string>& base, long id) {
    if (!base) {
        return std::nullopt;
    }
    return ns::format("%@%@", *base, id);
}

} // namespace

std::shared_ptr<VLExploreManager> VLExploreManager::sharedInstance() {
    return vl::shared<VLExploreManager>();
}

void VLExploreManager::resetSharedInstanceForTesting() {
    vl::resetShared<VLExploreManager>();
}

std::vector<long> VLExploreManager::sportsFilterTypes() const {
    const auto configuration = filterConfiguration();
    return configuration ? configuration->sportFilters() : std::vector<long>{};
}

std::vector<long> VLExploreManager::musicFilterTypes() const {
    const auto configuration = filterConfiguration();
    return configuration ? configuration->musicFilters() : std::vector<long>{};
}

std::vector<long> VLExploreManager::theaterFilterTypes() const {
    const auto configuration = filterConfiguration();
    return configuration ? configuration->theaterFilters() : std::vector<long>{};
}

std::string VLExploreManager::activityTypeWithDomain(std::string_view domain, std::string_view subcategory) {
    return ns::format("%@.%@", std::string(domain), std::string(subcategory));
}

std::string VLExploreManager::identifierForSportsCategoryType(long type) {
    return sports().identifier(type);
}
std::string VLExploreManager::identifierForMusicCategoryType(long type) {
    return music().identifier(type);
}
std::string VLExploreManager::identifierForTheaterCategoryType(long type) {
    return theater().identifier(type);
}
std::string VLExploreManager::titleForSportsSubcategoryType(long type, bool isForEvents) {
    return sports().title(type, isForEvents);
}
std::string VLExploreManager::titleForMusicSubcategoryType(long type, bool isForEvents) {
    return music().title(type, isForEvents);
}
std::string VLExploreManager::titleForTheaterSubcategoryType(long type, bool isForEvents) {
    return theater().title(type, isForEvents);
}
std::vector<long> VLExploreManager::categoryIdsForSportsSubcategory(long type) {
    return sports().categoryIds(type);
}
std::vector<long> VLExploreManager::categoryIdsForMusicSubcategory(long type) {
    return music().categoryIds(type);
}
std::vector<long> VLExploreManager::categoryIdsForTheaterSubcategory(long type) {
    return theater().categoryIds(type);
}
std::vector<long> VLExploreManager::groupingIdsForSportsSubcategory(long type) {
    return sports().groupingIds(type);
}
std::vector<long> VLExploreManager::groupingIdsForMusicSubcategory(long) {
    return {};
}
std::vector<long> VLExploreManager::groupingIdsForTheaterSubcategory(long type) {
    return theater().groupingIds(type);
}

std::optional<ns::Value> VLExploreManager::categoryOrGroupingIDForSubcategory(long subcategory, long rowType,
                                                                              bool getAll) {
    const auto* vocabulary = vocabularyForRowType(rowType);
    if (!vocabulary) {
        return std::nullopt;
    }
    if (auto ids = vocabulary->categoryIds(subcategory); !ids.empty()) {
        return idDictionary(0, ids, getAll);
    }
    if (auto ids = vocabulary->groupingIds(subcategory); !ids.empty()) {
        return idDictionary(1, ids, getAll);
    }
    if (auto ids = vocabulary->categoryIds(1); !ids.empty()) {
        return idDictionary(0, ids, getAll);
    }
    return std::nullopt;
}

std::optional<std::string> VLExploreManager::webpageURLForCategoryID(long categoryId) {
    const auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
    return joined(configuration ? configuration->categoryURLPath() : std::nullopt, categoryId);
}

std::optional<std::string> VLExploreManager::webpageURLForGroupingID(long groupingId) {
    const auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
    return joined(configuration ? configuration->groupingURLPath() : std::nullopt, groupingId);
}

namespace NSStringTypes {

namespace {
std::optional<std::string> titleFromTable(const std::map<long, std::string>& table, long id) {
    const auto it = table.find(id);
    if (it == table.end()) {
        return std::nullopt;
    }
    return VLString::localized(it->second);
}
} // namespace

std::optional<std::string> categoryTitleForCategoryID(long categoryId) {
    static const std::map<long, std::string> table{
        {0, VLLocalizedStringKeyAllForEventCategories},
        {28, "velbrin_category_sports"},
        {110, "velbrin_category_sports_motorsports"},
        {7368, "velbrin_category_sports_fight"},
        {490473, "velbrin_category_sports_cricket"},
        {700278, "velbrin_category_sports_darts"},
        {135925, "velbrin_category_sports_rugby"},
        {113, "velbrin_category_sports_wrestling"},
        {7667, "velbrin_category_sports_tennis"},
        {111, "velbrin_category_sports_golf"},
        {114, "velbrin_category_sports_soccer"},
        {30, "velbrin_category_sports_basketball"},
        {727875, "velbrin_category_sports_handball"},
        {32, "velbrin_category_sports_hockey"},
        {154993, "velbrin_category_sports_volleyball"},
        {3643, "velbrin_category_sports_biathlon"},
        {10949, "velbrin_category_sports_boxing"},
        {1, "velbrin_category_concert"},
        {178738, "velbrin_category_music_classical_vocal"},
        {195487, "velbrin_category_music_country_folk"},
        {195489, "velbrin_category_music_dance_electronica"},
        {739127, "velbrin_category_music_acid_jazz"},
        {195737, "velbrin_category_music_jazz"},
        {441194, "velbrin_category_music_jazz_blues_rnb"},
        {209986, "velbrin_category_music_blues"},
        {195742, "velbrin_category_music_rnb_soul"},
        {209736, "velbrin_category_music_rock"},
        {195736, "velbrin_category_music_hard_rock_metal"},
        {739180, "velbrin_category_music_progressive_rock"},
        {739214, "velbrin_category_music_surf_rock"},
        {195743, "velbrin_category_music_pop"},
        {441193, "velbrin_category_music_rock_pop_hip_hop"},
        {195739, "velbrin_category_music_rap_hip_hop"},
        {195744, "velbrin_category_music_world_new_age"},
        {174, "velbrin_category_theater"},
        {178, "velbrin_category_theater_classical_opera"},
        {174738, "velbrin_category_theater_classical_orchestra_instrumental"},
        {739092, "velbrin_category_theater_arts_crafts"},
        {209, "velbrin_category_theater_comedy"},
        {739703, "velbrin_category_theater_ballroom"},
        {176, "velbrin_category_theater_ballet"},
        {739707, "velbrin_category_theater_modern_dance"},
        {739704, "velbrin_category_theater_salsa"},
        {739705, "velbrin_category_theater_swing"},
        {739706, "velbrin_category_theater_tango"},
        {739708, "velbrin_category_theater_waltz"},
        {5242, "velbrin_category_theater_family"},
        {23390, "velbrin_category_theater_festival_fairs"},
        {254986, "velbrin_category_theater_food_drink_festivals"},
        {739710, "velbrin_category_theater_food_dining"},
        {141336, "velbrin_category_theater_movie"},
        {405180, "velbrin_category_theater_museum"},
        {700188, "velbrin_category_theater_musical"},
        {44509, "velbrin_category_other_theater"},
        {739237, "velbrin_category_theater_performing_arts"},
        {700189, "velbrin_category_theater_plays"},
        {194, "velbrin_category_theater_speaking_tours_conventions"},
        {138126, "velbrin_category_theater_vip_event_party"},
        {739151, "velbrin_category_theater_visual_arts"},
    };
    return titleFromTable(table, categoryId);
}

std::optional<std::string> groupingTitleForGroupingID(long groupingId) {
    static const std::map<long, std::string> table{
        {81, "velbrin_event_grouping_sports_mlb"},
        {121, "velbrin_event_grouping_sports_nfl"},
        {115, "velbrin_event_grouping_sports_nba"},
        {144, "velbrin_event_grouping_sports_nhl"},
        {122, "velbrin_event_grouping_sports_ncaa_football"},
        {333, "velbrin_event_grouping_sports_ncaa_basketball"},
        {8148, "velbrin_category_sports_ncaa_baseball"},
        {67915, "velbrin_event_grouping_teather_cirque_du_soleil"},
        {11567, "velbrin_event_grouping_teather_film_festival"},
        {127120, "velbrin_event_grouping_las_vegas_cirque_du_soleil"},
        {729349, "velbrin_event_grouping_las_vegas_float_showcase"},
        {8527, "velbrin_event_grouping_las_vegas_show"},
        {460949, "velbrin_event_grouping_las_vegas_sin_city_comedy_show"},
        {360738, "velbrin_event_grouping_las_vegas_phantom_spectacular"},
        {461195, "velbrin_event_grouping_las_vegas_ultimate_variety_show"},
        {1493394, "velbrin_event_grouping_tourist_attraction"},
        {9613, "velbrin_event_grouping_tv_show"},
    };
    return titleFromTable(table, groupingId);
}

} // namespace NSStringTypes
