#include "VLSearch/Search/Models/VLEventList.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLModelFields.h"

#include "Foundation/Core/Format.h"

struct VLEventList::Fields {
    static constexpr auto all = std::tuple{
        VLModelFields::field(&VLEventList::totalFound_, {.key = "numFound"}, VLModelFields::KeyPath),
        // Read by the shape-specific builders below.
        VLModelFields::field(&VLEventList::events_, {.key = "events"}, VLModelFields::NotRead),
    };
};

template <class Make> std::shared_ptr<VLEventList> VLEventList::build(const ns::Value& dictionary, Make make) {
    auto list = std::make_shared<VLEventList>();
    VLModelFields::readJSON(*list, Fields::all, dictionary);
    Events events;
    if (const auto array = VLDictionary::arrayValueForKey(dictionary, VLEventListEvents)) {
        for (const auto& element : array->elements()) {
            events.push_back(make(element));
        }
    }
    list->events_ = std::move(events);
    return list;
}

std::shared_ptr<VLEventList> VLEventList::initWithDictionary(const ns::Value& dictionary) {
    return build(dictionary, [](const ns::Value& element) { return VLEvent::initWithDictionary(element); });
}

std::shared_ptr<VLEventList> VLEventList::initWithDictionaryForEventRecommendations(const ns::Value& dictionary) {
    return build(dictionary,
                 [](const ns::Value& element) { return VLEvent::initWithDictionaryForEventRecommendations(element); });
}

std::shared_ptr<VLEventList> VLEventList::initWithEvents(Events events) {
    auto list = std::make_shared<VLEventList>();
    list->totalFound_ = static_cast<long long>(events.size());
    list->events_ = std::move(events);
    return list;
}

const VLEventList::Events& VLEventList::events() const {
    static const Events none;
    return events_ ? *events_ : none;
}

bool VLEventList::isEqual(const ns::Object* other) const {
    return VLModelFields::isEqual(*this, other, Fields::all);
}

std::size_t VLEventList::hash() const {
    return VLModelFields::hashFields(*this, Fields::all);
}

std::string VLEventList::description() const {
    std::string events = "(";
    for (const auto& event : this->events()) {
        events += ns::format("\n    %@", event);
    }
    events += "\n)";
    return ns::format("%@\n\ttotalFound = %@\n\tevents = %@", ns::Object::description(), totalFound_, events);
}

void VLEventList::encodeWithCoder(ns::KeyedArchiver& coder) const {
    VLModelFields::encodeFields(*this, coder, Fields::all);
}

std::shared_ptr<VLEventList> VLEventList::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto list = std::make_shared<VLEventList>();
    VLModelFields::decodeFields(*list, coder, Fields::all);
    return list;
}
