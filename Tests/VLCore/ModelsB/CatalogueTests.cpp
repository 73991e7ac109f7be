#include "ModelsBTestSupport.h"

#include "VLCore/Models/VLAncestors.h"
#include "VLCore/Models/VLBiography.h"
#include "VLCore/Models/VLCategory.h"
#include "VLCore/Models/VLGrouping.h"

using namespace modelstest;

namespace {
class CatalogueTest : public ModelsTest {};

std::vector<std::optional<std::string>> ids(const std::shared_ptr<VLAncestors>& ancestors) {
    std::vector<std::optional<std::string>> out;
    for (const auto& category : ancestors->categories().value_or(VLAncestors::Categories{})) {
        out.push_back(category->categoryId());
    }
    return out;
}
} // namespace

TEST_F(CatalogueTest, AncestorsDropRootMissingAndRepeatedCategories) {
    const auto ancestors = VLAncestors::initWithDictionary(json(
        R"({"categories": [{"id": "0", "name": "Root"}, {"name": "No id"}, {"id": 28, "name": "Sports"},
                           {"id": "00"}, {"id": "28", "name": "Again"}]})"));
    EXPECT_EQ(ids(ancestors), (std::vector<std::optional<std::string>>{"28", "00"}));
    EXPECT_EQ(ancestors->categories()->front()->name(), "Sports");

    for (const char* text : {R"({})", R"({"categories": [{"id": "0"}, {}]})", R"({"categories": []})"}) {
        EXPECT_FALSE(VLAncestors::initWithDictionary(json(text))->categories()) << text;
    }
    const auto suggestion =
        VLAncestors::initWithDictionaryForSuggestion(json(R"({"categories": [{"id": "5", "name": "x"}]})"));
    EXPECT_EQ(ids(suggestion), (std::vector<std::optional<std::string>>{"5"}));
    EXPECT_FALSE(suggestion->categories()->front()->name());
}

TEST_F(CatalogueTest, SetterAndArchiveRemoveRepeats) {
    VLAncestors ancestors;
    ancestors.setCategories(
        VLAncestors::Categories{VLCategory::initWithID("1"), VLCategory::initWithID("1"), VLCategory::initWithID("2")});
    auto shared = std::make_shared<VLAncestors>(ancestors);
    EXPECT_EQ(ids(shared), (std::vector<std::optional<std::string>>{"1", "2"}));
    const auto back = roundTrip(shared);
    ASSERT_TRUE(back);
    EXPECT_EQ(ids(back), (std::vector<std::optional<std::string>>{"1", "2"}));
}

TEST_F(CatalogueTest, CategoryNames) {
    EXPECT_EQ(VLCategory().name(), "");
    EXPECT_FALSE(VLCategory::initWithID("3")->name());
    EXPECT_FALSE(VLCategory::initWithDictionary(json(R"({"id": "3"})"))->name());
    const auto back = roundTrip(VLCategory::initWithID("3"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->categoryId(), "3");
    EXPECT_FALSE(back->name());
    EXPECT_EQ(VLGrouping().name(), "");
    EXPECT_FALSE(roundTrip(VLGrouping::initWithDictionary(json(R"({"id": "81"})")))->name());
}

TEST_F(CatalogueTest, GroupingsCompareByIdentifier) {
    const auto a = VLGrouping::initWithDictionary(json(R"({"id": "81", "name": "League"})"));
    const auto b = VLGrouping::initWithDictionary(json(R"({"id": "81", "name": "Other"})"));
    const auto c = VLGrouping::initWithDictionary(json(R"({"id": "121", "name": "League"})"));
    EXPECT_TRUE(a->isEqual(b.get()));
    EXPECT_EQ(a->hash(), b->hash());
    EXPECT_FALSE(a->isEqual(c.get()));
    EXPECT_FALSE(a->isEqual(VLCategory::initWithID("81").get()));
    const auto back = roundTrip(a);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isEqual(a.get()));
    EXPECT_EQ(back->name(), "League");
}

TEST_F(CatalogueTest, BiographyReadsAndArchives) {
    const auto biography = VLBiography::initWithDictionary(
        json(R"({"description": "Formed in a garage.", "providedBy": "Editors", "locale": "en_GB"})"));
    EXPECT_EQ(biography->biography(), "Formed in a garage.");
    EXPECT_EQ(biography->locale()->localeIdentifier(), "en_GB");
    const auto back = roundTrip(biography);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->biography(), "Formed in a garage.");
    EXPECT_EQ(back->providedBy(), "Editors");
    EXPECT_EQ(back->locale()->localeIdentifier(), "en_GB");
    EXPECT_FALSE(VLBiography::initWithDictionary(json("{}"))->locale());
}
