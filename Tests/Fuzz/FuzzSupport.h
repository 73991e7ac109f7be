#pragma once
// Shared parts of the model fuzz targets: a quiet one-time set-up, and structured mutations of the JSON
// fixtures steered by the fuzzer's bytes. Random text seldom forms JSON that reaches a model's deeper
// fields; a fixture with a few values swapped for other types, extremes or missing members does.

#include "VLCore/VLCoreLibrary.h"

#include "VLUtilities/Core/VLLogger.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"
#include "Foundation/IO/UserDefaults.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace vlfuzz {

inline bool setUp() {
    VLCore::registerLibraryHooks();
    ns::setCurrentLocaleIdentifierForTesting("en_US");
    ns::setCurrentTimeZoneNameForTesting("GMT");
    // Rule errors are expected by the thousand here; writing them would only slow the run.
    ns::UserDefaults::standardUserDefaults()->setBool(true, VLLoggerErrorOffKey);
    VLLogger::sharedInstance()->setWritesToStandardError(false);
    return true;
}

// Hands out the input's bytes one at a time; zeros once they run out.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    [[nodiscard]] bool empty() const { return at_ >= size_; }
    std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
    // A value below `count` (which must be non-zero).
    std::size_t below(std::size_t count) {
        const std::size_t wide = (static_cast<std::size_t>(next()) << 8) | next();
        return wide % count;
    }
    // Up to `limit` printable characters taken from the input.
    std::string text(std::size_t limit) {
        std::string out;
        const std::size_t length = below(limit + 1);
        for (std::size_t i = 0; i < length && !empty(); ++i) {
            out.push_back(static_cast<char>(0x20 + next() % 0x5f));
        }
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The fixtures under Tests/Fixtures found through VELBRIN_SOURCE_ROOT (or the build's source root); a
// missing or unreadable file is left out.
inline std::vector<nlohmann::json> loadFixtures(std::initializer_list<const char*> names) {
    const char* root = std::getenv("VELBRIN_SOURCE_ROOT");
#ifdef VL_FUZZ_SOURCE_ROOT
    if (!root) {
        root = VL_FUZZ_SOURCE_ROOT;
    }
#endif
    std::vector<nlohmann::json> fixtures;
    if (!root) {
        return fixtures;
    }
    for (const char* name : names) {
        std::ifstream file(std::string(root) + "/Tests/Fixtures/" + name);
        std::stringstream text;
        text << file.rdbuf();
        auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
        if (!parsed.is_discarded()) {
            fixtures.push_back(std::move(parsed));
        }
    }
    return fixtures;
}

namespace detail {

struct Slot {
    nlohmann::json* node;
    nlohmann::json* parent; // nullptr for the root
    std::string key;        // member name when the parent is an object
    std::size_t index;      // element index when the parent is an array
};

inline void collect(nlohmann::json& node, nlohmann::json* parent, std::string key, std::size_t index,
                    std::vector<Slot>& slots) {
    slots.push_back({&node, parent, key, index});
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            collect(it.value(), &node, it.key(), 0, slots);
        }
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) {
            collect(node[i], &node, {}, i, slots);
        }
    }
}

inline nlohmann::json integerValue(ByteReader& bytes) {
    switch (bytes.next() % 11) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return -1;
    case 3:
        return 2;
    case 4:
        return 101;
    case 5:
        return 2147483648LL;
    case 6:
        return -2147483649LL;
    case 7:
        return std::numeric_limits<long long>::max();
    case 8:
        return std::numeric_limits<long long>::min();
    case 9:
        return std::numeric_limits<unsigned long long>::max();
    default:
        return static_cast<long long>(bytes.next()) - 128;
    }
}

inline nlohmann::json realValue(ByteReader& bytes) {
    // JSON text like 1e400 parses to infinity, so the models can meet it.
    constexpr double infinity = std::numeric_limits<double>::infinity();
    static const double reals[] = {0.5,
                                   -0.0,
                                   1e-320,
                                   1e308,
                                   -1e308,
                                   1e19,
                                   -1e19,
                                   9.2233720368547758e18,
                                   infinity,
                                   -infinity,
                                   2.675,
                                   12345678.987654321,
                                   3.999999999999999};
    return reals[bytes.next() % std::size(reals)];
}

inline nlohmann::json stringValue(ByteReader& bytes) {
    static const char* strings[] = {"",
                                    " ",
                                    "0",
                                    "-1",
                                    "00012",
                                    "1e400",
                                    "1.5",
                                    "abc",
                                    "N/A",
                                    "null",
                                    "TRUE",
                                    "2027-03-14T00:30:00Z",
                                    "2027-02-30T25:61:61.000+9999",
                                    "2027-03-14",
                                    "9999-99-99T99:99:99",
                                    "#GGGGGG",
                                    "#12345678",
                                    "&amp;&#x110000;&#;&lt",
                                    "\xF0\x9F\x8E\xAB \xC3\xA9",
                                    "a,b,,c",
                                    ",",
                                    "ALL",
                                    "MULTIPLES",
                                    "AWAY_TEAM",
                                    "WEB_PAGE",
                                    "Parking",
                                    "team",
                                    "grouping",
                                    "category",
                                    "velbrin_tickets",
                                    "{\"baseURL\": 1}",
                                    "https://",
                                    "http://[::1",
                                    "/",
                                    "%zz"};
    const std::size_t pick = bytes.next() % (std::size(strings) + 2);
    if (pick < std::size(strings)) {
        return strings[pick];
    }
    if (pick == std::size(strings)) {
        return std::string(4096, 'x');
    }
    return bytes.text(32);
}

// One edit of the tree; returns false when the edit did not apply.
inline bool edit(nlohmann::json& root, ByteReader& bytes) {
    std::vector<Slot> slots;
    collect(root, nullptr, {}, 0, slots);
    Slot slot = slots[bytes.below(slots.size())];
    nlohmann::json& node = *slot.node;
    switch (bytes.next() % 12) {
    case 0:
        node = nullptr;
        break;
    case 1:
        node = (bytes.next() & 1) != 0;
        break;
    case 2:
        node = integerValue(bytes);
        break;
    case 3:
        node = realValue(bytes);
        break;
    case 4:
        node = stringValue(bytes);
        break;
    case 5:
        node = nlohmann::json::array();
        break;
    case 6:
        node = nlohmann::json::object();
        break;
    case 7: {
        // Another part of the same document in this place: objects where strings belong and so on.
        const nlohmann::json other = *slots[bytes.below(slots.size())].node;
        node = other;
        break;
    }
    case 8:
        if (!slot.parent) {
            return false;
        }
        if (slot.parent->is_object()) {
            slot.parent->erase(slot.key);
        } else {
            slot.parent->erase(slot.index);
        }
        break;
    case 9:
        node = nlohmann::json::array({node});
        break;
    case 10:
        if (node.is_array() && !node.empty()) {
            const nlohmann::json element = node[bytes.below(node.size())];
            for (int copies = 1 + bytes.next() % 4; copies > 0; --copies) {
                node.push_back(element);
            }
        } else if (node.is_object()) {
            node[bytes.text(12)] = stringValue(bytes);
        } else {
            return false;
        }
        break;
    default:
        // Numbers written as strings and strings read as numbers.
        if (node.is_number()) {
            node = node.dump();
        } else if (node.is_string()) {
            auto number = nlohmann::json::parse(node.get<std::string>(), nullptr, false);
            if (number.is_discarded() || !number.is_number()) {
                return false;
            }
            node = number;
        } else {
            return false;
        }
        break;
    }
    return true;
}

} // namespace detail

// A fixture chosen by the input with up to eight edits; sometimes a nested object of it stands alone, so
// that a venue or performer inside an event reaches its own initialisers too.
inline nlohmann::json mutatedFixture(const std::vector<nlohmann::json>& fixtures, ByteReader& bytes) {
    nlohmann::json document = fixtures[bytes.below(fixtures.size())];
    for (int edits = 1 + bytes.next() % 8; edits > 0 && !bytes.empty(); --edits) {
        (void)detail::edit(document, bytes);
    }
    if (bytes.next() % 4 == 0) {
        std::vector<detail::Slot> slots;
        detail::collect(document, nullptr, {}, 0, slots);
        const nlohmann::json& chosen = *slots[bytes.below(slots.size())].node;
        if (chosen.is_object()) {
            return chosen;
        }
    }
    return document;
}

// Hands `read` the input parsed as JSON (when it parses) and a mutation of the fixtures steered by it.
template <class Read>
void feed(const std::uint8_t* data, std::size_t size, const std::vector<nlohmann::json>& fixtures, Read read) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto value = ns::Value::parseJSON(text, true)) {
        read(*value);
    }
    if (!fixtures.empty() && size > 0) {
        ByteReader bytes(data, size);
        read(ns::Value::fromJSON(mutatedFixture(fixtures, bytes)));
    }
}

namespace detail {

// The archive as one JSON tree from its root, references replaced by the objects they name, and without
// the fields listed as "<class>.<key>" (keys that are written but by design not read back).
inline nlohmann::json archiveAsTree(const ns::Data& archive, const std::set<std::string>& writeOnly) {
    const std::vector<std::uint8_t> bytes(archive.bytes(), archive.bytes() + archive.length());
    const nlohmann::json document = nlohmann::json::from_cbor(bytes, true, false);
    const nlohmann::json& objects = document["$objects"];
    const auto resolve = [&](const auto& self, const nlohmann::json& node, int depth) -> nlohmann::json {
        if (depth > 64) {
            return "(cycle)";
        }
        if (node.is_object() && node.size() == 1 && node.contains("$ref") && node["$ref"].is_number_unsigned()) {
            const auto index = node["$ref"].get<std::size_t>();
            return index < objects.size() ? self(self, objects[index], depth + 1) : nlohmann::json("(bad ref)");
        }
        if (node.is_object()) {
            const std::string className = node.contains("$class") ? node["$class"].dump() : std::string();
            nlohmann::json out = nlohmann::json::object();
            for (auto it = node.begin(); it != node.end(); ++it) {
                if (it.key() == "$fields" && it.value().is_object()) {
                    nlohmann::json fields = nlohmann::json::object();
                    for (auto field = it.value().begin(); field != it.value().end(); ++field) {
                        const auto name = className.substr(1, className.size() - 2) + "." + field.key();
                        if (!writeOnly.contains(name)) {
                            fields[field.key()] = self(self, field.value(), depth + 1);
                        }
                    }
                    out[it.key()] = std::move(fields);
                } else {
                    out[it.key()] = self(self, it.value(), depth + 1);
                }
            }
            return out;
        }
        if (node.is_array()) {
            nlohmann::json out = nlohmann::json::array();
            for (const auto& element : node) {
                out.push_back(self(self, element, depth + 1));
            }
            return out;
        }
        return node;
    };
    return document.is_discarded() ? nlohmann::json() : resolve(resolve, document["$top"], 0);
}

// Whether `later` holds everything `earlier` holds. Nulls and empty lists may turn into each other or
// appear: setters normalise a missing list to an empty one, which loses nothing.
inline bool keepsEverything(const nlohmann::json& earlier, const nlohmann::json& later) {
    const auto vacant = [](const nlohmann::json& value) {
        return value.is_null() || ((value.is_array() || value.is_object()) && value.empty());
    };
    if (vacant(earlier)) {
        return vacant(later) || later.is_array() || later.is_object();
    }
    if (earlier.is_object() && later.is_object()) {
        for (auto it = earlier.begin(); it != earlier.end(); ++it) {
            const auto found = later.find(it.key());
            if (found == later.end() ? !vacant(it.value()) : !keepsEverything(it.value(), *found)) {
                return false;
            }
        }
        return true;
    }
    if (earlier.is_array() && later.is_array()) {
        if (earlier.size() != later.size()) {
            return false;
        }
        for (std::size_t i = 0; i < earlier.size(); ++i) {
            if (!keepsEverything(earlier[i], later[i])) {
                return false;
            }
        }
        return true;
    }
    return earlier == later;
}

} // namespace detail

// Archives a model and reads it back; a model that archives must come back, and its archive must then
// still hold every field of the first one (but those in `writeOnly`), or a field is lost or changed.
template <class Model>
void checkArchiveRoundTrip(const std::shared_ptr<Model>& model, const std::set<std::string>& writeOnly = {}) {
    const auto data = ns::KeyedArchiver::archivedDataWithRootObject(model);
    if (!data) {
        return;
    }
    const auto decoded = ns::KeyedUnarchiver::unarchivedObjectOfClass<Model>(*data);
    if (!decoded) {
        std::fprintf(stderr, "archive of %s did not read back\n", model->className().c_str());
        __builtin_trap();
    }
    const auto again = ns::KeyedArchiver::archivedDataWithRootObject(decoded);
    if (again && *again == *data) {
        return;
    }
    const auto first = detail::archiveAsTree(*data, writeOnly);
    const auto second = again ? detail::archiveAsTree(*again, writeOnly) : nlohmann::json();
    if (!again || !detail::keepsEverything(first, second)) {
        std::fprintf(stderr, "archive round trip of %s changed it:\n%s\n%s\n", model->className().c_str(),
                     first.dump().c_str(), second.dump().c_str());
        __builtin_trap();
    }
}

// For the test programs that drive an entry point without libFuzzer: `rounds` copies of `text`, each with
// one to eight characters changed, removed or inserted, from a fixed seed.
template <class Feed> void forEachByteMutation(const std::string& text, int rounds, Feed feed) {
    std::mt19937 random(20261217);
    static constexpr std::string_view alphabet = "{}[]\":,0123456789.-eE+ abcnulltrue\\\n";
    for (int round = 0; round < rounds; ++round) {
        std::string mutated = text;
        const int edits = 1 + static_cast<int>(random() % 8);
        for (int e = 0; e < edits && !mutated.empty(); ++e) {
            const std::size_t at = random() % mutated.size();
            switch (random() % 3) {
            case 0:
                mutated[at] = alphabet[random() % alphabet.size()];
                break;
            case 1:
                mutated.erase(at, 1 + random() % 6);
                break;
            default:
                mutated.insert(at, 1, alphabet[random() % alphabet.size()]);
                break;
            }
        }
        feed(mutated);
    }
}

} // namespace vlfuzz
