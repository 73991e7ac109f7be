#pragma once
// The decoded answer tied to a task, so that observers of the task notifications (the activity logger) see
// what the answer was decoded to.

#include "HTTP/ResponseObject.h"

#include "Foundation/Core/Object.h"

#include <string_view>

namespace http {

// Keys under which a task carries what its answer was decoded to (for observers of the task notifications).
// Constant views, not strings: observers on worker threads read them while exit() destroys static strings.
inline constexpr std::string_view kTaskResponseObjectKey = "com.velbrin.http.task.responseObject";
inline constexpr std::string_view kTaskSerializationErrorKey = "com.velbrin.http.task.serializationError";

class TaskResponseObject : public ns::Object {
public:
    explicit TaskResponseObject(ResponseObject object) : object_(std::move(object)) {}
    [[nodiscard]] const ResponseObject& responseObject() const { return object_; }

private:
    ResponseObject object_;
};

} // namespace http
