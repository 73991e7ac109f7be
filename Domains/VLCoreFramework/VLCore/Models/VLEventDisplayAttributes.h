#pragma once
// Whether an event, its date or its time are hidden, and whether it is an integrated event.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"

#include <memory>
#include <string>

namespace ns {
class KeyedUnarchiver;
}

class VLEventDisplayAttributes : public ns::Object, public ns::Coding {
public:
    VLEventDisplayAttributes() = default;
    // The event's "displayAttributes" ("isHidden").
    [[nodiscard]] static std::shared_ptr<VLEventDisplayAttributes> initWithDictionary(const ns::Value& dictionary);
    // The catalogue's form ("hiddenInd").
    [[nodiscard]] static std::shared_ptr<VLEventDisplayAttributes>
    initWithDictionaryForCatalog(const ns::Value& dictionary);
    // The suggestion form: no integrated-event flag.
    [[nodiscard]] static std::shared_ptr<VLEventDisplayAttributes>
    initWithDictionaryForSuggestion(const ns::Value& dictionary);

    [[nodiscard]] bool isHidden() const { return isHidden_; }
    void setIsHidden(bool v) { isHidden_ = v; }
    [[nodiscard]] bool hideDate() const { return hideDate_; }
    void setHideDate(bool v) { hideDate_ = v; }
    [[nodiscard]] bool hideTime() const { return hideTime_; }
    void setHideTime(bool v) { hideTime_ = v; }
    [[nodiscard]] bool integratedEvent() const { return integratedEvent_; }
    void setIntegratedEvent(bool v) { integratedEvent_ = v; }

    [[nodiscard]] std::string className() const override { return "VLEventDisplayAttributes"; }
    [[nodiscard]] std::string description() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLEventDisplayAttributes> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    bool isHidden_ = false;
    bool hideDate_ = false;
    bool hideTime_ = false;
    bool integratedEvent_ = false;
};
