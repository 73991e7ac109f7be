#include "VLCore/User/Credentials.h"

#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

std::shared_ptr<Credentials> Credentials::credentialsWithName(const std::optional<std::string>& name,
                                                              const std::optional<std::string>& password,
                                                              const std::optional<std::string>& guid,
                                                              const std::optional<std::string>& fbAccessToken) {
    auto record = std::make_shared<Credentials>();
    record->name_ = name;
    record->password_ = password;
    record->guid_ = guid;
    record->fbAccessToken_ = fbAccessToken;
    return record;
}

std::shared_ptr<Credentials> Credentials::credentials(const Credentials& credentials,
                                                      const std::optional<std::string>& guid) {
    return credentialsWithName(credentials.name_, credentials.password_, guid, credentials.fbAccessToken_);
}

std::shared_ptr<Credentials> Credentials::credentialsFromArchivedData(const ns::Data& data) {
    return ns::KeyedUnarchiver::unarchivedObjectOfClass<Credentials>(data);
}

ns::Data Credentials::archivedData() const {
    return ns::KeyedArchiver::archivedDataWithRootObject(selfAs<Credentials>(), true).value_or(ns::Data());
}

void Credentials::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeString(VLString::stringWithNilCheckForString(name_), "name");
    coder.encodeString(VLString::stringWithNilCheckForString(password_), "password");
    coder.encodeString(VLString::stringWithNilCheckForString(guid_), "guid");
    coder.encodeString(VLString::stringWithNilCheckForString(fbAccessToken_), "fbAccessToken");
}

std::shared_ptr<Credentials> Credentials::initWithCoder(ns::KeyedUnarchiver& coder) {
    return credentialsWithName(coder.decodeStringForKey("name"), coder.decodeStringForKey("password"),
                               coder.decodeStringForKey("guid"), coder.decodeStringForKey("fbAccessToken"));
}

std::string Credentials::description() const {
    return ns::format("<Credentials: %p> guid: %@", static_cast<const void*>(this), guid_);
}
