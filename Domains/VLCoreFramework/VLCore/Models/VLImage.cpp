#include "VLCore/Models/VLImage.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLURLAdditions.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

namespace {
const std::string kLargeImageName = "s-l1600.jpg";
const std::string kTallThumbnailName = "s-l275.jpg";
const std::string kWideThumbnailName = "s-l200.jpg";

double numberOrZero(const std::optional<ns::Value>& number) {
    return number ? number->doubleValue() : 0;
}
} // namespace

std::shared_ptr<VLImage> VLImage::initWithDictionary(const ns::Value& dictionary) {
    using namespace VLDictionary;
    auto image = std::make_shared<VLImage>();
    if (!dictionary.isObject()) {
        return image;
    }
    if (const auto text = stringValueForKeyPath(dictionary, "url")) {
        if (auto url = ns::URL::URLWithString(*text)) {
            image->url_ = VLURLAdditions::urlByUpgradingScheme(*url);
        }
    }
    image->sslUrl_ = stringValueForKeyPath(dictionary, "urlSsl");
    if (!image->sslUrl_) {
        image->sslUrl_ = stringValueForKeyPath(dictionary, "sslUrl");
    }
    image->source_ = stringValueForKeyPath(dictionary, "source");
    // Whatever its value, a present "isResizable" wins over the older "resizableInd".
    if (dictionary.contains("isResizable")) {
        image->isResizable_ = boolValueForKeyPath(dictionary, "isResizable");
    } else if (dictionary.contains("resizableInd")) {
        image->isResizable_ = boolValueForKeyPath(dictionary, "resizableInd");
    }
    image->height_ = numberValueForKeyPath(dictionary, "height");
    image->width_ = numberValueForKeyPath(dictionary, "width");
    image->alternateText_ = stringValueForKeyPath(dictionary, "alternateText");
    image->credit_ = stringValueForKeyPath(dictionary, "credit");
    image->isPrimary_ = boolValueForKeyPath(dictionary, "primaryInd");
    image->type_ = stringValueForKeyPath(dictionary, "type");
    image->setRegionOfInterestString(stringValueForKey(dictionary, "regionOfInterest"));
    return image;
}

void VLImage::setRegionOfInterestString(std::optional<std::string> value) {
    regionOfInterestString_ = std::move(value);
    regionOfInterest_ = ui::Rect::zero();
    if (!regionOfInterestString_) {
        return;
    }
    const auto parts = ns::text::componentsSeparatedByString(*regionOfInterestString_, ",");
    if (parts.size() != 4) {
        return;
    }
    const double x1 = ns::text::integerValue(parts[0]);
    const double y1 = ns::text::integerValue(parts[1]);
    const double x2 = ns::text::integerValue(parts[2]);
    const double y2 = ns::text::integerValue(parts[3]);
    regionOfInterest_ = ui::Rect(x1, y1, x2 - x1, y2 - y1);
}

std::optional<std::string> VLImage::thumbnailSSlURL() const {
    if (!sslUrl_ || !isResizable_ || sslUrl_->find(kLargeImageName) == std::string::npos) {
        return std::nullopt;
    }
    const auto& name = numberOrZero(height_) > numberOrZero(width_) ? kTallThumbnailName : kWideThumbnailName;
    return ns::text::replacingOccurrences(*sslUrl_, kLargeImageName, name);
}

std::string VLImage::description() const {
    return ns::format("%@\nheight: %@\nwidth: %@\nurl: %@\nsslUrl: %@\nsource: %@\nisResizable: %d\n"
                      "alternateText: %@\ncredit: %@\nisPrimary: %d\ntype: %@\nregionOfInterest: %@",
                      ns::Object::description(), height_, width_, url_, sslUrl_, source_, isResizable_ ? 1 : 0,
                      alternateText_, credit_, isPrimary_ ? 1 : 0, type_, regionOfInterestString_);
}

void VLImage::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeString(url_ ? std::optional<std::string>(url_->absoluteString()) : std::nullopt, VLImageCodingURL);
    coder.encodeString(sslUrl_, VLImageCodingSSLURL);
    coder.encodeString(source_, VLImageCodingSource);
    coder.encodeBool(isResizable_, VLImageCodingIsResizable);
    if (height_) {
        coder.encodeValue(*height_, VLImageCodingHeight);
    }
    if (width_) {
        coder.encodeValue(*width_, VLImageCodingWidth);
    }
    coder.encodeString(alternateText_, VLImageCodingAlternateText);
    coder.encodeString(credit_, VLImageCodingCredit);
    coder.encodeBool(isPrimary_, VLImageCodingPrimaryInd);
    coder.encodeString(type_, VLImageCodingType);
}

std::shared_ptr<VLImage> VLImage::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto image = std::make_shared<VLImage>();
    if (const auto text = coder.decodeStringForKey(VLImageCodingURL)) {
        image->url_ = ns::URL::URLWithString(*text);
    }
    image->sslUrl_ = coder.decodeStringForKey(VLImageCodingSSLURL);
    image->source_ = coder.decodeStringForKey(VLImageCodingSource);
    image->isResizable_ = coder.decodeBoolForKey(VLImageCodingIsResizable);
    image->height_ = coder.decodeValueForKey(VLImageCodingHeight);
    image->width_ = coder.decodeValueForKey(VLImageCodingWidth);
    image->alternateText_ = coder.decodeStringForKey(VLImageCodingAlternateText);
    image->credit_ = coder.decodeStringForKey(VLImageCodingCredit);
    image->isPrimary_ = coder.decodeBoolForKey(VLImageCodingPrimaryInd);
    image->type_ = coder.decodeStringForKey(VLImageCodingType);
    return image;
}

std::shared_ptr<VLImage> VLImage::primaryImageIn(const std::optional<std::vector<std::shared_ptr<VLImage>>>& images) {
    if (!images || images->empty()) {
        return nullptr;
    }
    for (const auto& image : *images) {
        if (image && image->isPrimary()) {
            return image;
        }
    }
    return images->front();
}
