#pragma once
// One posted notification: its name, the object that posted it, a JSON-shaped userInfo and one
// optional object for what JSON cannot carry (a model, a task).

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <string>

namespace ns {

class Notification {
public:
    explicit Notification(std::string name, std::shared_ptr<Object> object = nullptr, Value userInfo = Value(),
                          std::shared_ptr<Object> userObject = nullptr)
        : name_(std::move(name)), object_(std::move(object)), userInfo_(std::move(userInfo)),
          userObject_(std::move(userObject)) {}

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::shared_ptr<Object>& object() const { return object_; }
    [[nodiscard]] const Value& userInfo() const { return userInfo_; }
    [[nodiscard]] const std::shared_ptr<Object>& userObject() const { return userObject_; }
    template <class T> [[nodiscard]] std::shared_ptr<T> userObjectAs() const {
        return std::dynamic_pointer_cast<T>(userObject_);
    }
    template <class T> [[nodiscard]] std::shared_ptr<T> objectAs() const {
        return std::dynamic_pointer_cast<T>(object_);
    }

private:
    std::string name_;
    std::shared_ptr<Object> object_;
    Value userInfo_;
    std::shared_ptr<Object> userObject_;
};

} // namespace ns
