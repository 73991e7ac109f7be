#include "Foundation/IO/KeyedArchiver.h"

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Decimal.h"
#include "Foundation/Core/Error.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"
#include "Foundation/IO/KeyedArchiveFormat.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <nlohmann/json.hpp>

#include <unordered_map>

namespace ns {

using Node = nlohmann::ordered_json;
using namespace archive;

struct KeyedArchiver::State {
    Node top = Node::object();
    Node objects = Node::array();
    // Fields of the objects being encoded, innermost last; empty while writing the top level.
    std::vector<Node> frames;
    std::unordered_map<const Object*, std::size_t> indexes;
    // Keeps every encoded object alive, so no address is reused while the archive is written.
    std::vector<std::shared_ptr<const Object>> retained;
    std::map<std::string, std::string, std::less<>> classNames;

    Node& fields() { return frames.empty() ? top : frames.back(); }
};

namespace {

ErrorPtr encodingError(const std::string& reason) {
    return Error::make(NSCocoaErrorDomain, 4866 /* invalid value */,
                       Value::object({{NSDebugDescriptionErrorKey, reason}}));
}

Node nodeOfValue(const Value& value) {
    switch (value.type()) {
    case Value::Type::Null:
        return nullptr;
    case Value::Type::Bool:
        return value.boolValue();
    case Value::Type::Integer:
        return value.integerValue();
    case Value::Type::Unsigned:
        return value.unsignedValue();
    case Value::Type::Double:
        return value.doubleValue();
    case Value::Type::String:
        return value.stringValue();
    case Value::Type::Array: {
        Node out = Node::array();
        for (const auto& element : value.elements()) {
            out.push_back(nodeOfValue(element));
        }
        return out;
    }
    case Value::Type::Object: {
        Node members = Node::object();
        for (const auto& [key, element] : value.members()) {
            members[key] = nodeOfValue(element);
        }
        return Node{{std::string(kDictKey), std::move(members)}};
    }
    }
    return nullptr;
}

Node nodeOfData(const Data& data) {
    return Node::binary(std::vector<std::uint8_t>(data.vector()));
}

} // namespace

KeyedArchiver::KeyedArchiver(bool requiringSecureCoding)
    : requiresSecureCoding_(requiringSecureCoding), state_(std::make_unique<State>()) {}

KeyedArchiver::~KeyedArchiver() = default;

std::optional<Data> KeyedArchiver::archivedDataWithRootObject(const std::shared_ptr<const Object>& root,
                                                              bool requiringSecureCoding, ErrorPtr* error) {
    KeyedArchiver archiver(requiringSecureCoding);
    archiver.encodeObject(root, kRootKey);
    auto data = archiver.encodedData();
    if (!data && error) {
        *error = archiver.error();
    }
    return data;
}

bool KeyedArchiver::archiveRootObject(const std::shared_ptr<const Object>& root, const std::string& path,
                                      ErrorPtr* error) {
    const auto data = archivedDataWithRootObject(root, false, error);
    return data && data->writeToFile(path, true, 0644, error);
}

void KeyedArchiver::setClassName(std::string codedName, std::string forClass) {
    state_->classNames.insert_or_assign(std::move(forClass), std::move(codedName));
}

void KeyedArchiver::failWithError(ErrorPtr error) {
    if (!error_) {
        error_ = std::move(error);
    }
}

struct ArchiverAccess {
    static Node referenceTo(KeyedArchiver& archiver, const std::shared_ptr<const Object>& object);
};

void KeyedArchiver::encodeObject(const std::shared_ptr<const Object>& object, std::string_view key) {
    Node node = ArchiverAccess::referenceTo(*this, object);
    state_->fields()[std::string(key)] = std::move(node);
}

// Writes the object into the table the first time it is seen and answers a reference to it.
Node ArchiverAccess::referenceTo(KeyedArchiver& archiver, const std::shared_ptr<const Object>& object) {
    KeyedArchiver::State& state = *archiver.state_;
    if (!object) {
        return nullptr;
    }
    if (const auto found = state.indexes.find(object.get()); found != state.indexes.end()) {
        return Node{{std::string(kRefKey), found->second}};
    }
    const auto* coding = dynamic_cast<const Coding*>(object.get());
    const std::string className = object->className();
    if (!coding) {
        archiver.failWithError(encodingError("Class " + className + " does not implement Coding"));
        return nullptr;
    }
    std::string codedName = className;
    if (const auto mapped = state.classNames.find(className); mapped != state.classNames.end()) {
        codedName = mapped->second;
    }
    if (archiver.requiresSecureCoding_ && KeyedUnarchiver::classSupportsSecureCoding(className) == false) {
        archiver.failWithError(encodingError("Class " + className + " does not support secure coding"));
        return nullptr;
    }
    const std::size_t index = state.objects.size();
    state.indexes.emplace(object.get(), index);
    state.retained.push_back(object);
    state.objects.push_back(Node{{std::string(kClassKey), codedName}});
    state.frames.push_back(Node::object());
    coding->encodeWithCoder(archiver);
    state.objects[index][std::string(kFieldsKey)] = std::move(state.frames.back());
    state.frames.pop_back();
    return Node{{std::string(kRefKey), index}};
}

void KeyedArchiver::encodeObjectList(const std::vector<std::shared_ptr<const Object>>& objects, std::string_view key) {
    Node list = Node::array();
    for (const auto& object : objects) {
        list.push_back(ArchiverAccess::referenceTo(*this, object));
    }
    state_->fields()[std::string(key)] = std::move(list);
}

void KeyedArchiver::encodeObjectMap(const std::vector<std::pair<std::string, std::shared_ptr<const Object>>>& objects,
                                    std::string_view key) {
    Node members = Node::object();
    for (const auto& [name, object] : objects) {
        members[name] = ArchiverAccess::referenceTo(*this, object);
    }
    state_->fields()[std::string(key)] = Node{{std::string(kDictKey), std::move(members)}};
}

void KeyedArchiver::encodeString(const std::optional<std::string>& value, std::string_view key) {
    state_->fields()[std::string(key)] = value ? Node(*value) : Node(nullptr);
}

void KeyedArchiver::encodeData(const std::optional<Data>& value, std::string_view key) {
    state_->fields()[std::string(key)] = value ? nodeOfData(*value) : Node(nullptr);
}

void KeyedArchiver::encodeDate(const std::optional<Date>& value, std::string_view key) {
    state_->fields()[std::string(key)] =
        value ? Node{{std::string(kDateKey), value->timeIntervalSince1970()}} : Node(nullptr);
}

void KeyedArchiver::encodeDecimal(const std::optional<Decimal>& value, std::string_view key) {
    state_->fields()[std::string(key)] = value ? Node{{std::string(kDecimalKey), value->stringValue()}} : Node(nullptr);
}

void KeyedArchiver::encodeValue(const Value& value, std::string_view key) {
    state_->fields()[std::string(key)] = nodeOfValue(value);
}

void KeyedArchiver::encodeBool(bool value, std::string_view key) {
    state_->fields()[std::string(key)] = value;
}

void KeyedArchiver::encodeInteger(long value, std::string_view key) {
    state_->fields()[std::string(key)] = static_cast<long long>(value);
}

void KeyedArchiver::encodeInt64(long long value, std::string_view key) {
    state_->fields()[std::string(key)] = value;
}

void KeyedArchiver::encodeDouble(double value, std::string_view key) {
    state_->fields()[std::string(key)] = value;
}

std::optional<Data> KeyedArchiver::encodedData() {
    if (error_) {
        return std::nullopt;
    }
    Node archive = Node::object();
    archive[std::string(kArchiverKey)] = kArchiverName;
    archive[std::string(kVersionKey)] = kVersion;
    archive[std::string(kTopKey)] = state_->top;
    archive[std::string(kObjectsKey)] = state_->objects;
    return Data(Node::to_cbor(archive));
}

} // namespace ns
