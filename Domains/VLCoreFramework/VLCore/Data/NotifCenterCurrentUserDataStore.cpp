#include "VLCore/Data/NotifCenterCurrentUserDataStore.h"

#include "Rx/NotificationStream.h"

namespace {

// A user whose guid and token are kept in memory as they were at one notice; every other field still
// reads the keychain.
class CurrentUser : public VLUser {
public:
    [[nodiscard]] std::optional<std::string> guid() const override { return currentGuid_; }
    void setGuid(const std::optional<std::string>& value) override { currentGuid_ = value; }
    [[nodiscard]] std::optional<std::string> accessToken() const override { return currentAccessTocken_; }
    void setAccessToken(const std::optional<std::string>& value) override { currentAccessTocken_ = value; }

private:
    std::optional<std::string> currentGuid_;
    std::optional<std::string> currentAccessTocken_;
};

std::shared_ptr<VLUser> snapshot(const ns::Notification&) {
    auto user = std::make_shared<CurrentUser>();
    const auto current = VLUser::currentUser();
    user->setGuid(current->guid());
    user->setAccessToken(current->accessToken());
    return user;
}

} // namespace

NotifCenterCurrentUserDataStore::NotifCenterCurrentUserDataStore(
    std::shared_ptr<ns::NotificationCenter> notificationCenter)
    : notificationCenter_(std::move(notificationCenter)) {}

rx::Observable<std::shared_ptr<VLUser>> NotifCenterCurrentUserDataStore::observe() {
    using Stream = rx::Observable<std::shared_ptr<VLUser>>;
    auto first = Stream::deferred([] { return Stream::just(VLUser::currentUser()); });
    auto loggedIn = rx::notifications(notificationCenter_, loggedInName_).map(snapshot);
    auto loggedOut = rx::notifications(notificationCenter_, loggedOutName_).map(snapshot);
    return Stream::concat({first, Stream::merge({loggedIn, loggedOut})});
}
