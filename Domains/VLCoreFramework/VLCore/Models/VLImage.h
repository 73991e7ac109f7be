#pragma once
// One image of an event, venue or performer: plain and secure address, size, source and credit, the
// primary flag, whether the image service can resize it, and the region of interest screens crop to.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"
#include "Foundation/IO/URL.h"
#include "UIKit/Core/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ns {
class KeyedUnarchiver;
}

inline const std::string VLImageCodingURL = "url";
inline const std::string VLImageCodingSSLURL = "sslUrl";
inline const std::string VLImageCodingSource = "source";
inline const std::string VLImageCodingIsResizable = "isResizable";
inline const std::string VLImageCodingHeight = "height";
inline const std::string VLImageCodingWidth = "width";
inline const std::string VLImageCodingAlternateText = "alternateText";
inline const std::string VLImageCodingCredit = "credit";
inline const std::string VLImageCodingPrimaryInd = "primaryInd";
inline const std::string VLImageCodingType = "type";

class VLImage : public ns::Object, public ns::Coding {
public:
    VLImage() = default;
    // One element of an "images" array; never fails.
    [[nodiscard]] static std::shared_ptr<VLImage> initWithDictionary(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<ns::URL>& url() const { return url_; }
    void setUrl(std::optional<ns::URL> url) { url_ = std::move(url); }
    [[nodiscard]] const std::optional<std::string>& sslUrl() const { return sslUrl_; }
    void setSslUrl(std::optional<std::string> v) { sslUrl_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& source() const { return source_; }
    void setSource(std::optional<std::string> v) { source_ = std::move(v); }
    [[nodiscard]] bool isResizable() const { return isResizable_; }
    void setIsResizable(bool v) { isResizable_ = v; }
    [[nodiscard]] const std::optional<ns::Value>& width() const { return width_; }
    void setWidth(std::optional<ns::Value> v) { width_ = std::move(v); }
    [[nodiscard]] const std::optional<ns::Value>& height() const { return height_; }
    void setHeight(std::optional<ns::Value> v) { height_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& alternateText() const { return alternateText_; }
    void setAlternateText(std::optional<std::string> v) { alternateText_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& credit() const { return credit_; }
    void setCredit(std::optional<std::string> v) { credit_ = std::move(v); }
    [[nodiscard]] bool isPrimary() const { return isPrimary_; }
    void setIsPrimary(bool v) { isPrimary_ = v; }
    [[nodiscard]] const std::optional<std::string>& type() const { return type_; }
    void setType(std::optional<std::string> v) { type_ = std::move(v); }

    // "x1,y1,x2,y2" (two opposite corners); setting it recomputes regionOfInterest.
    [[nodiscard]] const std::optional<std::string>& regionOfInterestString() const { return regionOfInterestString_; }
    void setRegionOfInterestString(std::optional<std::string> value);
    [[nodiscard]] const ui::Rect& regionOfInterest() const { return regionOfInterest_; }
    void setRegionOfInterest(const ui::Rect& rect) { regionOfInterest_ = rect; }

    // The first image marked primary, else the first image; nullptr when there is none.
    [[nodiscard]] static std::shared_ptr<VLImage>
    primaryImageIn(const std::optional<std::vector<std::shared_ptr<VLImage>>>& images);

    // The secure address of a small version of a resizable image; nullopt when there is none.
    [[nodiscard]] std::optional<std::string> thumbnailSSlURL() const;

    [[nodiscard]] std::string className() const override { return "VLImage"; }
    [[nodiscard]] std::string description() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLImage> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    std::optional<ns::URL> url_;
    std::optional<std::string> sslUrl_;
    std::optional<std::string> source_;
    bool isResizable_ = false;
    std::optional<ns::Value> width_;
    std::optional<ns::Value> height_;
    std::optional<std::string> alternateText_;
    std::optional<std::string> credit_;
    bool isPrimary_ = false;
    std::optional<std::string> type_;
    std::optional<std::string> regionOfInterestString_;
    ui::Rect regionOfInterest_;
};
