#include "VLUtilities/Core/VLData.h"

#include <stdexcept>

namespace VLData {

std::optional<ns::Data> gzippedDataWithCompressionLevel(const ns::Data& data, int level) {
    if (level < -1 || level > 9) {
        return std::nullopt;
    }
    try {
        return data.compressed(ns::Data::Compression::Gzip, level);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::optional<ns::Data> gunzippedData(const ns::Data& data, ns::ErrorPtr* error) {
    auto fail = [error](long code, const char* reason) -> std::optional<ns::Data> {
        if (error) {
            *error =
                ns::Error::make(VLDataErrorDomain, code, ns::Value::object({{ns::NSLocalizedDescriptionKey, reason}}));
        }
        return std::nullopt;
    };
    if (data.length() < 2 || data[0] != 0x1f || data[1] != 0x8b) {
        return fail(VLDataErrorNotGzip, "The data is not gzip-compressed.");
    }
    auto inflated = data.decompressed(ns::Data::Compression::Gzip);
    if (!inflated) {
        return fail(VLDataErrorCorrupt, "The gzip data is damaged or truncated.");
    }
    return inflated;
}

} // namespace VLData
