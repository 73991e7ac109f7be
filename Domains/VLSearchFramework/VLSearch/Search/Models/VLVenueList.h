#pragma once
// One page of a venue search: the venues in answer order and the number the service found.

#include "VLCore/Models/VLVenue.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ns {
class KeyedUnarchiver;
}

class VLVenueList : public ns::Object, public ns::Coding {
public:
    using Venues = std::vector<std::shared_ptr<VLVenue>>;

    VLVenueList() = default;
    // "numFound" and one venue per element of "venues" (none without the array).
    [[nodiscard]] static std::shared_ptr<VLVenueList> initWithDictionary(const ns::Value& dictionary);

    // nullopt when the answer had no number under "numFound".
    [[nodiscard]] const std::optional<long long>& totalFound() const { return totalFound_; }
    void setTotalFound(std::optional<long long> v) { totalFound_ = v; }
    [[nodiscard]] const Venues& venues() const;
    void setVenues(Venues v) { venues_ = std::move(v); }

    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;
    [[nodiscard]] std::string className() const override { return "VLVenueList"; }
    [[nodiscard]] std::string description() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLVenueList> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    struct Fields;

    std::optional<long long> totalFound_;
    std::optional<Venues> venues_;
};
