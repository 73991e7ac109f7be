#include "HTTP/DataObject.h"

namespace http {

std::string DataObject::description() const {
    return "{length = " + std::to_string(data_.length()) + "}";
}

} // namespace http
