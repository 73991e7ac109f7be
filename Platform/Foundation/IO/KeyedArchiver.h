#pragma once
// Writes objects that implement Coding, and plain values, under caller-given keys into a keyed archive
// (CBOR). Each object is written once however many times it is referenced, so shared references and
// cycles come back as they were. Key order is kept.

#include "Foundation/Core/Object.h"
#include "Foundation/IO/Data.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ns {

class Date;
class Decimal;
class Value;

class KeyedArchiver {
public:
    explicit KeyedArchiver(bool requiringSecureCoding = true);
    ~KeyedArchiver();
    KeyedArchiver(const KeyedArchiver&) = delete;
    KeyedArchiver& operator=(const KeyedArchiver&) = delete;

    // The root object under "root"; nullopt (and an error when asked) when something in the graph does
    // not implement Coding.
    [[nodiscard]] static std::optional<Data> archivedDataWithRootObject(const std::shared_ptr<const Object>& root,
                                                                        bool requiringSecureCoding = true,
                                                                        ErrorPtr* error = nullptr);
    // Atomic write of the archive of `root` to `path`.
    static bool archiveRootObject(const std::shared_ptr<const Object>& root, const std::string& path,
                                  ErrorPtr* error = nullptr);

    [[nodiscard]] bool requiresSecureCoding() const { return requiresSecureCoding_; }
    // Writes `codedName` in place of a class's own name.
    void setClassName(std::string codedName, std::string forClass);

    // nullptr is written as an explicit null (the key is present, decodes as nullptr).
    void encodeObject(const std::shared_ptr<const Object>& object, std::string_view key);
    template <class T> void encodeObjects(const std::vector<std::shared_ptr<T>>& objects, std::string_view key) {
        std::vector<std::shared_ptr<const Object>> list(objects.begin(), objects.end());
        encodeObjectList(list, key);
    }
    template <class T>
    void encodeObjectDictionary(const std::map<std::string, std::shared_ptr<T>>& objects, std::string_view key) {
        std::vector<std::pair<std::string, std::shared_ptr<const Object>>> list(objects.begin(), objects.end());
        encodeObjectMap(list, key);
    }
    void encodeString(const std::optional<std::string>& value, std::string_view key);
    void encodeData(const std::optional<Data>& value, std::string_view key);
    void encodeDate(const std::optional<Date>& value, std::string_view key);
    void encodeDecimal(const std::optional<Decimal>& value, std::string_view key);
    // A JSON-shaped tree: numbers, strings, bools, nulls, arrays and dictionaries.
    void encodeValue(const Value& value, std::string_view key);
    void encodeBool(bool value, std::string_view key);
    void encodeInteger(long value, std::string_view key);
    void encodeInt32(int value, std::string_view key) { encodeInt64(value, key); }
    void encodeInt64(long long value, std::string_view key);
    void encodeDouble(double value, std::string_view key);
    void encodeFloat(float value, std::string_view key) { encodeDouble(static_cast<double>(value), key); }

    // Reports a failure of the object being encoded; the archive then fails.
    void failWithError(ErrorPtr error);
    [[nodiscard]] const ErrorPtr& error() const { return error_; }

    // The archive of everything encoded so far at the top level; nullopt after a failure.
    [[nodiscard]] std::optional<Data> encodedData();

private:
    struct State;
    friend struct ArchiverAccess;
    void encodeObjectList(const std::vector<std::shared_ptr<const Object>>& objects, std::string_view key);
    void encodeObjectMap(const std::vector<std::pair<std::string, std::shared_ptr<const Object>>>& objects,
                         std::string_view key);

    bool requiresSecureCoding_;
    ErrorPtr error_;
    std::unique_ptr<State> state_;
};

} // namespace ns
