#include "NetworkTestSupport.h"

#include "VLNetwork/UIImageView+Extension.h"

#include "UIKit/Controls/ImageView.h"
#include "UIKit/Core/Image.h"

#include <gtest/gtest.h>

using namespace vlnettest;

namespace {
class VLNetworkImageTest : public NetworkTest {};
} // namespace

TEST_F(VLNetworkImageTest, ScalingFillsTheTargetCentredOnTheRegion) {
    EXPECT_EQ(UIImageViewExtension::drawRectForImageSize({100, 50}, {50, 50}, ui::Rect()), ui::Rect(-25, 0, 100, 50));
    EXPECT_EQ(UIImageViewExtension::drawRectForImageSize({100, 50}, {50, 50}, ui::Rect(0, 0, 100, 50)),
              ui::Rect(0, 0, 100, 50));
    auto image = ui::Image::imageWithColor(ui::Color(1, 0, 0, 1), {100, 50});
    EXPECT_EQ(UIImageViewExtension::imageWithImage(image, {0, 50}, ui::Rect()), image);
    auto filled = UIImageViewExtension::imageWithImage(image, {50, 50}, ui::Rect());
    EXPECT_EQ(filled->size(), ui::Size(50, 50));
}

TEST_F(VLNetworkImageTest, LoadsIntoTheViewOrKeepsThePlaceholder) {
    auto view = std::make_shared<ui::ImageView>(ui::Rect(0, 0, 4, 6));
    auto placeholder = ui::Image::imageWithColor(ui::Color(0, 0, 1, 1));
    std::shared_ptr<ui::Image> shown;
    UIImageViewExtension::setImageFromURL(view, appURL("/sandbox/image.png"), placeholder, ui::Rect(),
                                          [&](const auto&, const auto&, const auto& image) { shown = image; });
    EXPECT_EQ(view->image(), placeholder);
    ASSERT_TRUE(waitFor([&] { return shown != nullptr; }));
    EXPECT_EQ(view->image(), shown);
    EXPECT_EQ(shown->size(), ui::Size(4, 6));

    ns::ErrorPtr failure;
    UIImageViewExtension::setImageFromURL(
        view, appURL("/sandbox/fault/status/404"), placeholder, ui::Rect(), nullptr,
        [&](const auto&, const auto&, const ns::ErrorPtr& error) { failure = error; });
    ASSERT_TRUE(waitFor([&] { return failure != nullptr; }));
    EXPECT_EQ(view->image(), placeholder);
    UIImageViewExtension::cancelImageDownload(std::make_shared<ui::ImageView>());
}
