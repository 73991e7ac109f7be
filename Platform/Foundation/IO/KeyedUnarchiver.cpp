#include "Foundation/IO/KeyedUnarchiver.h"

#include "Foundation/Core/Error.h"
#include "Foundation/Core/Exception.h"
#include "Foundation/IO/FileManager.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/IO/KeyedArchiveFormat.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <mutex>
#include <unordered_map>

namespace ns {

using Node = nlohmann::ordered_json;
using namespace archive;

namespace {

constexpr std::size_t kMaximumNesting = 512;

struct Registration {
    KeyedUnarchiver::Factory factory;
    bool secure = false;
    std::type_index type = typeid(void);
};

struct Registry {
    std::mutex mutex;
    std::map<std::string, Registration, std::less<>> classes;
    std::map<std::string, std::string, std::less<>> renamed;
};

void forgetClasses();

Registry& registry() {
    enlistSharedState<&forgetClasses>("ns::KeyedUnarchiver::classes");
    static Registry instance;
    return instance;
}

// Classes and renames alike: the library hooks that registered them re-arm on reset too.
void forgetClasses() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.classes.clear();
    r.renamed.clear();
}

ErrorPtr corruptError(const std::string& reason, long code = NSCoderReadCorruptError) {
    return Error::make(NSCocoaErrorDomain, code, Value::object({{NSDebugDescriptionErrorKey, reason}}));
}

// Walks the CBOR heads without recursion: refuses truncated input, reserved encodings, lengths past
// the end and nesting deeper than the parser should be asked to follow.
bool isWellFormedCBOR(const std::uint8_t* bytes, std::size_t length) {
    std::vector<long long> remaining{1}; // items left per open level; -1 = until a break byte
    std::size_t i = 0;
    while (!remaining.empty()) {
        if (remaining.back() == 0) {
            remaining.pop_back();
            continue;
        }
        if (i >= length) {
            return false;
        }
        const std::uint8_t head = bytes[i++];
        if (remaining.back() == -1 && head == 0xFF) {
            remaining.pop_back();
            continue;
        }
        if (remaining.back() > 0) {
            --remaining.back();
        }
        const int major = head >> 5;
        const int info = head & 31;
        std::uint64_t argument = 0;
        bool indefinite = false;
        if (info < 24) {
            argument = static_cast<std::uint64_t>(info);
        } else if (info <= 27) {
            const std::size_t size = std::size_t{1} << (info - 24);
            if (size > length - i) {
                return false;
            }
            for (std::size_t k = 0; k < size; ++k) {
                argument = (argument << 8) | bytes[i++];
            }
        } else if (info == 31 && major >= 2 && major <= 5) {
            indefinite = true;
        } else {
            return false;
        }
        switch (major) {
        case 2:
        case 3:
            if (indefinite) {
                remaining.push_back(-1);
            } else if (argument > length - i) {
                return false;
            } else {
                i += static_cast<std::size_t>(argument);
            }
            break;
        case 4:
            if (!indefinite && argument > length - i) {
                return false;
            }
            remaining.push_back(indefinite ? -1 : static_cast<long long>(argument));
            break;
        case 5:
            if (!indefinite && argument > (length - i) / 2) {
                return false;
            }
            remaining.push_back(indefinite ? -1 : static_cast<long long>(argument * 2));
            break;
        case 6:
            remaining.push_back(1);
            break;
        default:
            break;
        }
        if (remaining.size() > kMaximumNesting) {
            return false;
        }
    }
    return i == length;
}

const Node* member(const Node& node, std::string_view key) {
    if (!node.is_object()) {
        return nullptr;
    }
    const auto found = node.find(std::string(key));
    return found == node.end() ? nullptr : &*found;
}

std::optional<std::size_t> referenceIndex(const Node& node) {
    const Node* ref = member(node, kRefKey);
    if (!ref || node.size() != 1 || !ref->is_number_unsigned()) {
        return std::nullopt;
    }
    return ref->get<std::size_t>();
}

Value valueOfNode(const Node& node) {
    switch (node.type()) {
    case Node::value_t::boolean:
        return Value(node.get<bool>());
    case Node::value_t::number_integer:
        return Value(node.get<long long>());
    case Node::value_t::number_unsigned:
        return Value(node.get<unsigned long long>());
    case Node::value_t::number_float:
        return Value(node.get<double>());
    case Node::value_t::string:
        return Value(node.get_ref<const std::string&>());
    case Node::value_t::array: {
        std::vector<Value> elements;
        for (const auto& element : node) {
            elements.push_back(valueOfNode(element));
        }
        return Value(std::move(elements));
    }
    case Node::value_t::object:
        if (const Node* dict = member(node, kDictKey); dict && dict->is_object() && node.size() == 1) {
            Value out = Value::object();
            for (const auto& [key, element] : dict->items()) {
                out.set(key, valueOfNode(element));
            }
            return out;
        }
        if (const Node* date = member(node, kDateKey); date && date->is_number()) {
            return Value(date->get<double>());
        }
        if (const Node* decimal = member(node, kDecimalKey); decimal && decimal->is_string()) {
            return Value(decimal->get_ref<const std::string&>());
        }
        return Value(); // an object reference has no JSON form
    default:
        return Value();
    }
}

} // namespace

struct KeyedUnarchiver::State {
    Node archive;
    const Node* objects = nullptr;
    std::vector<const Node*> frames;
    std::unordered_map<std::size_t, std::pair<std::string, std::shared_ptr<Object>>> decoded;
    std::unordered_map<std::size_t, bool> inProgress;
    std::map<std::string, std::string, std::less<>> renamed;

    [[nodiscard]] const Node* find(std::string_view key) const {
        return frames.empty() ? nullptr : member(*frames.back(), key);
    }
};

// --- Registry ------------------------------------------------------------------------------------

void KeyedUnarchiver::registerClass(std::string name, Factory factory, bool supportsSecureCoding,
                                    std::type_index type) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.classes.insert_or_assign(std::move(name), Registration{std::move(factory), supportsSecureCoding, type});
}

void KeyedUnarchiver::setClass(std::string className, std::string codedName) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.renamed.insert_or_assign(std::move(codedName), std::move(className));
}

std::optional<bool> KeyedUnarchiver::classSupportsSecureCoding(std::string_view name) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    const auto found = r.classes.find(name);
    if (found == r.classes.end()) {
        return std::nullopt;
    }
    return found->second.secure;
}

KeyedUnarchiver::ClassSet KeyedUnarchiver::classNamesOf(std::type_index type) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    ClassSet names;
    for (const auto& [name, registration] : r.classes) {
        if (registration.type == type) {
            names.insert(name);
        }
    }
    return names;
}

// --- Reading -------------------------------------------------------------------------------------

KeyedUnarchiver::KeyedUnarchiver(const Data& data, ErrorPtr* error) : state_(std::make_unique<State>()) {
    const auto reject = [&](const std::string& reason) {
        error_ = corruptError(reason);
        if (error) {
            *error = error_;
        }
    };
    if (data.isEmpty() || !isWellFormedCBOR(data.bytes(), data.length())) {
        reject("The data couldn’t be read because it isn’t in the correct format.");
        return;
    }
    state_->archive = Node::from_cbor(data.vector(), true, false);
    const Node& archive = state_->archive;
    const Node* archiver = member(archive, kArchiverKey);
    const Node* top = member(archive, kTopKey);
    const Node* objects = member(archive, kObjectsKey);
    if (archive.is_discarded() || !archiver || *archiver != kArchiverName || !top || !top->is_object() || !objects ||
        !objects->is_array()) {
        reject("The data couldn’t be read because it isn’t in the correct format.");
        return;
    }
    state_->objects = objects;
    state_->frames.push_back(top);
}

KeyedUnarchiver::~KeyedUnarchiver() = default;

bool KeyedUnarchiver::isValid() const {
    return !error_ && state_->objects;
}

void KeyedUnarchiver::failWithError(ErrorPtr error) {
    if (!error_) {
        error_ = error ? std::move(error) : corruptError("decoding failed");
    }
}

void KeyedUnarchiver::setClassForThisArchive(std::string className, std::string codedName) {
    state_->renamed.insert_or_assign(std::move(codedName), std::move(className));
}

std::shared_ptr<Object> KeyedUnarchiver::readRoot(const Data& data, const ClassSet* classes, ErrorPtr* error) {
    KeyedUnarchiver unarchiver(data, error);
    if (!unarchiver.isValid()) {
        return nullptr;
    }
    if (classes) {
        unarchiver.setRequiresSecureCoding(true);
        unarchiver.setAllowedClasses(*classes);
    }
    if (!unarchiver.containsValueForKey(kRootKey)) {
        unarchiver.failWithError(corruptError("The archive has no root object.", 4865));
    }
    auto root = unarchiver.decodeObjectForKey(kRootKey);
    if (unarchiver.error()) {
        if (error) {
            *error = unarchiver.error();
        }
        return nullptr;
    }
    return root;
}

std::shared_ptr<Object> KeyedUnarchiver::unarchivedObjectOfClasses(const ClassSet& classes, const Data& data,
                                                                   ErrorPtr* error) {
    return readRoot(data, &classes, error);
}

std::shared_ptr<Object> KeyedUnarchiver::unarchiveObjectWithData(const Data& data, ErrorPtr* error) {
    return readRoot(data, nullptr, error);
}

std::shared_ptr<Object> KeyedUnarchiver::unarchiveObjectWithFile(const std::string& path, ErrorPtr* error) {
    // Opening an archive file is when the leftovers of its interrupted writes go.
    FileManager::removeStaleTemporaryFilesOfFile(path);
    const auto data = Data::contentsOfFile(path, error);
    if (!data) {
        return nullptr;
    }
    return unarchiveObjectWithData(*data, error);
}

bool KeyedUnarchiver::containsValueForKey(std::string_view key) const {
    return state_->find(key) != nullptr;
}

std::shared_ptr<Object> KeyedUnarchiver::decodeObjectForKey(std::string_view key) {
    return decodeObjectOfClasses(allowedClasses_, key);
}

std::shared_ptr<Object> KeyedUnarchiver::decodeObjectOfClasses(const ClassSet& classes, std::string_view key) {
    if (!isValid()) {
        return nullptr;
    }
    const Node* node = state_->find(key);
    if (!node) {
        return nullptr;
    }
    const auto index = referenceIndex(*node);
    if (!index) {
        if (!node->is_null()) {
            failWithError(corruptError("The value for key '" + std::string(key) + "' is not an object."));
        }
        return nullptr;
    }
    return decodeObjectAt(*index, classes);
}

std::shared_ptr<Object> KeyedUnarchiver::decodeObjectAt(std::size_t index, const ClassSet& classes) {
    if (!isValid()) {
        return nullptr;
    }
    if (index >= state_->objects->size()) {
        failWithError(corruptError("An object reference points outside the archive."));
        return nullptr;
    }
    const Node& entry = (*state_->objects)[index];
    const Node* classNode = member(entry, kClassKey);
    const Node* fields = member(entry, kFieldsKey);
    if (!classNode || !classNode->is_string() || !fields || !fields->is_object()) {
        failWithError(corruptError("An object of the archive is damaged."));
        return nullptr;
    }
    std::string name = classNode->get<std::string>();
    Registration registration;
    {
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        if (const auto local = state_->renamed.find(name); local != state_->renamed.end()) {
            name = local->second;
        } else if (const auto global = r.renamed.find(name); global != r.renamed.end()) {
            name = global->second;
        }
        const auto found = r.classes.find(name);
        if (found == r.classes.end()) {
            failWithError(corruptError("cannot decode object of class (" + name + ")"));
            return nullptr;
        }
        registration = found->second;
    }
    if (requiresSecureCoding_) {
        if (!classes.contains(name)) {
            std::string allowed;
            for (const auto& c : classes) {
                allowed += (allowed.empty() ? "" : ", ") + c;
            }
            failWithError(corruptError("value was of unexpected class '" + name + "'. Allowed classes are '{(" +
                                       allowed + ")}'."));
            return nullptr;
        }
        if (!registration.secure) {
            failWithError(corruptError("Class '" + name + "' does not support secure coding."));
            return nullptr;
        }
    }
    if (const auto done = state_->decoded.find(index); done != state_->decoded.end()) {
        return done->second.second;
    }
    if (state_->inProgress.contains(index)) {
        return nullptr; // a cycle: the object is still being made
    }
    if (state_->frames.size() > kMaximumNesting) {
        failWithError(corruptError("The archive nests objects too deeply."));
        return nullptr;
    }
    state_->inProgress.emplace(index, true);
    state_->frames.push_back(fields);
    std::shared_ptr<Object> object;
    try {
        object = registration.factory(*this);
    } catch (const std::exception& e) {
        // A damaged value that trips a model's own checks fails the read, not the process.
        failWithError(corruptError(std::string("decoding ") + name + " failed: " + e.what()));
    }
    state_->frames.pop_back();
    state_->inProgress.erase(index);
    if (error_) {
        return nullptr;
    }
    state_->decoded.emplace(index, std::make_pair(name, object));
    return object;
}

std::optional<std::vector<std::shared_ptr<Object>>> KeyedUnarchiver::decodeObjectList(const ClassSet& classes,
                                                                                      std::string_view key) {
    const Node* node = isValid() ? state_->find(key) : nullptr;
    if (!node || !node->is_array()) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<Object>> out;
    const ClassSet& allowed = requiresSecureCoding_ ? classes : allowedClasses_;
    for (const auto& element : *node) {
        if (const auto index = referenceIndex(element)) {
            if (auto object = decodeObjectAt(*index, allowed)) {
                out.push_back(std::move(object));
            }
        }
        if (error_) {
            return std::nullopt;
        }
    }
    return out;
}

std::optional<std::vector<std::pair<std::string, std::shared_ptr<Object>>>>
KeyedUnarchiver::decodeObjectMap(const ClassSet& classes, std::string_view key) {
    const Node* node = isValid() ? state_->find(key) : nullptr;
    const Node* dict = node ? member(*node, kDictKey) : nullptr;
    if (!dict || !dict->is_object()) {
        return std::nullopt;
    }
    std::vector<std::pair<std::string, std::shared_ptr<Object>>> out;
    const ClassSet& allowed = requiresSecureCoding_ ? classes : allowedClasses_;
    for (const auto& [name, element] : dict->items()) {
        if (const auto index = referenceIndex(element)) {
            if (auto object = decodeObjectAt(*index, allowed)) {
                out.emplace_back(name, std::move(object));
            }
        }
        if (error_) {
            return std::nullopt;
        }
    }
    return out;
}

std::optional<std::string> KeyedUnarchiver::decodeStringForKey(std::string_view key) const {
    const Node* node = state_->find(key);
    return node && node->is_string() ? std::optional<std::string>(node->get<std::string>()) : std::nullopt;
}

std::optional<Data> KeyedUnarchiver::decodeDataForKey(std::string_view key) const {
    const Node* node = state_->find(key);
    if (!node || !node->is_binary()) {
        return std::nullopt;
    }
    const auto& bytes = node->get_binary();
    return Data(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

std::optional<Date> KeyedUnarchiver::decodeDateForKey(std::string_view key) const {
    const Node* node = state_->find(key);
    const Node* seconds = node ? member(*node, kDateKey) : nullptr;
    return seconds && seconds->is_number() ? std::optional<Date>(Date(seconds->get<double>())) : std::nullopt;
}

std::optional<Decimal> KeyedUnarchiver::decodeDecimalForKey(std::string_view key) const {
    const Node* node = state_->find(key);
    const Node* text = node ? member(*node, kDecimalKey) : nullptr;
    if (!text || !text->is_string()) {
        return std::nullopt;
    }
    return Decimal::fromString(text->get_ref<const std::string&>());
}

std::optional<Value> KeyedUnarchiver::decodeValueForKey(std::string_view key) const {
    const Node* node = state_->find(key);
    return node ? std::optional<Value>(valueOfNode(*node)) : std::nullopt;
}

bool KeyedUnarchiver::decodeBoolForKey(std::string_view key) const {
    const Node* node = state_->find(key);
    if (!node) {
        return false;
    }
    if (node->is_boolean()) {
        return node->get<bool>();
    }
    return node->is_number() && node->get<double>() != 0;
}

long long KeyedUnarchiver::decodeInt64ForKey(std::string_view key) const {
    const Node* node = state_->find(key);
    if (!node) {
        return 0;
    }
    if (node->is_number_integer()) {
        return node->get<long long>(); // unsigned values past the signed range wrap as the platform's do
    }
    if (node->is_number_float()) {
        const double d = node->get<double>();
        return std::isfinite(d) && std::fabs(d) < 9.2e18 ? static_cast<long long>(d) : 0;
    }
    if (node->is_boolean()) {
        return node->get<bool>() ? 1 : 0;
    }
    return 0;
}

long KeyedUnarchiver::decodeIntegerForKey(std::string_view key) const {
    return static_cast<long>(decodeInt64ForKey(key));
}

int KeyedUnarchiver::decodeInt32ForKey(std::string_view key) const {
    return static_cast<int>(decodeInt64ForKey(key));
}

double KeyedUnarchiver::decodeDoubleForKey(std::string_view key) const {
    const Node* node = state_->find(key);
    if (!node) {
        return 0;
    }
    if (node->is_number()) {
        return node->get<double>();
    }
    return node->is_boolean() && node->get<bool>() ? 1 : 0;
}

float KeyedUnarchiver::decodeFloatForKey(std::string_view key) const {
    return static_cast<float>(decodeDoubleForKey(key));
}

} // namespace ns
