#include "VLCore/Models/VLTicketTrait.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLModelFields.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

namespace {
bool idIsOneOf(const std::optional<std::string>& traitId, std::initializer_list<std::string_view> ids) {
    return traitId && std::find(ids.begin(), ids.end(), std::string_view(*traitId)) != ids.end();
}
} // namespace

std::shared_ptr<VLTicketTrait> VLTicketTrait::initWithDictionary(const ns::Value& dictionary) {
    using namespace VLDictionary;
    auto trait = std::make_shared<VLTicketTrait>();
    if (!dictionary.isObject()) {
        return trait;
    }
    trait->traitId_ = stringValueForKey(dictionary, "id");
    trait->name_ = stringValueForKey(dictionary, "name");
    if (const auto typeName = stringValueForKey(dictionary, "type")) {
        const auto table = traitTypeEnumMapping();
        const auto found = table.find(*typeName);
        trait->type_ = found == table.end() ? 0 : found->second;
    }
    trait->isActive_ = boolValueForKey(dictionary, "active");
    trait->categoryId_ = integerValueForKeyPath(dictionary, "categoryId");
    return trait;
}

std::map<std::string, long long> VLTicketTrait::traitTypeEnumMapping() {
    return {{"Unknown", 0},        {"Listing Disclosure", 1},   {"Seller Comments", 2},
            {"Ticket Feature", 3}, {"Listing Restrictions", 4}, {"Connected", 5}};
}

std::map<long long, long long> VLTicketTrait::categoryIdEnumMapping() {
    return {{0, 0}, {1, 1}, {2, 2}, {4, 4}, {6, 6}};
}

bool VLTicketTrait::isAisle() const {
    return categoryId_ == 6 || idIsOneOf(traitId_, {"101"});
}

bool VLTicketTrait::isParkingPass() const {
    return categoryId_ == 4 || idIsOneOf(traitId_, {"102"});
}

bool VLTicketTrait::isObstructedView() const {
    return categoryId_ == 1 || idIsOneOf(traitId_, {"2001", "201", "5370", "2361", "3248", "3288", "13734"});
}

bool VLTicketTrait::isWheelChair() const {
    return categoryId_ == 2 || idIsOneOf(traitId_, {"3006", "202", "14541"});
}

std::string VLTicketTrait::trackingName() const {
    switch (categoryId_) {
    case 6:
        return "Aisle";
    case 1:
        return "Exclude obstructed view";
    case 4:
        return "Parking pass included";
    case 2:
        return "Wheelchair accessible";
    default:
        return "";
    }
}

std::string VLTicketTrait::description() const {
    return ns::format("%@ traitId: %@, name: %@, isActive: %d, type: %lld, iconName: %@, categoryId: %lld",
                      ns::Object::description(), traitId_, name_, isActive_ ? 1 : 0, type_, iconName_, categoryId_);
}

std::size_t VLTicketTrait::hash() const {
    return VLModelFields::combinedHash(traitId_, name_);
}

void VLTicketTrait::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeString(traitId_, "id");
    coder.encodeString(name_, "name");
    coder.encodeInt64(type_, "type");
    coder.encodeBool(isActive_, "active");
    coder.encodeInt64(categoryId_, "categoryId");
    coder.encodeString(iconName_, "iconName");
}

std::shared_ptr<VLTicketTrait> VLTicketTrait::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto trait = std::make_shared<VLTicketTrait>();
    trait->traitId_ = coder.decodeStringForKey("id");
    trait->name_ = coder.decodeStringForKey("name");
    trait->type_ = coder.decodeInt64ForKey("type");
    trait->isActive_ = coder.decodeBoolForKey("active");
    trait->categoryId_ = coder.decodeInt64ForKey("categoryId");
    trait->iconName_ = coder.decodeStringForKey("iconName");
    return trait;
}

std::vector<std::shared_ptr<VLTicketTrait>>
VLTicketTrait::traitsWithIds(const std::vector<std::string>& traitIds,
                             const std::map<std::string, std::shared_ptr<VLTicketTrait>>& eventTraits) {
    std::vector<std::shared_ptr<VLTicketTrait>> traits;
    for (const auto& traitId : traitIds) {
        const auto found = eventTraits.find(traitId);
        if (found != eventTraits.end() && found->second && found->second->type() != 0) {
            traits.push_back(found->second);
        }
    }
    return traits;
}
