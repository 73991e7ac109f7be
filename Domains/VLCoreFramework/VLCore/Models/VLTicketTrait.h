#pragma once
// One trait of a listing or of an event's seats: a feature, disclosure, seller comment or restriction
// (aisle, parking pass, obstructed view, wheelchair access, connected seats ...). Equal only to itself.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ns {
class KeyedUnarchiver;
}

class VLTicketTrait : public ns::Object, public ns::Coding {
public:
    VLTicketTrait() = default;
    // One trait object of a response; never fails.
    [[nodiscard]] static std::shared_ptr<VLTicketTrait> initWithDictionary(const ns::Value& dictionary);
    // The event's traits named by `traitIds`, in that order, leaving out unknown ids and traits of type 0.
    [[nodiscard]] static std::vector<std::shared_ptr<VLTicketTrait>>
    traitsWithIds(const std::vector<std::string>& traitIds,
                  const std::map<std::string, std::shared_ptr<VLTicketTrait>>& eventTraits);

    // Trait type name → number ("Unknown" 0 ... "Connected" 5); a new table on every call.
    [[nodiscard]] static std::map<std::string, long long> traitTypeEnumMapping();
    // The known category ids, each mapped to itself.
    [[nodiscard]] static std::map<long long, long long> categoryIdEnumMapping();

    [[nodiscard]] const std::optional<std::string>& traitId() const { return traitId_; }
    void setTraitId(std::optional<std::string> v) { traitId_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& name() const { return name_; }
    void setName(std::optional<std::string> v) { name_ = std::move(v); }
    [[nodiscard]] long long type() const { return type_; }
    void setType(long long v) { type_ = v; }
    [[nodiscard]] bool isActive() const { return isActive_; }
    void setIsActive(bool v) { isActive_ = v; }
    [[nodiscard]] const std::optional<std::string>& iconName() const { return iconName_; }
    void setIconName(std::optional<std::string> v) { iconName_ = std::move(v); }
    [[nodiscard]] long long categoryId() const { return categoryId_; }
    void setCategoryId(long long v) { categoryId_ = v; }

    [[nodiscard]] bool isAisle() const;
    [[nodiscard]] bool isParkingPass() const;
    [[nodiscard]] bool isObstructedView() const;
    [[nodiscard]] bool isWheelChair() const;
    [[nodiscard]] bool isConnected() const { return type_ == 5; }
    [[nodiscard]] bool isListingRestriction() const { return type_ == 4; }
    // The analytics name of the trait's category; empty for other categories.
    [[nodiscard]] std::string trackingName() const;

    [[nodiscard]] std::string className() const override { return "VLTicketTrait"; }
    [[nodiscard]] std::string description() const override;
    [[nodiscard]] std::size_t hash() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLTicketTrait> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    std::optional<std::string> traitId_;
    std::optional<std::string> name_;
    long long type_ = 0;
    bool isActive_ = false;
    std::optional<std::string> iconName_;
    long long categoryId_ = 0;
};
