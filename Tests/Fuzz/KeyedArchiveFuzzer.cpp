// Unarchives arbitrary bytes: as they come, as JSON turned into the archive's CBOR (alone and as the root of
// an archive), and as archives of the core models with bytes overwritten where the input says. Decoding may
// fail, never crash, throw or run away.

#include "FuzzSupport.h"

#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLLocationModel.h"
#include "VLCore/Models/VLMoney.h"

#include "Foundation/IO/KeyedArchiveFormat.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void unarchive(const ns::Data& data) {
    (void)ns::KeyedUnarchiver::unarchiveObjectWithData(data);
    (void)ns::KeyedUnarchiver::unarchivedObjectOfClass<VLEvent>(data);
    ns::KeyedUnarchiver unarchiver(data);
    if (!unarchiver.isValid()) {
        return;
    }
    for (const std::string_view key : {ns::archive::kRootKey, std::string_view("value"), std::string_view("")}) {
        (void)unarchiver.decodeObjectForKey(key);
        (void)unarchiver.decodeValueForKey(key);
        (void)unarchiver.decodeStringForKey(key);
        (void)unarchiver.decodeDataForKey(key);
        (void)unarchiver.decodeDateForKey(key);
        (void)unarchiver.decodeDecimalForKey(key);
        (void)unarchiver.decodeBoolForKey(key);
        (void)unarchiver.decodeIntegerForKey(key);
        (void)unarchiver.decodeInt32ForKey(key);
        (void)unarchiver.decodeDoubleForKey(key);
        (void)unarchiver.decodeArrayOfObjectsOfClass<VLLocationModel>(key);
    }
}

// Writing CBOR recurses once per level: the harness keeps to documents an archive could hold. (The
// unarchiver itself meets deep CBOR through the raw bytes.)
bool shallow(const std::uint8_t* data, std::size_t size) {
    int depth = 0;
    for (std::size_t i = 0; i < size; ++i) {
        depth += data[i] == '[' || data[i] == '{' ? 1 : 0;
        if (depth > 512) {
            return false;
        }
        depth -= (data[i] == ']' || data[i] == '}') && depth > 0 ? 1 : 0;
    }
    return true;
}

ns::Data fromBytes(const std::vector<std::uint8_t>& bytes) {
    return ns::Data(std::vector<std::uint8_t>(bytes));
}

// Archives of models read from the fixtures, made once: the starting points of the overwritten archives.
const std::vector<std::vector<std::uint8_t>>& seeds() {
    static const auto made = [] {
        std::vector<std::vector<std::uint8_t>> out;
        const auto keep = [&](const std::shared_ptr<const ns::Object>& model) {
            if (const auto data = ns::KeyedArchiver::archivedDataWithRootObject(model)) {
                out.emplace_back(data->bytes(), data->bytes() + data->length());
            }
        };
        for (const auto& fixture : vlfuzz::loadFixtures({"VLCore/event.json", "VLCore/event_detail.json"})) {
            keep(VLEvent::initWithDictionary(ns::Value::fromJSON(fixture)));
        }
        keep(VLMoney::initWithDictionary(*ns::Value::parseJSON(R"({"amount": 12.5, "currency": "USD"})")));
        ns::KeyedArchiver archiver;
        archiver.encodeValue(*ns::Value::parseJSON(R"({"sections": [{"a": null, "b": [1, 2.5, "x"]}]})"), "value");
        if (const auto data = archiver.encodedData()) {
            out.emplace_back(data->bytes(), data->bytes() + data->length());
        }
        return out;
    }();
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = vlfuzz::setUp();
    (void)ready;
    unarchive(fromBytes(std::vector<std::uint8_t>(data, data + size)));

    const auto json = shallow(data, size) ? nlohmann::json::parse(data, data + size, nullptr, false)
                                          : nlohmann::json(nlohmann::json::value_t::discarded);
    if (!json.is_discarded()) {
        unarchive(fromBytes(nlohmann::json::to_cbor(json)));
        const nlohmann::json wrapped = {{ns::archive::kArchiverKey, ns::archive::kArchiverName},
                                        {ns::archive::kVersionKey, ns::archive::kVersion},
                                        {ns::archive::kTopKey, {{ns::archive::kRootKey, json}}},
                                        {ns::archive::kObjectsKey, json.is_array() ? json : nlohmann::json::array()}};
        unarchive(fromBytes(nlohmann::json::to_cbor(wrapped)));
    }

    const auto& starts = seeds();
    if (!starts.empty() && size > 0) {
        vlfuzz::ByteReader bytes(data, size);
        std::vector<std::uint8_t> archive = starts[bytes.below(starts.size())];
        for (int edits = 1 + bytes.next() % 8; edits > 0 && !bytes.empty() && !archive.empty(); --edits) {
            const std::size_t at = bytes.below(archive.size());
            switch (bytes.next() % 3) {
            case 0:
                archive[at] = bytes.next();
                break;
            case 1:
                archive.erase(archive.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            default:
                archive.insert(archive.begin() + static_cast<std::ptrdiff_t>(at), bytes.next());
                break;
            }
        }
        unarchive(fromBytes(archive));
    }
    return 0;
}
