#pragma once
// The mobile flags of an event: wallet passes allowed, listing from the app not allowed, the marketplace's
// own mobile tickets.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"

#include <memory>
#include <string>

namespace ns {
class KeyedUnarchiver;
}

class VLMobileAttributes : public ns::Object, public ns::Coding {
public:
    VLMobileAttributes() = default;
    // The event's "mobileAttributes".
    [[nodiscard]] static std::shared_ptr<VLMobileAttributes> initWithDictionary(const ns::Value& dictionary);

    [[nodiscard]] bool enableApplePassbook() const { return enableApplePassbook_; }
    void setEnableApplePassbook(bool v) { enableApplePassbook_ = v; }
    [[nodiscard]] bool mobileListingNotAllowed() const { return mobileListingNotAllowed_; }
    void setMobileListingNotAllowed(bool v) { mobileListingNotAllowed_ = v; }
    [[nodiscard]] bool velbrinMobileTicket() const { return velbrinMobileTicket_; }
    void setVelbrinMobileTicket(bool v) { velbrinMobileTicket_ = v; }

    [[nodiscard]] std::string className() const override { return "VLMobileAttributes"; }
    [[nodiscard]] std::string description() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLMobileAttributes> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    struct Fields;

    bool enableApplePassbook_ = false;
    bool mobileListingNotAllowed_ = false;
    bool velbrinMobileTicket_ = false;
};
