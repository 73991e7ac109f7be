#include "VLUtilities/Core/VLData.h"

#include <zlib.h>

#include <vector>

namespace VLData {

std::optional<ns::Data> gzippedDataWithCompressionLevel(const ns::Data& data, int level) {
    if (level < -1 || level > 9) {
        return std::nullopt;
    }
    z_stream stream{};
    // 15 window bits + 16 selects the gzip wrapper.
    if (deflateInit2(&stream, level, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.length())) + 32);
    stream.next_in = const_cast<Bytef*>(data.bytes());
    stream.avail_in = static_cast<uInt>(data.length());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const auto produced = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        return std::nullopt;
    }
    out.resize(produced);
    return ns::Data(std::move(out));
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
