#include "Rx/RxError.h"

namespace rx {

ns::ErrorPtr makeRxError(RxErrorCode code) {
    const char* text = "Unknown error occurred.";
    switch (code) {
    case RxErrorNoElements:
        text = "Sequence doesn't contain any elements.";
        break;
    case RxErrorMoreThanOneElement:
        text = "Sequence contains more than one element.";
        break;
    case RxErrorTimeout:
        text = "Sequence timeout.";
        break;
    case RxErrorDisposed:
        text = "Object was already disposed.";
        break;
    case RxErrorUnknown:
        break;
    }
    return ns::Error::make(RxErrorDomain, code, ns::Value::object({{ns::NSLocalizedDescriptionKey, ns::Value(text)}}));
}

} // namespace rx
