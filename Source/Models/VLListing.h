#pragma once
// A seller's listing as the shell reads it from the server (the Spotlight entries of active listings).

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <optional>
#include <string>

class VLListing : public ns::Object {
public:
    [[nodiscard]] static std::shared_ptr<VLListing> initWithDictionary(const ns::Value& dictionary);
    [[nodiscard]] std::string className() const override { return "VLListing"; }

    [[nodiscard]] const std::string& listingId() const { return listingId_; }
    void setListingId(std::string id) { listingId_ = std::move(id); }
    [[nodiscard]] const std::optional<std::string>& eventDescription() const { return eventDescription_; }
    void setEventDescription(std::optional<std::string> text) { eventDescription_ = std::move(text); }
    [[nodiscard]] const std::optional<ns::Date>& eventDate() const { return eventDate_; }
    void setEventDate(std::optional<ns::Date> date) { eventDate_ = date; }
    [[nodiscard]] const std::optional<std::string>& venueDescription() const { return venueDescription_; }
    void setVenueDescription(std::optional<std::string> text) { venueDescription_ = std::move(text); }

private:
    std::string listingId_;
    std::optional<std::string> eventDescription_;
    std::optional<ns::Date> eventDate_;
    std::optional<std::string> venueDescription_;
};
