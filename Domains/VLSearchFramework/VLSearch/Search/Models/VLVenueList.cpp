#include "VLSearch/Search/Models/VLVenueList.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLModelFields.h"

#include "Foundation/Core/Format.h"

struct VLVenueList::Fields {
    static constexpr auto all = std::tuple{
        VLModelFields::field(&VLVenueList::totalFound_, {.key = "numFound"}, VLModelFields::KeyPath),
        // Read below: one model per element.
        VLModelFields::field(&VLVenueList::venues_, {.key = "venues"}, VLModelFields::NotRead),
    };
};

std::shared_ptr<VLVenueList> VLVenueList::initWithDictionary(const ns::Value& dictionary) {
    auto list = std::make_shared<VLVenueList>();
    VLModelFields::readJSON(*list, Fields::all, dictionary);
    Venues venues;
    if (const auto array = VLDictionary::arrayValueForKey(dictionary, "venues")) {
        for (const auto& element : array->elements()) {
            venues.push_back(VLVenue::initWithDictionary(element));
        }
    }
    list->venues_ = std::move(venues);
    return list;
}

const VLVenueList::Venues& VLVenueList::venues() const {
    static const Venues none;
    return venues_ ? *venues_ : none;
}

bool VLVenueList::isEqual(const ns::Object* other) const {
    return VLModelFields::isEqual(*this, other, Fields::all);
}

std::size_t VLVenueList::hash() const {
    return VLModelFields::hashFields(*this, Fields::all);
}

std::string VLVenueList::description() const {
    std::string venues = "(";
    for (const auto& venue : this->venues()) {
        venues += ns::format("\n    %@", venue);
    }
    venues += "\n)";
    return ns::format("%@\n\ttotalFound = %@\n\tvenues = %@", ns::Object::description(), totalFound_, venues);
}

void VLVenueList::encodeWithCoder(ns::KeyedArchiver& coder) const {
    VLModelFields::encodeFields(*this, coder, Fields::all);
}

std::shared_ptr<VLVenueList> VLVenueList::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto list = std::make_shared<VLVenueList>();
    VLModelFields::decodeFields(*list, coder, Fields::all);
    return list;
}
