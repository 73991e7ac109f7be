// The render configuration's look-ups (own, default, none; no state fallback) and the user's options.

#include "VLSeatMap/Models/VLSeatMapRenderConfiguration.h"
#include "VLSeatMap/Models/VLSeatMapSectionRenderConfiguration.h"
#include "VLSeatMap/Models/VLSeatMapSectionStateRenderConfiguration.h"
#include "VLSeatMap/Models/VLSeatMapUserConfig.h"

#include <gtest/gtest.h>

namespace {

TEST(SeatMapRenderConfigurationTest, SectionLookUpFallsBackToTheDefaultOnly) {
    VLSeatMapRenderConfiguration config;
    EXPECT_EQ(config.configForSectionId("101"), nullptr);
    auto fallback = std::make_shared<VLSeatMapSectionRenderConfiguration>();
    config.setDefaultSectionConfig(fallback);
    EXPECT_EQ(config.configForSectionId("101"), fallback);
    EXPECT_EQ(config.configForSectionId(""), fallback);
    auto own = std::make_shared<VLSeatMapSectionRenderConfiguration>();
    config.setConfig(own, "101");
    EXPECT_EQ(config.configForSectionId("101"), own);
    EXPECT_EQ(config.configForSectionId("102"), fallback);
    config.setConfig(nullptr, "101");
    EXPECT_EQ(config.configForSectionId("101"), fallback);
    EXPECT_TRUE(config.configDict().empty());
}

TEST(SeatMapRenderConfigurationTest, StateLookUpHasNoFallback) {
    VLSeatMapSectionRenderConfiguration config;
    auto selected = std::make_shared<VLSeatMapSectionStateRenderConfiguration>();
    config.setConfig(selected, 2);
    EXPECT_EQ(config.configForState(2), selected);
    EXPECT_EQ(config.configForState(0), nullptr);
    EXPECT_EQ(config.configForState(1), nullptr);
    config.setConfig(std::make_shared<VLSeatMapSectionStateRenderConfiguration>(), 7); // any integer
    EXPECT_NE(config.configForState(7), nullptr);
    config.setConfig(nullptr, 2);
    EXPECT_EQ(config.configForState(2), nullptr);
}

TEST(SeatMapRenderConfigurationTest, StateDefaults) {
    VLSeatMapSectionStateRenderConfiguration state;
    EXPECT_EQ(state.opacity(), 1.0);
    EXPECT_EQ(state.strokeWidth(), 0.0);
    EXPECT_EQ(state.strokeOpacity(), 0.0);
    ASSERT_TRUE(state.strokeColor());
    EXPECT_EQ(*state.strokeColor(), ui::Color::clearColor());
    EXPECT_FALSE(state.fillColor());
}

TEST(SeatMapUserConfigTest, ResetTakesTheDefaultMultipleSelection) {
    VLSeatMapUserConfig config;
    EXPECT_EQ(config.zoneMode(), 0);
    EXPECT_FALSE(config.multiSelectSection());
    EXPECT_TRUE(config.shouldDefaultMultiSelectSection());
    config.setZoneMode(1);
    config.resetOption();
    EXPECT_EQ(config.zoneMode(), 0);
    EXPECT_TRUE(config.multiSelectSection());
    config.setShouldDefaultMultiSelectSection(false);
    config.resetOption();
    EXPECT_FALSE(config.multiSelectSection());
}

TEST(SeatMapUserConfigTest, EqualityAndHash) {
    auto make = [](long zone, bool multi, bool defaultMulti) {
        auto config = std::make_shared<VLSeatMapUserConfig>();
        config->setZoneMode(zone);
        config->setMultiSelectSection(multi);
        config->setShouldDefaultMultiSelectSection(defaultMulti);
        return config;
    };
    const auto a = make(1, true, true), b = make(1, true, true);
    EXPECT_TRUE(a->isEqual(b.get()));
    EXPECT_EQ(a->hash(), b->hash());
    EXPECT_EQ(a->hash(), 1u); // 1 ^ 1 ^ 1
    EXPECT_FALSE(a->isEqual(make(0, true, true).get()));
    EXPECT_FALSE(a->isEqual(make(1, false, true).get()));
    EXPECT_FALSE(a->isEqual(make(1, true, false).get()));
    EXPECT_FALSE(a->isEqual(std::make_shared<VLSeatMapSectionRenderConfiguration>().get()));
    EXPECT_FALSE(a->isEqual(static_cast<const ns::Object*>(nullptr)));
}

} // namespace
