#pragma once
// A strings table of one language: the texts behind localisation keys, read from
// Resources/Strings/<language>.strings (named tables from <table>.<language>.strings), plus plural
// variants written as "key##one", "key##other" (and "##zero", "##two", "##few", "##many") entries.

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Object.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class VLStringsBundle : public ns::Object {
public:
    // The tables of `language` under `stringsDirectory`; missing files give empty tables.
    VLStringsBundle(std::string stringsDirectory, std::string language);

    // The bundle of the shared strings manager (the newer code's Bundle.strings).
    [[nodiscard]] static std::shared_ptr<VLStringsBundle> strings();

    [[nodiscard]] const std::string& language() const { return language_; }
    [[nodiscard]] const std::string& stringsDirectory() const { return directory_; }

    // The key's text; a missing key gives `value` when it is not empty, else the key itself. An empty table
    // name is the default table.
    [[nodiscard]] std::string localizedStringForKey(std::string_view key, std::string_view value = {},
                                                    std::string_view table = {}) const;
    // The text when the table has the key.
    [[nodiscard]] std::optional<std::string> textForKey(std::string_view key, std::string_view table = {}) const;
    [[nodiscard]] std::vector<std::string> allKeys(std::string_view table = {}) const;

    // The plural variant of the key for `count` by the language's plural rules ("key##one", else
    // "key##other", else the key's own text), used as a format: count and the further arguments fill it
    // with the current locale's number formatting.
    template <class N, class... A>
    requires std::is_arithmetic_v<N> std::string pluralLocalized(std::string_view key, N count, const A&... args)
    const {
        const std::string format = pluralFormatForKey(key, static_cast<double>(count));
        if constexpr (std::is_floating_point_v<N>) {
            return ns::localizedFormat(format, static_cast<double>(count), args...);
        } else {
            return ns::localizedFormat(format, static_cast<long long>(count), args...);
        }
    }
    // The variant's text without formatting.
    [[nodiscard]] std::string pluralFormatForKey(std::string_view key, double count) const;
    // ICU's plural category of a count in a language ("one", "other", ...).
    [[nodiscard]] static std::string pluralCategory(double count, std::string_view language);

    [[nodiscard]] std::string className() const override { return "NSBundle"; }

    // Reads `"key" = "text";` entries with /* */ and // comments and \" \\ \n \t \r \U0000 escapes; nullopt
    // when the text is malformed.
    [[nodiscard]] static std::optional<std::map<std::string, std::string>> parseStringsFile(std::string_view text);

private:
    const std::map<std::string, std::string>& table(std::string_view name) const;

    std::string directory_;
    std::string language_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, std::map<std::string, std::string>, std::less<>> tables_;
};
