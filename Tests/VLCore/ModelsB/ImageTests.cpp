#include "ModelsBTestSupport.h"

#include "VLCore/Models/VLImage.h"

using namespace modelstest;

namespace {
class ImageTest : public ModelsTest {};

const char* kImage =
    R"({"url": "http://img.example.test/a/s-l1600.jpg", "urlSsl": "https://img.example.test/a/s-l1600.jpg",
  "sslUrl": "https://other.example.test/x.jpg", "source": "press", "isResizable": true, "width": 1600,
  "height": 1200, "alternateText": "A stage", "credit": "Photo Desk", "primaryInd": true, "type": "HERO",
  "regionOfInterest": "10,20,110,220"})";
} // namespace

TEST_F(ImageTest, ReadsEveryKeyAndUpgradesTheURL) {
    const auto image = VLImage::initWithDictionary(json(kImage));
    ASSERT_TRUE(image->url());
    EXPECT_EQ(image->url()->absoluteString(), "https://img.example.test/a/s-l1600.jpg");
    EXPECT_EQ(image->sslUrl(), "https://img.example.test/a/s-l1600.jpg"); // "urlSsl" wins over "sslUrl"
    EXPECT_EQ(image->source(), "press");
    EXPECT_TRUE(image->isResizable());
    EXPECT_EQ(image->width()->doubleValue(), 1600);
    EXPECT_EQ(image->alternateText(), "A stage");
    EXPECT_EQ(image->credit(), "Photo Desk");
    EXPECT_TRUE(image->isPrimary());
    EXPECT_EQ(image->type(), "HERO");
    EXPECT_EQ(image->regionOfInterest(), ui::Rect(10, 20, 100, 200));

    const auto empty = VLImage::initWithDictionary(ns::Value());
    EXPECT_FALSE(empty->url() || empty->sslUrl() || empty->isResizable() || empty->isPrimary());
    EXPECT_EQ(empty->regionOfInterest(), ui::Rect::zero());
}

TEST_F(ImageTest, SecureURLAndResizableFallbacks) {
    struct Case {
        const char* json;
        std::optional<std::string> sslUrl;
        bool resizable;
    } cases[] = {
        {R"({"sslUrl": "https://b.test/1.jpg"})", "https://b.test/1.jpg", false},
        {R"({"isResizable": false, "resizableInd": true})", std::nullopt, false},
        {R"({"isResizable": null, "resizableInd": true})", std::nullopt, false},
        {R"({"resizableInd": true})", std::nullopt, true},
        {R"({"url": "not a url"})", std::nullopt, false},
    };
    for (const auto& c : cases) {
        const auto image = VLImage::initWithDictionary(json(c.json));
        EXPECT_EQ(image->sslUrl(), c.sslUrl) << c.json;
        EXPECT_EQ(image->isResizable(), c.resizable) << c.json;
        EXPECT_FALSE(image->url()) << c.json;
    }
}

TEST_F(ImageTest, RegionOfInterestFromItsString) {
    struct Case {
        std::optional<std::string> text;
        ui::Rect rect;
    } cases[] = {
        {"10,20,110,220", {10, 20, 100, 200}},
        {"110,220,10,20", {110, 220, -100, -200}},
        {"10.7, 20,30x,40", {10, 20, 20, 20}},
        {"10,20,110", {}},
        {"10,20,110,220,5", {}},
        {"a,b,c,d", {}},
        {std::nullopt, {}},
    };
    VLImage image;
    for (const auto& c : cases) {
        image.setRegionOfInterestString(c.text);
        EXPECT_EQ(image.regionOfInterest(), c.rect) << c.text.value_or("nil");
        EXPECT_EQ(image.regionOfInterestString(), c.text);
    }
    image.setRegionOfInterest({1, 2, 3, 4});
    EXPECT_FALSE(image.regionOfInterestString()); // setting the rectangle leaves the string alone
}

TEST_F(ImageTest, ThumbnailAddress) {
    struct Case {
        const char* json;
        std::optional<std::string> thumbnail;
    } cases[] = {
        {R"({"sslUrl": "https://i.test/s-l1600.jpg", "isResizable": true, "width": 1600, "height": 1200})",
         "https://i.test/s-l200.jpg"},
        {R"({"sslUrl": "https://i.test/s-l1600.jpg", "isResizable": true, "width": 900, "height": 1600})",
         "https://i.test/s-l275.jpg"},
        {R"({"sslUrl": "https://i.test/s-l1600.jpg", "isResizable": true, "width": 500, "height": 500})",
         "https://i.test/s-l200.jpg"},
        {R"({"sslUrl": "https://i.test/s-l1600.jpg", "isResizable": true, "height": 10})", "https://i.test/s-l275.jpg"},
        {R"({"sslUrl": "https://i.test/s-l1600.jpg", "isResizable": false, "width": 1, "height": 2})", std::nullopt},
        {R"({"sslUrl": "https://i.test/s-l500.jpg", "isResizable": true})", std::nullopt},
        {R"({"isResizable": true})", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VLImage::initWithDictionary(json(c.json))->thumbnailSSlURL(), c.thumbnail) << c.json;
    }
}

TEST_F(ImageTest, ArchiveKeepsAllButTheRegionOfInterest) {
    const auto image = VLImage::initWithDictionary(json(kImage));
    const auto back = roundTrip(image);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->url()->absoluteString(), image->url()->absoluteString());
    EXPECT_EQ(back->sslUrl(), image->sslUrl());
    EXPECT_EQ(back->source(), image->source());
    EXPECT_EQ(back->isResizable(), image->isResizable());
    EXPECT_EQ(back->height(), image->height());
    EXPECT_EQ(back->width(), image->width());
    EXPECT_EQ(back->alternateText(), image->alternateText());
    EXPECT_EQ(back->credit(), image->credit());
    EXPECT_EQ(back->isPrimary(), image->isPrimary());
    EXPECT_EQ(back->type(), image->type());
    EXPECT_FALSE(back->regionOfInterestString());
    EXPECT_EQ(back->regionOfInterest(), ui::Rect::zero());
    EXPECT_FALSE(back->isEqual(image.get())); // identity equality
}
