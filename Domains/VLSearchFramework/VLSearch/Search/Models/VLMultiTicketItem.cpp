#include "VLSearch/Search/Models/VLMultiTicketItem.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLModelFields.h"

#include "Foundation/Core/Format.h"

#include <algorithm>

namespace {

using Counts = VLMultiTicketItem::Counts;
using Names = VLMultiTicketItem::Names;

// id -> value of the entries of a statistics list; a later entry with the same id replaces an earlier one,
// and one without its value removes it. Entries without an id are left out.
template <class V, class Read>
std::optional<std::map<std::string, V>> statsMap(const ns::Value& dictionary, std::string_view keyPath,
                                                 std::string_view idKey, std::string_view valueKey, Read read) {
    std::map<std::string, V> out;
    for (const auto& entry : VLDictionary::arrayValueForKeyPath(dictionary, keyPath).value_or(ns::Value()).elements()) {
        const auto id = VLDictionary::stringValueForKey(entry, idKey);
        if (!id) {
            continue;
        }
        if (auto value = read(entry, valueKey)) {
            out[*id] = std::move(*value);
        } else {
            out.erase(*id);
        }
    }
    return out.empty() ? std::nullopt : std::optional(std::move(out));
}

std::optional<Counts> readCounts(const ns::Value& dictionary, std::string_view keyPath) {
    return statsMap<long long>(dictionary, keyPath, "listingAttributeCategoryId", "totalListings",
                               [](const ns::Value& entry, std::string_view key) -> std::optional<long long> {
                                   const auto number = VLDictionary::numberValueForKeyPath(entry, key);
                                   return number ? std::optional(number->integerValue()) : std::nullopt;
                               });
}

std::optional<Names> readSections(const ns::Value& dictionary, std::string_view keyPath) {
    return statsMap<std::string>(
        dictionary, keyPath, "sectionId", "sectionName",
        [](const ns::Value& entry, std::string_view key) { return VLDictionary::stringValueForKey(entry, key); });
}

std::optional<Names> readZones(const ns::Value& dictionary, std::string_view keyPath) {
    return statsMap<std::string>(
        dictionary, keyPath, "zoneId", "zoneName",
        [](const ns::Value& entry, std::string_view key) { return VLDictionary::stringValueForKey(entry, key); });
}

std::optional<std::vector<long long>> readQuantities(const ns::Value& dictionary, std::string_view keyPath) {
    std::vector<long long> quantities;
    for (const auto& entry : VLDictionary::arrayValueForKeyPath(dictionary, keyPath).value_or(ns::Value()).elements()) {
        if (const auto number = VLDictionary::numberValueForKeyPath(entry, "quantity")) {
            quantities.push_back(number->integerValue());
        }
    }
    std::sort(quantities.begin(), quantities.end());
    return quantities.empty() ? std::nullopt : std::optional(std::move(quantities));
}

// Archive forms of the statistics: JSON values under the answer's keys.
template <class Map> void encodeMap(ns::KeyedArchiver& coder, const std::optional<Map>& map, std::string_view key) {
    if (!map) {
        coder.encodeValue(ns::Value(), key);
        return;
    }
    ns::Value object = ns::Value::object();
    for (const auto& [id, value] : *map) {
        object.set(id, ns::Value(value));
    }
    coder.encodeValue(object, key);
}

template <class Map, class Convert>
std::optional<Map> decodeMap(ns::KeyedUnarchiver& coder, std::string_view key, Convert convert) {
    const auto value = coder.decodeValueForKey(key);
    if (!value || !value->isObject()) {
        return std::nullopt;
    }
    Map out;
    for (const auto& [id, element] : value->members()) {
        out[id] = convert(element);
    }
    return out;
}

std::optional<Counts> decodeCounts(ns::KeyedUnarchiver& coder, std::string_view key) {
    return decodeMap<Counts>(coder, key, [](const ns::Value& count) { return count.integerValue(); });
}

std::optional<Names> decodeNames(ns::KeyedUnarchiver& coder, std::string_view key) {
    return decodeMap<Names>(coder, key, [](const ns::Value& name) { return name.stringValue(); });
}

void encodeQuantities(ns::KeyedArchiver& coder, const std::optional<std::vector<long long>>& quantities,
                      std::string_view key) {
    if (!quantities) {
        coder.encodeValue(ns::Value(), key);
        return;
    }
    ns::Value array = ns::Value::array();
    for (const long long quantity : *quantities) {
        array.append(ns::Value(quantity));
    }
    coder.encodeValue(array, key);
}

std::optional<std::vector<long long>> decodeQuantities(ns::KeyedUnarchiver& coder, std::string_view key) {
    const auto value = coder.decodeValueForKey(key);
    if (!value || !value->isArray()) {
        return std::nullopt;
    }
    std::vector<long long> out;
    for (const auto& element : value->elements()) {
        out.push_back(element.integerValue());
    }
    return out;
}

} // namespace

struct VLMultiTicketItem::Fields {
    using M = VLMultiTicketItem;
    // Rows and delivery methods are read in initWithDictionary; the page is never compared.
    static constexpr unsigned Custom = VLModelFields::NotRead | VLModelFields::NotCompared;
    static constexpr unsigned Stats = VLModelFields::NotCompared;
    static constexpr auto all = std::tuple{
        VLModelFields::field(&M::eventId_, {.key = "eventId"}),
        VLModelFields::field(&M::minQuantity_, {.key = "minQuantity"}),
        VLModelFields::field(&M::maxQuantity_, {.key = "maxQuantity"}),
        VLModelFields::field(&M::totalTickets_, {.key = "totalTickets"}, VLModelFields::NotArchived),
        VLModelFields::field(&M::totalListings_, {.key = "totalListings"}),
        VLModelFields::field(&M::listingPayload_, {.key = "listing"}, Custom),
        VLModelFields::field(&M::deliveryMethods_, {.key = "eventLevelStats.deliveryTypeSummary"}, Custom),
        VLModelFields::field(&M::listingAttributeCategorySummary_,
                             {.key = "eventLevelStats.listingAttributeCategorySummary"}, Stats, readCounts,
                             {encodeMap<Counts>, decodeCounts}),
        VLModelFields::field(&M::sectionStats_, {.key = "sectionStats"}, Stats, readSections,
                             {encodeMap<Names>, decodeNames}),
        VLModelFields::field(&M::zoneStats_, {.key = "zoneStats"}, Stats, readZones, {encodeMap<Names>, decodeNames}),
        VLModelFields::field(&M::quantitySummary_, {.key = "eventLevelStats.quantitySummary"}, Stats, readQuantities,
                             {encodeQuantities, decodeQuantities}),
        VLModelFields::field(&M::blendedEvent_, {.key = "blendedEvent"}),
    };
};

namespace {

// Rows of the listing entries that are dictionaries, each carrying the page's event id.
std::optional<VLMultiTicketItem::Listings> listingsFrom(const std::optional<ns::Value>& payload,
                                                        const std::optional<std::string>& eventId) {
    VLMultiTicketItem::Listings listings;
    for (const auto& entry : payload.value_or(ns::Value()).elements()) {
        if (!entry.isObject()) {
            continue;
        }
        auto listing = VLBlendedListing::initWithDictionary(entry);
        listing->setEventId(eventId);
        listings.push_back(std::move(listing));
    }
    return listings.empty() ? std::nullopt : std::optional(std::move(listings));
}

} // namespace

std::shared_ptr<VLMultiTicketItem> VLMultiTicketItem::initWithDictionary(const ns::Value& dictionary) {
    auto item = std::make_shared<VLMultiTicketItem>();
    VLModelFields::readJSON(*item, Fields::all, dictionary);
    const bool rankMissing = VLDictionary::boolValueForKey(dictionary, "pRankPctScoreMissing");
    ns::Value rows = ns::Value::array();
    for (const auto& entry : VLDictionary::arrayValueForKey(dictionary, "listing").value_or(ns::Value()).elements()) {
        if (entry.isObject()) {
            ns::Value row = entry;
            if (rankMissing) {
                // Kept as the page reads it, so a restored page has no ranks either.
                row.remove("pRankPct");
            }
            rows.append(row);
        }
    }
    if (!rows.empty()) {
        item->listingPayload_ = rows;
    }
    item->tickets_ = listingsFrom(item->listingPayload_, item->eventId_);

    DeliveryMethods methods;
    for (const auto& entry : VLDictionary::arrayValueForKeyPath(dictionary, "eventLevelStats.deliveryTypeSummary")
                                 .value_or(ns::Value())
                                 .elements()) {
        if (VLDictionary::integerValueForKeyPath(entry, "totalListings") > 0) {
            auto method = std::make_shared<VLDeliveryMethod>();
            method->setTypeID(VLDictionary::integerValueForKeyPath(entry, "deliveryTypeId"));
            methods.push_back(std::move(method));
        }
    }
    if (!methods.empty()) {
        item->deliveryMethods_ = std::move(methods);
    }
    return item;
}

void VLMultiTicketItem::setTickets(std::optional<Listings> v) {
    tickets_ = std::move(v);
    // Rows set by hand have no answer entries to archive.
    listingPayload_.reset();
}

const VLMultiTicketItem::Rows& VLMultiTicketItem::avaliableRowsDictionary() const {
    if (!avaliableRowsDictionary_) {
        Rows rows;
        for (const auto& listing : tickets_.value_or(Listings{})) {
            const auto row = listing ? listing->row() : std::nullopt;
            const auto section = listing ? listing->sectionId() : std::nullopt;
            if (row && !row->empty() && section && !section->empty()) {
                rows[*section].insert(*row);
            }
        }
        avaliableRowsDictionary_ = std::move(rows);
    }
    return *avaliableRowsDictionary_;
}

std::optional<VLMultiTicketItem::Names> VLMultiTicketItem::sectionAndZoneStats() const {
    if (!sectionStats_) {
        return std::nullopt;
    }
    Names out = *sectionStats_;
    for (const auto& [id, name] : zoneStats_.value_or(Names{})) {
        out[id] = name;
    }
    return out;
}

std::optional<std::vector<std::string>> VLMultiTicketItem::statIds() const {
    if (!sectionStats_) {
        return std::nullopt;
    }
    std::vector<std::string> ids = sectionIds();
    const auto zones = zoneIds();
    ids.insert(ids.end(), zones.begin(), zones.end());
    return ids;
}

std::vector<std::string> VLMultiTicketItem::sectionIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, name] : sectionStats_.value_or(Names{})) {
        ids.push_back(id);
    }
    return ids;
}

std::vector<std::string> VLMultiTicketItem::zoneIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, name] : zoneStats_.value_or(Names{})) {
        ids.push_back(id);
    }
    return ids;
}

std::string VLMultiTicketItem::description() const {
    std::string summary = "(null)";
    if (listingAttributeCategorySummary_) {
        summary = "{";
        for (const auto& [id, count] : *listingAttributeCategorySummary_) {
            summary += "\n    " + id + " = " + std::to_string(count) + ";";
        }
        summary += "\n}";
    }
    return ns::format(
        "%@\n\teventId = %@\n\ttickets count = %@\n\tdeliveryMethods count = %@\n\tminQuantity = %@\n\tmaxQuantity = "
        "%@\n\tlistingAttributeCategorySummary = %@\n\ttotalListings = %@",
        ns::Object::description(), eventId_.value_or("(null)"), std::to_string(tickets_ ? tickets_->size() : 0),
        std::to_string(deliveryMethods_ ? deliveryMethods_->size() : 0), std::to_string(minQuantity_),
        std::to_string(maxQuantity_), summary, std::to_string(totalListings_));
}

void VLMultiTicketItem::encodeWithCoder(ns::KeyedArchiver& coder) const {
    VLModelFields::encodeFields(*this, coder, Fields::all);
}

std::shared_ptr<VLMultiTicketItem> VLMultiTicketItem::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto item = std::make_shared<VLMultiTicketItem>();
    VLModelFields::decodeFields(*item, coder, Fields::all);
    item->tickets_ = listingsFrom(item->listingPayload_, item->eventId_);
    return item;
}
