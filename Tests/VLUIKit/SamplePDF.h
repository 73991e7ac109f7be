#pragma once
// A small ticket PDF drawn with Cairo at test time: letter-sized pages (612 x 792 points), each with its
// number in large type and a barcode-like band. Shared by the tests and the gallery.

#include "Foundation/IO/Data.h"

#include <string>

namespace samplepdf {

[[nodiscard]] ns::Data tickets(int pages, const std::string& title = "Harbour Arena");

} // namespace samplepdf
