#pragma once
// Data helpers of the design's data category: gzip with a compression level, and gunzip that insists on
// gzip input.

#include "Foundation/Core/Error.h"
#include "Foundation/IO/Data.h"

#include <optional>

inline const std::string VLDataErrorDomain = "VLDataErrorDomain";
enum : long { VLDataErrorNotGzip = 1, VLDataErrorCorrupt = 2 };

namespace VLData {

// Gzip at zlib level 0–9, or -1 for zlib's default; none for another level or when zlib fails.
[[nodiscard]] std::optional<ns::Data> gzippedDataWithCompressionLevel(const ns::Data& data, int level);
// The inflated bytes of gzip data; none and an error (VLDataErrorNotGzip or VLDataErrorCorrupt) otherwise.
[[nodiscard]] std::optional<ns::Data> gunzippedData(const ns::Data& data, ns::ErrorPtr* error = nullptr);

} // namespace VLData
