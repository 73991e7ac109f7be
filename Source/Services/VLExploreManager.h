#pragma once
// The explore vocabulary the shell needs: the sports, music and theatre sub-category numbers offered for
// a country, and for each its identifier word, title, catalogue category ids and grouping ids, the
// category-or-grouping id dictionary of a sub-category and the web pages of category and grouping ids.
// Tables are built once per process.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The two keys of a category-or-grouping id dictionary (type 0 catalogue category, 1 grouping).
inline const std::string VLEventWithFilterKeyIDType = "VLEventWithFilterKeyIDType";
inline const std::string VLEventWithFilterKeyIDValue = "VLEventWithFilterKeyIDValue";

enum VLExploreCategoryType : long {
    VLExploreCategoryTypeSports = 0,
    VLExploreCategoryTypeMusic = 1,
    VLExploreCategoryTypeTheater = 2,
};

class VLExploreManager : public ns::Object {
public:
    [[nodiscard]] static std::shared_ptr<VLExploreManager> sharedInstance();
    static void resetSharedInstanceForTesting();
    [[nodiscard]] std::string className() const override { return "VLExploreManager"; }

    // The sub-category numbers configured for the chosen location's country, else the device's country.
    [[nodiscard]] std::vector<long> sportsFilterTypes() const;
    [[nodiscard]] std::vector<long> musicFilterTypes() const;
    [[nodiscard]] std::vector<long> theaterFilterTypes() const;

    [[nodiscard]] static std::string activityTypeWithDomain(std::string_view domain, std::string_view subcategory);

    // A number outside the table gives "allsports", "allconcerts" or "alltheater".
    [[nodiscard]] static std::string identifierForSportsCategoryType(long type);
    [[nodiscard]] static std::string identifierForMusicCategoryType(long type);
    [[nodiscard]] static std::string identifierForTheaterCategoryType(long type);
    // A number outside the table gives the all title in the wording asked for.
    [[nodiscard]] static std::string titleForSportsSubcategoryType(long type, bool isForEvents);
    [[nodiscard]] static std::string titleForMusicSubcategoryType(long type, bool isForEvents);
    [[nodiscard]] static std::string titleForTheaterSubcategoryType(long type, bool isForEvents);
    // In the table's order; empty for numbers without ids.
    [[nodiscard]] static std::vector<long> categoryIdsForSportsSubcategory(long type);
    [[nodiscard]] static std::vector<long> categoryIdsForMusicSubcategory(long type);
    [[nodiscard]] static std::vector<long> categoryIdsForTheaterSubcategory(long type);
    [[nodiscard]] static std::vector<long> groupingIdsForSportsSubcategory(long type);
    [[nodiscard]] static std::vector<long> groupingIdsForMusicSubcategory(long type);
    [[nodiscard]] static std::vector<long> groupingIdsForTheaterSubcategory(long type);

    // { type 0, category ids } when the sub-category has any, else { type 1, grouping ids }, else { type 0,
    // the ids of the category's all sub-category }; the value is every id with getAll, else the first id.
    // Null when all three are empty or the row type is not sports, music or theatre.
    [[nodiscard]] static std::optional<ns::Value> categoryOrGroupingIDForSubcategory(long subcategory, long rowType,
                                                                                     bool getAll);
    // The configured category or grouping URL followed by the id.
    [[nodiscard]] static std::optional<std::string> webpageURLForCategoryID(long categoryId);
    [[nodiscard]] static std::optional<std::string> webpageURLForGroupingID(long groupingId);
};

// Titles of catalogue category and grouping ids; null for ids outside the tables.
namespace NSStringTypes {
[[nodiscard]] std::optional<std::string> categoryTitleForCategoryID(long categoryId);
[[nodiscard]] std::optional<std::string> groupingTitleForGroupingID(long groupingId);
} // namespace NSStringTypes
