#include "VLSeatMap/Models/VLSeatMapRow.h"

#include "VLUtilities/Core/VLDictionary.h"

std::shared_ptr<VLSeatMapRow> VLSeatMapRow::initWithDictionary(const ns::Value& dictionary) {
    auto row = std::make_shared<VLSeatMapRow>();
    row->rowName_ = VLDictionary::stringValueForKeyPath(dictionary, "na", "");
    row->path_ = VLDictionary::stringValueForKey(dictionary, "p");
    return row;
}
