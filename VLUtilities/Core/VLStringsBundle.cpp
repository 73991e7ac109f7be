#include "VLUtilities/Core/VLStringsBundle.h"

#include "VLUtilities/Core/VLStringsManager.h"

#include "Foundation/Core/Text.h"
#include "Foundation/IO/Data.h"

#include <cstdio>

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Skips white space and comments; false on an unterminated comment.
    bool skip() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++pos_;
            } else if (text_.substr(pos_, 2) == "//") {
                const auto end = text_.find('\n', pos_);
                pos_ = end == std::string_view::npos ? text_.size() : end + 1;
            } else if (text_.substr(pos_, 2) == "/*") {
                const auto end = text_.find("*/", pos_ + 2);
                if (end == std::string_view::npos) {
                    return false;
                }
                pos_ = end + 2;
            } else {
                break;
            }
        }
        return true;
    }
    bool atEnd() const { return pos_ >= text_.size(); }
    bool take(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    std::optional<std::string> quoted() {
        if (!take('"')) {
            return std::nullopt;
        }
        std::string out;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') {
                return out;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) {
                return std::nullopt;
            }
            const char e = text_[pos_++];
            switch (e) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'U':
            case 'u': {
                auto code = hex4();
                if (!code) {
                    return std::nullopt;
                }
                // Escapes are UTF-16 units: characters beyond the BMP come as a surrogate pair.
                if (*code >= 0xD800 && *code <= 0xDBFF &&
                    (text_.substr(pos_, 2) == "\\u" || text_.substr(pos_, 2) == "\\U")) {
                    pos_ += 2;
                    const auto low = hex4();
                    if (!low || *low < 0xDC00 || *low > 0xDFFF) {
                        return std::nullopt;
                    }
                    code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
                } else if (*code >= 0xD800 && *code <= 0xDFFF) {
                    return std::nullopt;
                }
                ns::text::appendUTF8(out, *code);
                break;
            }
            default:
                out += e;
            }
        }
        return std::nullopt;
    }

private:
    // Four hex digits.
    std::optional<char32_t> hex4() {
        if (pos_ + 4 > text_.size()) {
            return std::nullopt;
        }
        char32_t code = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = text_[pos_++];
            code <<= 4;
            if (h >= '0' && h <= '9') {
                code |= static_cast<char32_t>(h - '0');
            } else if (h >= 'a' && h <= 'f') {
                code |= static_cast<char32_t>(h - 'a' + 10);
            } else if (h >= 'A' && h <= 'F') {
                code |= static_cast<char32_t>(h - 'A' + 10);
            } else {
                return std::nullopt;
            }
        }
        return code;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

const char* const kPluralSeparator = "##";

} // namespace

VLStringsBundle::VLStringsBundle(std::string stringsDirectory, std::string language)
    : directory_(std::move(stringsDirectory)), language_(std::move(language)) {}

std::shared_ptr<VLStringsBundle> VLStringsBundle::strings() {
    return VLStringsManager::sharedManager()->stringsBundle();
}

std::optional<std::map<std::string, std::string>> VLStringsBundle::parseStringsFile(std::string_view text) {
    std::map<std::string, std::string> entries;
    Reader reader(text);
    while (true) {
        if (!reader.skip()) {
            return std::nullopt;
        }
        if (reader.atEnd()) {
            return entries;
        }
        auto key = reader.quoted();
        if (!key || !reader.skip() || !reader.take('=') || !reader.skip()) {
            return std::nullopt;
        }
        auto value = reader.quoted();
        if (!value || !reader.skip() || !reader.take(';')) {
            return std::nullopt;
        }
        entries[*key] = std::move(*value);
    }
}

const std::map<std::string, std::string>& VLStringsBundle::table(std::string_view name) const {
    std::lock_guard lock(mutex_);
    auto found = tables_.find(name);
    if (found != tables_.end()) {
        return found->second;
    }
    const std::string file = name.empty() ? language_ + ".strings" : std::string(name) + "." + language_ + ".strings";
    std::map<std::string, std::string> entries;
    if (auto data = ns::Data::contentsOfFile(directory_ + "/" + file)) {
        if (auto parsed = parseStringsFile(data->toString())) {
            entries = std::move(*parsed);
        } else {
            std::fprintf(stderr, "[velbrin] strings table %s is malformed; its keys show as themselves\n",
                         file.c_str());
        }
    }
    return tables_.emplace(std::string(name), std::move(entries)).first->second;
}

std::optional<std::string> VLStringsBundle::textForKey(std::string_view key, std::string_view tableName) const {
    const auto& entries = table(tableName);
    auto found = entries.find(std::string(key));
    if (found == entries.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string VLStringsBundle::localizedStringForKey(std::string_view key, std::string_view value,
                                                   std::string_view tableName) const {
    if (auto text = textForKey(key, tableName)) {
        return *text;
    }
    return value.empty() ? std::string(key) : std::string(value);
}

std::vector<std::string> VLStringsBundle::allKeys(std::string_view tableName) const {
    std::vector<std::string> keys;
    for (const auto& entry : table(tableName)) {
        keys.push_back(entry.first);
    }
    return keys;
}

std::string VLStringsBundle::pluralCategory(double count, std::string_view language) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(std::string(language).c_str());
    std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(locale, status));
    if (U_FAILURE(status) || !rules) {
        return count == 1 ? "one" : "other";
    }
    std::string category;
    rules->select(count).toUTF8String(category);
    return category;
}

std::string VLStringsBundle::pluralFormatForKey(std::string_view key, double count) const {
    const std::string base(key);
    if (auto text = textForKey(base + kPluralSeparator + pluralCategory(count, language_))) {
        return *text;
    }
    if (auto text = textForKey(base + kPluralSeparator + "other")) {
        return *text;
    }
    return localizedStringForKey(key);
}
