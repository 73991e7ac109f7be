#pragma once
// Preferences of the app: typed values by key (bool, integer, double, string, data, date, array,
// dictionary) in the standard store or a named suite, kept in <data>/Preferences/<suite>.json and
// written atomically on every change. Every instance of a suite in the process shares one store; other
// processes may use the same suite: a change is merged into the file as it is on disk then, and reads see
// what others wrote. Registered defaults answer for missing keys without being saved. Safe from any thread.

#include "Foundation/Core/Object.h"
#include "Foundation/IO/ObserverToken.h"
#include "Foundation/IO/PropertyValue.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ns {

// Posted on the default centre, object = the defaults instance written through, after every change.
inline const std::string NSUserDefaultsDidChangeNotification = "NSUserDefaultsDidChangeNotification";

class UserDefaults : public Object {
public:
    // nullopt: the standard store (named after the main bundle's identifier).
    explicit UserDefaults(std::optional<std::string> suiteName = std::nullopt);
    ~UserDefaults() override;

    [[nodiscard]] static std::shared_ptr<UserDefaults> standardUserDefaults();
    // Forgets the shared instance; the next standardUserDefaults() reads the file afresh.
    static void resetStandardUserDefaults();
    // Name of the standard store's file (without .json).
    [[nodiscard]] static std::string standardSuiteName();

    [[nodiscard]] const std::string& suiteName() const { return suiteName_; }
    [[nodiscard]] std::string filePath() const;

    [[nodiscard]] std::optional<PropertyValue> objectForKey(std::string_view key) const;
    // nullopt removes the key.
    void setObject(const std::optional<PropertyValue>& value, std::string_view key);
    void removeObjectForKey(std::string_view key);

    // Typed reads as the platform answers them: missing or of another kind gives false / 0 / nullopt;
    // numbers and numeric strings convert.
    [[nodiscard]] bool boolForKey(std::string_view key) const;
    [[nodiscard]] long integerForKey(std::string_view key) const;
    [[nodiscard]] double doubleForKey(std::string_view key) const;
    [[nodiscard]] float floatForKey(std::string_view key) const;
    [[nodiscard]] std::optional<std::string> stringForKey(std::string_view key) const;
    [[nodiscard]] std::optional<Data> dataForKey(std::string_view key) const;
    [[nodiscard]] std::optional<Date> dateForKey(std::string_view key) const;
    [[nodiscard]] std::optional<PropertyValue::Array> arrayForKey(std::string_view key) const;
    [[nodiscard]] std::optional<PropertyValue::Dictionary> dictionaryForKey(std::string_view key) const;
    // Only an array whose every element is a string.
    [[nodiscard]] std::optional<std::vector<std::string>> stringArrayForKey(std::string_view key) const;

    void setBool(bool value, std::string_view key) { setObject(PropertyValue(value), key); }
    void setInteger(long value, std::string_view key) { setObject(PropertyValue(value), key); }
    void setDouble(double value, std::string_view key) { setObject(PropertyValue(value), key); }
    void setFloat(float value, std::string_view key) { setObject(PropertyValue(value), key); }

    // Values for keys nobody has set; kept in memory only, shared by the suite's instances.
    void registerDefaults(const PropertyValue::Dictionary& defaults);
    // Stored values over registered ones.
    [[nodiscard]] PropertyValue::Dictionary dictionaryRepresentation() const;

    // Writes are already on disk when set returns; this rereads what other processes wrote, re-writes and
    // reports whether the file is good.
    bool synchronize();
    // Empties a suite's file and its live store.
    static void removePersistentDomainForName(const std::string& suiteName);

    // Called after every write of the key (by any instance of the suite), on the writer's thread, with
    // the value now in effect.
    [[nodiscard]] ObserverToken observeKey(std::string_view key,
                                           std::function<void(const std::optional<PropertyValue>&)> callback);

    [[nodiscard]] std::string className() const override { return "NSUserDefaults"; }

private:
    struct Store;
    void changed(std::string_view key);

    std::string suiteName_;
    std::shared_ptr<Store> store_;
};

} // namespace ns
