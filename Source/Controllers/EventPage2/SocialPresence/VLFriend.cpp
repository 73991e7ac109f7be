#include "Source/Controllers/EventPage2/SocialPresence/VLFriend.h"

#include "VLUtilities/Core/VLDictionary.h"

#include "Foundation/Core/Text.h"

#include <functional>

namespace {

bool nonEmpty(const std::optional<std::string>& text) {
    return text && !text->empty();
}

// The first UTF-16 unit of the text, an ASCII a-z upper-cased. Only that range is changed, so a leading
// non-ASCII letter keeps its case.
std::u16string initialOf(const std::string& text) {
    const std::u16string units = ns::text::toUTF16(text);
    if (units.empty()) {
        return {};
    }
    char16_t c = units.front();
    if (c >= u'a' && c <= u'z') {
        c = static_cast<char16_t>(c - u'a' + u'A');
    }
    return std::u16string(1, c);
}

// Only a string is a name or an id: a number or an object under the key reads as absent.
std::optional<std::string> stringFor(const ns::Value& dictionary, std::string_view key) {
    if (!dictionary.isObject()) {
        return std::nullopt;
    }
    const ns::Value value = dictionary[key];
    return value.isString() ? std::optional<std::string>(value.stringValue()) : std::nullopt;
}

} // namespace

std::shared_ptr<VLFriend> VLFriend::initWithDictionaryForSocialPresence(const ns::Value& dictionary) {
    auto f = std::make_shared<VLFriend>();
    f->firstName_ = stringFor(dictionary, "firstName");
    f->lastName_ = stringFor(dictionary, "lastName");
    f->guid_ = stringFor(dictionary, "guid");
    if (const auto url = stringFor(dictionary, "profileImageUrl")) {
        f->profileImageUrl_ = ns::URL::URLWithString(*url);
    }
    return f;
}

std::shared_ptr<VLFriend> VLFriend::initWithConnectionDictionary(const ns::Value& dictionary) {
    auto f = std::make_shared<VLFriend>();
    f->isActive_ = stringFor(dictionary, "status") == std::optional<std::string>("active");
    const auto user = VLDictionary::dictionaryValueForKey(dictionary, "user").value_or(ns::Value());
    f->firstName_ = stringFor(user, "firstName");
    f->lastName_ = stringFor(user, "lastName");
    f->guid_ = stringFor(user, "userGuid");
    f->connectionId_ = stringFor(dictionary, "connectionID");
    return f;
}

std::shared_ptr<VLFriend> VLFriend::initWithActivityDictionary(const ns::Value& dictionary) {
    auto f = std::make_shared<VLFriend>();
    f->firstName_ = stringFor(dictionary, "firstName");
    f->lastName_ = stringFor(dictionary, "lastName");
    f->guid_ = stringFor(dictionary, "userGuid");
    f->isActive_ = true;
    return f;
}

const std::string& VLFriend::fullName() {
    if (!fullName_) {
        if (nonEmpty(firstName_) && nonEmpty(lastName_)) {
            fullName_ = *firstName_ + " " + *lastName_;
        } else if (nonEmpty(firstName_)) {
            fullName_ = *firstName_;
        } else if (nonEmpty(lastName_)) {
            fullName_ = *lastName_;
        } else {
            fullName_ = std::string();
        }
    }
    return *fullName_;
}

const std::string& VLFriend::userAbbreviation() {
    if (!userAbbreviation_) {
        std::u16string letters;
        if (nonEmpty(firstName_)) {
            letters += initialOf(*firstName_);
        }
        if (nonEmpty(lastName_)) {
            letters += initialOf(*lastName_);
        }
        userAbbreviation_ = ns::text::fromUTF16(letters);
    }
    return *userAbbreviation_;
}

bool VLFriend::isEqual(const VLFriend& other) const {
    return guid_ && other.guid_ && *guid_ == *other.guid_;
}

std::size_t VLFriend::hash() const {
    return guid_ ? std::hash<std::string>{}(*guid_) : 0;
}
