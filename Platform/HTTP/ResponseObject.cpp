#include "HTTP/ResponseObject.h"

namespace http {

std::string ResponseObject::description() const {
    if (auto value = json()) {
        return value->description();
    }
    if (auto bytes = data()) {
        return "<" + std::to_string(bytes->length()) + " bytes>";
    }
    if (auto o = object()) {
        return o->description();
    }
    return "(null)";
}

} // namespace http
