#include "VLSearch/Search/Models/VLSearchSuggestion.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLModelFields.h"

struct VLSearchSuggestion::Fields {
    static constexpr auto all = std::tuple{
        VLModelFields::field(&VLSearchSuggestion::totalPerformersFound_, {.key = "totalPerformersFound"}),
        VLModelFields::field(&VLSearchSuggestion::totalVenuesFound_, {.key = "totalVenuesFound"}),
        VLModelFields::field(&VLSearchSuggestion::totalEventsFound_, {.key = "totalEventsFound"}),
        // Read below, each with its own shape.
        VLModelFields::field(&VLSearchSuggestion::performerSuggestions_, {.key = "performers"}, VLModelFields::NotRead),
        VLModelFields::field(&VLSearchSuggestion::venueSuggestions_, {.key = "venues"}, VLModelFields::NotRead),
        VLModelFields::field(&VLSearchSuggestion::eventSuggestions_, {.key = "events"}, VLModelFields::NotRead),
    };
};

namespace {

template <class T, class Make>
std::vector<std::shared_ptr<T>> modelsAt(const ns::Value& d, std::string_view key, Make make) {
    std::vector<std::shared_ptr<T>> models;
    if (const auto array = VLDictionary::arrayValueForKey(d, key)) {
        for (const auto& element : array->elements()) {
            models.push_back(make(element));
        }
    }
    return models;
}

} // namespace

std::shared_ptr<VLSearchSuggestion> VLSearchSuggestion::initWithDictionary(const ns::Value& dictionary) {
    auto suggestion = std::make_shared<VLSearchSuggestion>();
    suggestion->responseDictionary_ = dictionary;
    VLModelFields::readJSON(*suggestion, Fields::all, dictionary);
    suggestion->performerSuggestions_ = modelsAt<VLPerformer>(
        dictionary, "performers", [](const ns::Value& e) { return VLPerformer::initWithDictionary(e); });
    suggestion->venueSuggestions_ =
        modelsAt<VLVenue>(dictionary, "venues", [](const ns::Value& e) { return VLVenue::initWithDictionary(e); });
    suggestion->eventSuggestions_ = modelsAt<VLEvent>(
        dictionary, "events", [](const ns::Value& e) { return VLEvent::initWithDictionaryForSuggestion(e); });
    return suggestion;
}

std::shared_ptr<VLSearchSuggestion> VLSearchSuggestion::copy() const {
    auto copy = std::make_shared<VLSearchSuggestion>();
    copy->totalPerformersFound_ = totalPerformersFound_;
    copy->totalVenuesFound_ = totalVenuesFound_;
    copy->totalEventsFound_ = totalEventsFound_;
    copy->performerSuggestions_ = performerSuggestions_;
    copy->venueSuggestions_ = venueSuggestions_;
    copy->eventSuggestions_ = eventSuggestions_;
    return copy;
}

bool VLSearchSuggestion::isEqual(const ns::Object* other) const {
    return VLModelFields::isEqual(*this, other, Fields::all);
}

std::size_t VLSearchSuggestion::hash() const {
    return VLModelFields::hashFields(*this, Fields::all);
}

void VLSearchSuggestion::encodeWithCoder(ns::KeyedArchiver& coder) const {
    VLModelFields::encodeFields(*this, coder, Fields::all);
}

std::shared_ptr<VLSearchSuggestion> VLSearchSuggestion::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto suggestion = std::make_shared<VLSearchSuggestion>();
    VLModelFields::decodeFields(*suggestion, coder, Fields::all);
    return suggestion;
}
