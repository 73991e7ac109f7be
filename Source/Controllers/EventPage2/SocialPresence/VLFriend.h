#pragma once
// A friend of the user on the social network, as social presence, a connection record or an activity record
// gives it. The GUID is its identity: two friends with the same GUID are equal and hash alike.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/URL.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VLFriend : public ns::Object {
public:
    VLFriend() = default;
    [[nodiscard]] static std::shared_ptr<VLFriend> initWithDictionaryForSocialPresence(const ns::Value& dictionary);
    [[nodiscard]] static std::shared_ptr<VLFriend> initWithConnectionDictionary(const ns::Value& dictionary);
    [[nodiscard]] static std::shared_ptr<VLFriend> initWithActivityDictionary(const ns::Value& dictionary);

    [[nodiscard]] std::string className() const override { return "VLFriend"; }

    [[nodiscard]] const std::optional<std::string>& firstName() const { return firstName_; }
    void setFirstName(std::optional<std::string> v) { firstName_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& lastName() const { return lastName_; }
    void setLastName(std::optional<std::string> v) { lastName_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& guid() const { return guid_; }
    void setGuid(std::optional<std::string> v) { guid_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& connectionId() const { return connectionId_; }
    void setConnectionId(std::optional<std::string> v) { connectionId_ = std::move(v); }
    [[nodiscard]] bool isActive() const { return isActive_; }
    void setIsActive(bool v) { isActive_ = v; }
    // Both computed on first read and kept: later changes of the names do not alter them.
    [[nodiscard]] const std::string& fullName();
    [[nodiscard]] const std::string& userAbbreviation();
    [[nodiscard]] const std::optional<ns::URL>& profileImageUrl() const { return profileImageUrl_; }
    void setProfileImageUrl(std::optional<ns::URL> v) { profileImageUrl_ = std::move(v); }

    // Equal to another friend with the same GUID; a friend without a GUID equals no friend.
    [[nodiscard]] bool isEqual(const VLFriend& other) const;
    [[nodiscard]] std::size_t hash() const;

private:
    std::optional<std::string> firstName_;
    std::optional<std::string> lastName_;
    std::optional<std::string> guid_;
    std::optional<std::string> connectionId_;
    bool isActive_ = false;
    std::optional<std::string> fullName_;
    std::optional<std::string> userAbbreviation_;
    std::optional<ns::URL> profileImageUrl_;
};

using VLFriendPtr = std::shared_ptr<VLFriend>;

// A set of friends that holds each person once (by friend equality) and keeps the order they were added
// in, so that a list built from it reads the same on every load. A friend without a GUID equals no other
// friend, so each such friend is kept.
class VLFriendSet {
public:
    VLFriendSet() = default;
    VLFriendSet(std::initializer_list<VLFriendPtr> people) { addObjectsFromArray(people); }
    // Whether the friend was added (a null or an equal one is not).
    bool addObject(const VLFriendPtr& person) {
        if (!person || containsObject(person)) {
            return false;
        }
        members_.push_back(person);
        return true;
    }
    template <class Range> void addObjectsFromArray(const Range& people) {
        for (const auto& person : people) {
            addObject(person);
        }
    }
    [[nodiscard]] bool containsObject(const VLFriendPtr& person) const {
        for (const auto& member : members_) {
            if (member == person || (person && member->isEqual(*person))) {
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] std::size_t count() const { return members_.size(); }
    [[nodiscard]] const std::vector<VLFriendPtr>& allObjects() const { return members_; }

private:
    std::vector<VLFriendPtr> members_;
};
