// The image view of an event: secure thumbnail, view-from-section images and, for an event without
// images, a stock image of its category.
#include "VLCore/Models/VLEvent.h"

#include "VLUtilities/Core/VLStaticImageCacheUtilities.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"

#include <map>
#include <mutex>
#include <random>

namespace {

const std::string kLargeImageName = "s-l1600.jpg";
const std::string kSmallerImageName = "s-w500.jpg";
// Where the stock images of the categories live.
const std::string kStockImageBaseAddress = "https://promotions.velbrin.com/promotions/scratch/";

long randomImageNumber(unsigned long count) {
    static std::mutex mutex;
    static std::mt19937 generator{std::random_device{}()};
    std::lock_guard lock(mutex);
    return std::uniform_int_distribution<long>(1, static_cast<long>(count))(generator);
}

} // namespace

std::optional<std::string> VLEvent::thumbnailSSLURL() const {
    const auto image = primaryImage();
    return image ? image->thumbnailSSlURL() : std::nullopt;
}

ui::Size VLEvent::CGSizeForImageSize(long imageSize) {
    switch (imageSize) {
    case 0:
        return {195, 106};
    case 1:
        return {500, 271};
    case 2:
        return {1000, 542};
    default:
        return {};
    }
}

std::string VLEvent::urlStringForViewFromSectionForId(std::string_view sectionId, long imageSize) const {
    const auto size = CGSizeForImageSize(imageSize);
    const std::string sizeText = ns::format("%ldx%ld", static_cast<long>(size.width), static_cast<long>(size.height));
    return ns::format("https://%@/sectionviews/venues/%@/config/%@/%@/%@.jpg",
                      VLStaticImageCacheUtilities::cacheURLAddress(), venue_ ? venue_->venueId() : std::nullopt,
                      venueConfiguration_ ? venueConfiguration_->venueConfigId() : std::nullopt, sizeText, sectionId);
}

std::optional<ns::URL> VLEvent::imageURL() const {
    if (const auto text = imageURLString()) {
        return ns::URL::URLWithString(*text);
    }
    if (!imageURL_) {
        imageURL_ = generateImageURL();
    }
    return imageURL_;
}

std::optional<ns::URL> VLEvent::generateImageURLWithSmallerSize(bool smaller) const {
    if (const auto text = imageURLString()) {
        return ns::URL::URLWithString(smaller ? getSmallerImageSizeForImageURLString(*text) : *text);
    }
    long categoryId = 0;
    long imageNumber = 0;
    const auto& categories = categories_.value_or(Categories{});
    for (auto category = categories.rbegin(); category != categories.rend(); ++category) {
        categoryId = *category && (*category)->categoryId() ? ns::text::integerValue(*(*category)->categoryId()) : 0;
        const auto count = getImageCountForEventCategory(categoryId);
        if (count > 0) {
            do {
                imageNumber = randomImageNumber(count);
            } while (categoryId == 1 && imageNumber == 8 && count > 1); // image 8 of concerts is never used
            break;
        }
    }
    if (imageNumber == 0) {
        imageNumber = 1;
    }
    if (categories.empty()) {
        categoryId = type();
    }
    return ns::URL::URLWithString(
        ns::format("%@%li/img_%li_%@.%@", kStockImageBaseAddress, categoryId, imageNumber, "S", "jpg"));
}

std::string VLEvent::getSmallerImageSizeForImageURLString(std::string_view urlString) {
    if (urlString.find(kLargeImageName) == std::string_view::npos) {
        return std::string(urlString);
    }
    return ns::text::replacingOccurrences(urlString, kLargeImageName, kSmallerImageName);
}

unsigned long VLEvent::getImageCountForEventCategory(long categoryId) {
    static const std::map<long, unsigned long> counts = {
        {1, 13},    {28, 2},     {29, 14},    {30, 10},    {31, 5},     {32, 13},   {110, 6},   {112, 7},
        {114, 10},  {174, 15},   {6979, 2},   {7667, 9},   {9329, 2},   {26889, 4}, {27188, 5}, {44794, 3},
        {45211, 6}, {128624, 8}, {135925, 7}, {154993, 2}, {301988, 1}, {490473, 8}};
    const auto found = counts.find(categoryId);
    return found == counts.end() ? 0 : found->second;
}
