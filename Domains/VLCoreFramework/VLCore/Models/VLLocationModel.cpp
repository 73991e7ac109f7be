#include "VLCore/Models/VLLocationModel.h"

#include "VLUtilities/Core/VLCountryAddressManager.h"
#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLModelFields.h"
#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <functional>

namespace {

const std::string kIsGPSLocationKey = "isGPSLocation";

bool hasText(const std::optional<std::string>& text) {
    return text && !text->empty();
}

} // namespace

VLLocationModel::VLLocationModel(const ns::Value& dictionary)
    : city_(VLDictionary::stringValueForKey(dictionary, VLLocationCodingKeyCity)),
      state_(VLDictionary::stringValueForKey(dictionary, VLLocationCodingKeyState)),
      stateCode_(VLDictionary::stringValueForKey(dictionary, VLLocationCodingKeyStateCode)),
      country_(VLDictionary::stringValueForKey(dictionary, VLLocationCodingKeyCountry)),
      countryCode_(VLDictionary::stringValueForKey(dictionary, VLLocationCodingKeyCountryCode)),
      location_(std::make_shared<cl::Location>(
          VLDictionary::doubleValueForKeyPath(dictionary, VLLocationCodingKeyLatitude),
          VLDictionary::doubleValueForKeyPath(dictionary, VLLocationCodingKeyLongitude))),
      selectedRadiusInMeters_(VLLocationDefaultRadiusInMeters) {}

std::shared_ptr<VLLocationModel> VLLocationModel::initWithDictionary(const ns::Value& dictionary) {
    return std::make_shared<VLLocationModel>(dictionary);
}

double VLLocationModel::selectedRadiusInMeters() const {
    if (selectedRadiusInMeters_.value_or(0) < VLLocationModelMinimumRadius) {
        selectedRadiusInMeters_ = VLLocationDefaultRadiusInMeters;
    }
    return *selectedRadiusInMeters_;
}

cl::LocationCoordinate2D VLLocationModel::coordinate() const {
    return location_ ? location_->coordinate() : cl::LocationCoordinate2D{};
}

bool VLLocationModel::isEmpty() const {
    return !hasText(city_) || !hasText(countryCode_);
}

std::optional<std::string> VLLocationModel::commonLocationString() const {
    if (!location_ || selectedRadiusInMeters() == VLLocationModelMaximumWorldDistance) {
        return VLString::allLocationsString();
    }
    if (isEmpty()) {
        return ns::format("%.3f, %.3f", coordinate().latitude, coordinate().longitude);
    }
    if (VLLocale::currentCountryCode() == *countryCode_) {
        const auto rules = VLCountryAddressManager::sharedManager()->countryAddressWithCountryCode(*countryCode_);
        if (rules && rules->stateList()) {
            if (rules->abbreviatedState() && hasText(stateCode_)) {
                return ns::format("%@, %@", *city_, *stateCode_);
            }
            if (hasText(state_)) {
                return ns::format("%@, %@", *city_, *state_);
            }
        }
    }
    return std::nullopt;
}

std::string VLLocationModel::locationString() const {
    if (auto text = commonLocationString()) {
        return *text;
    }
    return ns::format("%@, %@", *city_, hasText(country_) ? *country_ : *countryCode_);
}

std::string VLLocationModel::extendedLocationString() const {
    if (auto text = commonLocationString()) {
        return *text;
    }
    const std::string& country = hasText(country_) ? *country_ : *countryCode_;
    if (!hasText(stateCode_)) {
        // Without a state code the long text has nothing to add to the short one.
        return ns::format("%@, %@", *city_, country);
    }
    return ns::format("%@, %@, %@", *city_, *stateCode_, country);
}

std::string VLLocationModel::coordinateString() const {
    return coordinateStringWithCoordinate(coordinate());
}

std::string VLLocationModel::coordinateStringWithCoordinate(const cl::LocationCoordinate2D& coordinate) {
    return ns::format("%.3f,%.3f", coordinate.latitude, coordinate.longitude);
}

bool VLLocationModel::hasSameNameAs(const VLLocationModel& other) const {
    return locationString() == other.locationString();
}

bool VLLocationModel::isCoordinateEqualToCoordinate(const cl::LocationCoordinate2D& coordinate) const {
    return this->coordinate() == coordinate;
}

std::shared_ptr<VLLocationModel> VLLocationModel::copy() const {
    auto model = std::make_shared<VLLocationModel>(*this);
    model->selectedRadiusInMeters_ = selectedRadiusInMeters();
    return model;
}

std::string VLLocationModel::description() const {
    return ns::format("<VLLocationModel: %p> %@ (%@) radius: %f gps: %d", static_cast<const void*>(this),
                      locationString(), coordinateString(), selectedRadiusInMeters(), isGPSLocation_ ? 1 : 0);
}

bool VLLocationModel::isEqual(const ns::Object* other) const {
    const auto* model = dynamic_cast<const VLLocationModel*>(other);
    return model && model->isCoordinateEqualToCoordinate(coordinate()) &&
           model->selectedRadiusInMeters() == selectedRadiusInMeters() && model->isGPSLocation_ == isGPSLocation_;
}

std::size_t VLLocationModel::hash() const {
    // +0.0 so that -0.0 and 0.0, which compare equal, hash alike.
    return VLModelFields::combinedHash(coordinate().latitude + 0.0, coordinate().longitude + 0.0,
                                       selectedRadiusInMeters());
}

void VLLocationModel::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeString(identifier_, VLLocationCodingKeyIdentifier);
    coder.encodeString(name_, VLLocationCodingKeyName);
    coder.encodeString(city_, VLLocationCodingKeyCity);
    coder.encodeString(state_, VLLocationCodingKeyState);
    coder.encodeString(stateCode_, VLLocationCodingKeyStateCode);
    coder.encodeString(country_, VLLocationCodingKeyCountry);
    coder.encodeString(countryCode_, VLLocationCodingKeyCountryCode);
    coder.encodeObject(location_, VLLocationCodingKeyLocation);
    coder.encodeDouble(selectedRadiusInMeters(), VLLocationCodingKeySelectedRadiusInMeters);
    coder.encodeBool(isGPSLocation_, kIsGPSLocationKey);
}

std::shared_ptr<VLLocationModel> VLLocationModel::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto model = std::make_shared<VLLocationModel>();
    model->identifier_ = coder.decodeStringForKey(VLLocationCodingKeyIdentifier);
    model->name_ = coder.decodeStringForKey(VLLocationCodingKeyName);
    model->city_ = coder.decodeStringForKey(VLLocationCodingKeyCity);
    model->state_ = coder.decodeStringForKey(VLLocationCodingKeyState);
    model->stateCode_ = coder.decodeStringForKey(VLLocationCodingKeyStateCode);
    model->country_ = coder.decodeStringForKey(VLLocationCodingKeyCountry);
    model->countryCode_ = coder.decodeStringForKey(VLLocationCodingKeyCountryCode);
    model->location_ = coder.decodeObjectOfClass<cl::Location>(VLLocationCodingKeyLocation);
    if (!model->location_ && coder.containsValueForKey(VLLocationCodingKeyLatitude) &&
        coder.containsValueForKey(VLLocationCodingKeyLongitude)) {
        // Older archives kept the degrees as two numbers.
        model->location_ = std::make_shared<cl::Location>(coder.decodeDoubleForKey(VLLocationCodingKeyLatitude),
                                                          coder.decodeDoubleForKey(VLLocationCodingKeyLongitude));
    }
    if (coder.containsValueForKey(VLLocationCodingKeySelectedRadiusInMeters)) {
        model->selectedRadiusInMeters_ = coder.decodeDoubleForKey(VLLocationCodingKeySelectedRadiusInMeters);
    }
    model->isGPSLocation_ = coder.decodeBoolForKey(kIsGPSLocationKey);
    return model;
}
