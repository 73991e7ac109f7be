#pragma once
// Reads keyed archives written by KeyedArchiver back into objects and values. Objects are made by the
// factory registered for their class name (old names can be mapped to new ones). With secure coding an
// object is only made when its class is among the allowed ones and declares secure coding. A damaged
// archive never crashes: decoding gives nothing and the error says why.

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Decimal.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"
#include "Foundation/IO/Data.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace ns {

class KeyedUnarchiver {
public:
    using Factory = std::function<std::shared_ptr<Object>(KeyedUnarchiver&)>;
    using ClassSet = std::set<std::string, std::less<>>;

    // Reads the archive; on damage isValid() is false and error() says why (and *error is set).
    explicit KeyedUnarchiver(const Data& data, ErrorPtr* error = nullptr);
    ~KeyedUnarchiver();
    KeyedUnarchiver(const KeyedUnarchiver&) = delete;
    KeyedUnarchiver& operator=(const KeyedUnarchiver&) = delete;

    // --- Registry (process-wide) ----------------------------------------------------------------
    template <class T> static void registerClass(std::string name) {
        static_assert(std::is_base_of_v<Object, T> && std::is_base_of_v<Coding, T>,
                      "archived classes derive from ns::Object and ns::Coding");
        bool secure = false;
        if constexpr (requires { T::supportsSecureCoding(); }) {
            secure = T::supportsSecureCoding();
        }
        registerClass(
            std::move(name), [](KeyedUnarchiver& coder) -> std::shared_ptr<Object> { return T::initWithCoder(coder); },
            secure, typeid(T));
    }
    static void registerClass(std::string name, Factory factory, bool supportsSecureCoding,
                              std::type_index type = typeid(void));
    // Objects archived under `codedName` are decoded as the registered class `className`.
    static void setClass(std::string className, std::string codedName);
    // nullopt when no class is registered under the name.
    [[nodiscard]] static std::optional<bool> classSupportsSecureCoding(std::string_view name);
    template <class T> [[nodiscard]] static ClassSet classNamesOf() { return classNamesOf(typeid(T)); }
    [[nodiscard]] static ClassSet classNamesOf(std::type_index type);

    // --- One-shot reads -----------------------------------------------------------------------------
    // Secure: the root must be of one of `classes`.
    [[nodiscard]] static std::shared_ptr<Object> unarchivedObjectOfClasses(const ClassSet& classes, const Data& data,
                                                                           ErrorPtr* error = nullptr);
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> unarchivedObjectOfClass(const Data& data, ErrorPtr* error = nullptr) {
        return std::dynamic_pointer_cast<T>(unarchivedObjectOfClasses(classNamesOf<T>(), data, error));
    }
    // Not secure: any registered class.
    [[nodiscard]] static std::shared_ptr<Object> unarchiveObjectWithData(const Data& data, ErrorPtr* error = nullptr);
    [[nodiscard]] static std::shared_ptr<Object> unarchiveObjectWithFile(const std::string& path,
                                                                         ErrorPtr* error = nullptr);

    [[nodiscard]] bool isValid() const;
    [[nodiscard]] const ErrorPtr& error() const { return error_; }
    // Reports a failure from inside initWithCoder; the whole read then fails.
    void failWithError(ErrorPtr error);

    [[nodiscard]] bool requiresSecureCoding() const { return requiresSecureCoding_; }
    void setRequiresSecureCoding(bool value) { requiresSecureCoding_ = value; }
    // Classes a plain decodeObjectForKey accepts under secure coding.
    void setAllowedClasses(ClassSet classes) { allowedClasses_ = std::move(classes); }
    // Mapping for this unarchiver only, over the process-wide one.
    void setClassForThisArchive(std::string className, std::string codedName);

    // --- Keyed reads (of the object being decoded, or of the top level) ------------------------------
    [[nodiscard]] bool containsValueForKey(std::string_view key) const;
    [[nodiscard]] std::shared_ptr<Object> decodeObjectForKey(std::string_view key);
    [[nodiscard]] std::shared_ptr<Object> decodeObjectOfClasses(const ClassSet& classes, std::string_view key);
    template <class T> [[nodiscard]] std::shared_ptr<T> decodeObjectOfClass(std::string_view key) {
        return std::dynamic_pointer_cast<T>(decodeObjectOfClasses(classNamesOf<T>(), key));
    }
    // nullopt when absent or not an array; elements of other classes are left out.
    template <class T>
    [[nodiscard]] std::optional<std::vector<std::shared_ptr<T>>> decodeArrayOfObjectsOfClass(std::string_view key) {
        auto list = decodeObjectList(classNamesOf<T>(), key);
        if (!list) {
            return std::nullopt;
        }
        std::vector<std::shared_ptr<T>> out;
        for (auto& object : *list) {
            if (auto typed = std::dynamic_pointer_cast<T>(object)) {
                out.push_back(std::move(typed));
            }
        }
        return out;
    }
    template <class T>
    [[nodiscard]] std::optional<std::map<std::string, std::shared_ptr<T>>>
    decodeDictionaryOfObjectsOfClass(std::string_view key) {
        auto map = decodeObjectMap(classNamesOf<T>(), key);
        if (!map) {
            return std::nullopt;
        }
        std::map<std::string, std::shared_ptr<T>> out;
        for (auto& [name, object] : *map) {
            if (auto typed = std::dynamic_pointer_cast<T>(object)) {
                out.emplace(name, std::move(typed));
            }
        }
        return out;
    }
    [[nodiscard]] std::optional<std::string> decodeStringForKey(std::string_view key) const;
    [[nodiscard]] std::optional<Data> decodeDataForKey(std::string_view key) const;
    [[nodiscard]] std::optional<Date> decodeDateForKey(std::string_view key) const;
    [[nodiscard]] std::optional<Decimal> decodeDecimalForKey(std::string_view key) const;
    // JSON-shaped trees (objects inside read as null); nullopt when absent.
    [[nodiscard]] std::optional<Value> decodeValueForKey(std::string_view key) const;
    // Missing keys and other kinds read as false / 0.
    [[nodiscard]] bool decodeBoolForKey(std::string_view key) const;
    [[nodiscard]] long decodeIntegerForKey(std::string_view key) const;
    [[nodiscard]] int decodeInt32ForKey(std::string_view key) const;
    [[nodiscard]] long long decodeInt64ForKey(std::string_view key) const;
    [[nodiscard]] double decodeDoubleForKey(std::string_view key) const;
    [[nodiscard]] float decodeFloatForKey(std::string_view key) const;

private:
    struct State;
    std::shared_ptr<Object> decodeObjectAt(std::size_t index, const ClassSet& classes);
    std::optional<std::vector<std::shared_ptr<Object>>> decodeObjectList(const ClassSet& classes, std::string_view key);
    std::optional<std::vector<std::pair<std::string, std::shared_ptr<Object>>>> decodeObjectMap(const ClassSet& classes,
                                                                                                std::string_view key);
    static std::shared_ptr<Object> readRoot(const Data& data, const ClassSet* classes, ErrorPtr* error);

    bool requiresSecureCoding_ = false;
    ClassSet allowedClasses_;
    ErrorPtr error_;
    std::unique_ptr<State> state_;
};

} // namespace ns
