#include "ModelsBTestSupport.h"

#include "VLCore/Models/VLPerformer.h"

#include "VLUtilities/Core/VLLogger.h"

#include "VLNetwork/UIImageView+Extension.h"

#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include "UIKit/Controls/ImageView.h"
#include "UIKit/Core/GraphicsContext.h"
#include "UIKit/Core/Image.h"

using namespace modelstest;

namespace {

class PerformerTest : public ModelsTest {
protected:
    void SetUp() override {
        ModelsTest::SetUp();
        sink_ = VLLogger::sharedInstance()->addSink(
            [this](unsigned long level, const std::string& line) { errors_.push_back(line); });
    }
    void TearDown() override {
        VLLogger::sharedInstance()->removeSink(sink_);
        ModelsTest::TearDown();
    }
    std::vector<std::string> errors_;
    std::uint64_t sink_ = 0;
};

std::shared_ptr<VLAncestors> ancestorsWith(std::vector<std::string> ids) {
    auto ancestors = std::make_shared<VLAncestors>();
    VLAncestors::Categories categories;
    for (auto& id : ids) {
        categories.push_back(VLCategory::initWithID(id));
    }
    ancestors->setCategories(std::move(categories));
    return ancestors;
}

} // namespace

TEST_F(PerformerTest, DefaultShape) {
    const auto performer = VLPerformer::initWithDictionary(fixture("performer.json"));
    EXPECT_EQ(performer->performerId(), "7001");
    EXPECT_EQ(performer->name(), "Harbour Lions"); // the localised "Tickets" is cleaned away
    EXPECT_EQ(performer->performerType(), "team"); // from "entityType"
    EXPECT_TRUE(performer->isTeam() && performer->isTeamId());
    EXPECT_EQ(performer->categoryTypeId(), "28");
    EXPECT_EQ(performer->eventCount()->integerValue(), 41);
    ASSERT_EQ(performer->images()->size(), 2u);
    EXPECT_EQ(performer->primaryImage(), performer->images()->at(1));
    EXPECT_EQ(performer->imageURLString(), "https://img.example.test/lions/crop.jpg");
    // The primary image has no thumbnail, the first one has.
    EXPECT_EQ(performer->thumbnailSSLURL(), "https://img.example.test/lions/s-l200.jpg");
    ASSERT_TRUE(performer->groupings());
    EXPECT_TRUE(performer->isNFL() && performer->hasHomeAway() && !performer->isMLB());
    EXPECT_TRUE(performer->isHomeAway()); // category 32
    EXPECT_EQ(performer->biographies()->front()->providedBy(), "Editors");
    EXPECT_EQ(performer->teamColors()->size(), 2u);
    EXPECT_TRUE(performer->isAwayTeam());
    EXPECT_EQ(performer->tagline(), "Roar on");
    ASSERT_TRUE(performer->partnerConfig());
    EXPECT_TRUE(performer->shouldUseNFLLayout() && performer->shouldUsePartnerSportsLayout());
    EXPECT_EQ(performer->partnerSquareLogoUrl()->absoluteString(),
              "https://assets.example.test/profootball/lions_alt.png");
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("reading dynamic attributes failed for performer 7001"), std::string::npos);
}

TEST_F(PerformerTest, OtherShapesAndDynamicAttributeErrors) {
    const auto recommendation = VLPerformer::initWithDictionaryForRecommendations(
        json(R"({"entityType": "team", "id": "9", "name": "Bay Stars", "count": 3,
                 "ancestors": {"categories": [{"id": "28"}], "groupings": [{"id": "81", "name": "Baseball"}]}})"));
    EXPECT_FALSE(recommendation->performerType());
    EXPECT_TRUE(recommendation->images() && recommendation->images()->empty());
    EXPECT_FALSE(recommendation->ancestors());
    EXPECT_TRUE(recommendation->isMLB());
    EXPECT_EQ(recommendation->eventCount()->integerValue(), 3);
    EXPECT_FALSE(recommendation->imageURLString() || recommendation->thumbnailSSLURL() ||
                 recommendation->primaryImage());

    const auto plain = VLPerformer::initWithDictionary(json(R"({"id": "9", "images": [], "name": "Solo Act"})"));
    EXPECT_FALSE(plain->images());
    EXPECT_EQ(plain->name(), "Solo Act");
    EXPECT_TRUE(plain->isPerformerId());
    EXPECT_FALSE(plain->isGroupingId() || plain->isCategoryId() || plain->isTeamId());
    EXPECT_EQ(plain->categoryTypeId(), "-1");

    const auto suggestion =
        VLPerformer::initWithDictionaryForSuggestion(json(R"({"id": "4", "name": "A Tickets", "type": "team"})"));
    EXPECT_EQ(suggestion->name(), "A");
    EXPECT_FALSE(suggestion->performerType());

    errors_.clear();
    VLPerformer::initWithDictionary(json(R"({"id": "1", "dynamicAttributes": {"name": "tagline"}})"));
    EXPECT_TRUE(errors_.empty());
    const auto broken = VLPerformer::initWithDictionary(json(
        R"({"id": "1", "dynamicAttributes": [{"name": "partnerConfig", "value": "{not json"}, {"name": "partnerConfig", "value": ""}]})"));
    EXPECT_FALSE(broken->partnerConfig());
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("reading partner config failed, "), std::string::npos);
}

TEST_F(PerformerTest, CategoryType) {
    struct Case {
        std::vector<std::string> ids;
        std::optional<std::string> type;
    } cases[] = {{{}, "-1"}, {{"00", "28"}, "28"}, {{"00"}, "00"}, {{"5", "28"}, "5"}, {{"0x", "174"}, "174"}};
    for (const auto& c : cases) {
        VLPerformer performer;
        if (!c.ids.empty()) {
            performer.setAncestors(ancestorsWith(c.ids));
        }
        EXPECT_EQ(performer.categoryTypeId(), c.type) << c.ids.size();
    }
    VLPerformer team;
    team.setAncestors(ancestorsWith({"00", "28"}));
    EXPECT_TRUE(team.isTeam());
}

TEST_F(PerformerTest, WebPageAddress) {
    VLPerformer performer;
    EXPECT_FALSE(performer.webpageURL());
    performer.setPerformerId("7");
    EXPECT_EQ(performer.webpageURL(), "https://www.example.test/performer/7/");
    performer.setWebURI("/x");
    EXPECT_EQ(performer.webpageURLWithSEO(false), "https://www.example.test/performer/7/");
    EXPECT_EQ(performer.webpageURL(), "https://www.example.test/x");
}

TEST_F(PerformerTest, PartnerBrandingFollowsTheBlacklist) {
    auto performer = VLPerformer::initWithDictionary(fixture("performer.json"));
    auto groupings = *performer->groupings();
    groupings.push_back(VLGrouping::initWithDictionary(json(R"({"id": "81", "name": "Baseball"})")));
    performer->setGroupings(groupings);
    EXPECT_TRUE(performer->shouldUseMLBLayout());
    VLLocale::testWithDeviceRegion("GB"); // its configuration blacklists grouping 81
    EXPECT_FALSE(performer->shouldUseMLBLayout());
    EXPECT_TRUE(performer->shouldUseNFLLayout());
    EXPECT_TRUE(performer->partnerColor().has_value());

    performer->setGroupings(VLPerformer::Groupings{VLGrouping::initWithDictionary(json(R"({"id": "81"})"))});
    EXPECT_FALSE(performer->shouldUsePartnerSportsLayout());
    EXPECT_FALSE(performer->partnerColor() || performer->partnerSquareLogoUrl());
}

TEST_F(PerformerTest, TakeImagesReplacesEvenWithNothing) {
    auto performer = VLPerformer::initWithDictionary(fixture("performer.json"));
    auto other = VLPerformer::initWithDictionary(json(R"({"id": "2", "images": [{"url": "https://i.test/1.jpg"}]})"));
    performer->takeImagesFromPerformer(other);
    EXPECT_EQ(performer->images()->size(), 1u);
    EXPECT_FALSE(performer->groupings());
    EXPECT_FALSE(performer->partnerConfig());
    performer->takeImagesFromPerformer(nullptr);
    EXPECT_FALSE(performer->images());
}

TEST_F(PerformerTest, IdentityAndOrder) {
    auto a =
        VLPerformer::initWithDictionary(json(R"({"id": "1", "name": "abc", "images": [{"url": "https://i.test/a"}]})"));
    auto b = VLPerformer::initWithDictionary(json(R"({"id": "1", "name": "abc"})"));
    auto upper = VLPerformer::initWithDictionary(json(R"({"id": "1", "name": "ABC"})"));
    EXPECT_TRUE(a->isEqual(b.get()));
    EXPECT_EQ(a->hash(), b->hash());
    EXPECT_FALSE(a->isEqual(upper.get()));
    EXPECT_NE(a->compare(*upper), ns::NSOrderedSame);
    VLPerformer noName;
    noName.setPerformerId("1");
    EXPECT_FALSE(noName.isEqual(&noName));
    EXPECT_EQ(noName.compare(*a), ns::NSOrderedSame);
}

TEST_F(PerformerTest, ArchiveKeepsItsKeysOnly) {
    const auto performer = VLPerformer::initWithDictionary(fixture("performer.json"));
    const auto back = roundTrip(performer);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isEqual(performer.get()));
    EXPECT_EQ(back->ancestors()->categories()->size(), 2u);
    EXPECT_EQ(back->images()->size(), 2u);
    EXPECT_EQ(back->performerType(), "team");
    EXPECT_EQ(back->biographies()->front()->biography(), "Founded by dock workers.");
    EXPECT_EQ(back->webURI(), "/harbour-lions-tickets/");
    EXPECT_EQ(back->teamColors(), performer->teamColors());
    EXPECT_FALSE(back->eventCount() || back->groupings() || back->partnerConfig() || back->tagline() || back->role());
    EXPECT_FALSE(back->isNFL() || back->isAwayTeam());
}

TEST_F(PerformerTest, ArchiveWritesEveryKeyWithOrWithoutItsValue) {
    // Each optional field cleared in turn (and all at once): every key is still written, the cleared field
    // comes back absent and the others survive.
    using Clear = void (*)(VLPerformer&);
    const std::vector<std::pair<std::string, Clear>> cases = {
        {"id", [](VLPerformer& p) { p.setPerformerId(std::nullopt); }},
        {"name", [](VLPerformer& p) { p.setName(std::nullopt); }},
        {"ancestors", [](VLPerformer& p) { p.setAncestors(nullptr); }},
        {"images", [](VLPerformer& p) { p.setImages(std::nullopt); }},
        {"type", [](VLPerformer& p) { p.setPerformerType(std::nullopt); }},
        {"biographies", [](VLPerformer& p) { p.setBiographies(std::nullopt); }},
        {"webURI", [](VLPerformer& p) { p.setWebURI(std::nullopt); }},
        {"teamColors", [](VLPerformer& p) { p.setTeamColors(std::nullopt); }},
    };
    const auto present = [](const VLPerformer& p) {
        return std::vector<bool>{p.performerId().has_value(),   p.name().has_value(),
                                 p.ancestors() != nullptr,      p.images().has_value(),
                                 p.performerType().has_value(), p.biographies().has_value(),
                                 p.webURI().has_value(),        p.teamColors().has_value()};
    };
    const auto keysWritten = [](const VLPerformer& p) {
        ns::KeyedArchiver coder;
        p.encodeWithCoder(coder);
        const auto data = coder.encodedData();
        ns::KeyedUnarchiver reader(*data);
        std::vector<std::string> keys;
        for (const char* key : {"id", "name", "ancestors", "images", "type", "biographies", "webURI", "teamColors"}) {
            if (reader.decodeValueForKey(key)) {
                keys.push_back(key);
            }
        }
        return keys;
    };
    const std::vector<std::string> allKeys = {"id",   "name",        "ancestors", "images",
                                              "type", "biographies", "webURI",    "teamColors"};

    auto empty = std::make_shared<VLPerformer>();
    EXPECT_EQ(keysWritten(*empty), allKeys);
    const auto emptyBack = roundTrip(empty);
    ASSERT_TRUE(emptyBack);
    EXPECT_EQ(present(*emptyBack), std::vector<bool>(8, false));

    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        auto performer = VLPerformer::initWithDictionary(fixture("performer.json"));
        cases[i].second(*performer);
        EXPECT_EQ(keysWritten(*performer), allKeys);
        const auto back = roundTrip(performer);
        ASSERT_TRUE(back);
        std::vector<bool> expected(8, true);
        expected[i] = false;
        EXPECT_EQ(present(*back), expected);
    }
}

TEST_F(PerformerTest, ImageWithRegionOfInterestShowsThePlaceholderFirst) {
    auto view = std::make_shared<ui::ImageView>();
    auto placeholder = ui::Image::imageWithColor(ui::Color(1, 0, 0, 1));
    VLPerformer().setImageWithROIForImageView(view, placeholder); // no images: no URL, the placeholder stays
    EXPECT_EQ(view->image(), placeholder);
}

TEST_F(PerformerTest, ImagesFillTheViewAroundTheRegionOfInterest) {
    // Left half red, right half blue, 100 by 50 points at scale 1.
    const auto image = ui::Image::imageWithSize({100, 50}, 1, true, [](ui::GraphicsContext& context) {
        context.setFillColor(ui::Color(1, 0, 0, 1));
        context.fillRect({0, 0, 50, 50});
        context.setFillColor(ui::Color(0, 0, 1, 1));
        context.fillRect({50, 0, 50, 50});
    });
    const auto centred = UIImageViewExtension::imageWithImage(image, {50, 50}, ui::Rect::zero());
    const auto onRegion = UIImageViewExtension::imageWithImage(image, {50, 50}, {0, 0, 100, 50});
    ASSERT_TRUE(centred && onRegion);
    EXPECT_EQ(centred->size().width, 50);
    const auto& bitmap = *centred->bitmap();
    const int scale = static_cast<int>(centred->scale());
    EXPECT_GT(bitmap.colorAt(5 * scale, 25 * scale).red(), 0.9); // the middle of the image is shown
    EXPECT_GT(bitmap.colorAt(45 * scale, 25 * scale).blue(), 0.9);
    EXPECT_GT(onRegion->bitmap()->colorAt(45 * scale, 25 * scale).red(), 0.9); // drawn from the region's corner
    EXPECT_EQ(UIImageViewExtension::imageWithImage(image, {0, 50}, ui::Rect::zero()), image);
}
