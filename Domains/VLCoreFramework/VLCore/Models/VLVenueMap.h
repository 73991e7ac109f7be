#pragma once
// What the seat map of one seating configuration can do (scrubbing, views from sections, overlays,
// virtual reality), with its format and type.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"

#include <map>
#include <memory>
#include <string>

namespace ns {
class KeyedUnarchiver;
}

class VLVenueMap : public ns::Object, public ns::Coding {
public:
    VLVenueMap() = default;
    // The "map" object of a venue configuration.
    [[nodiscard]] static std::shared_ptr<VLVenueMap> initWithDictionary(const ns::Value& dictionary);

    // Response id → property value; a fresh table on each call. Ids outside a table give 0.
    [[nodiscard]] static std::map<long, long> formatEnumMapping();
    [[nodiscard]] static std::map<long, long> typeEnumMapping();

    [[nodiscard]] bool sectionScrubbing() const { return sectionScrubbing_; }
    void setSectionScrubbing(bool v) { sectionScrubbing_ = v; }
    [[nodiscard]] bool rowScrubbing() const { return rowScrubbing_; }
    void setRowScrubbing(bool v) { rowScrubbing_ = v; }
    [[nodiscard]] bool viewFromSection() const { return viewFromSection_; }
    void setViewFromSection(bool v) { viewFromSection_ = v; }
    [[nodiscard]] bool rowOverlaySwitch() const { return rowOverlaySwitch_; }
    void setRowOverlaySwitch(bool v) { rowOverlaySwitch_ = v; }
    [[nodiscard]] bool virtualRealityEnabled() const { return virtualRealityEnabled_; }
    void setVirtualRealityEnabled(bool v) { virtualRealityEnabled_ = v; }
    // 4 and 5 are the interactive formats.
    [[nodiscard]] long format() const { return format_; }
    void setFormat(long v) { format_ = v; }
    [[nodiscard]] long type() const { return type_; }
    void setType(long v) { type_ = v; }

    [[nodiscard]] std::string className() const override { return "VLVenueMap"; }
    [[nodiscard]] std::string description() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLVenueMap> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    struct Fields;

    bool sectionScrubbing_ = false;
    bool rowScrubbing_ = false;
    bool viewFromSection_ = false;
    bool rowOverlaySwitch_ = false;
    bool virtualRealityEnabled_ = false;
    long format_ = 0;
    long type_ = 0;
};
