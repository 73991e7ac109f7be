#include "VLSeatMap/Models/VLSeatMapSection.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/UI/VLColor.h"

std::shared_ptr<VLSeatMapSection> VLSeatMapSection::initWithDictionary(const ns::Value& dictionary) {
    auto section = std::make_shared<VLSeatMapSection>();
    section->sectionColor_ = VLColor::colorWithHexValue(VLDictionary::stringValueForKeyPath(dictionary, "c", ""));
    section->sectionName_ = VLDictionary::stringValueForKeyPath(dictionary, "na", "");
    section->zoneId_ = VLDictionary::stringValueForKeyPath(dictionary, "zi", "");
    section->zoneName_ = VLDictionary::stringValueForKeyPath(dictionary, "z", "");
    section->path_ = VLDictionary::stringValueForKey(dictionary, "p");
    if (const auto rows = VLDictionary::dictionaryValueForKey(dictionary, "row")) {
        Rows table;
        for (const auto& [rowId, value] : rows->members()) {
            if (!value.isObject()) {
                continue; // a row must be an object, like a section
            }
            auto row = VLSeatMapRow::initWithDictionary(value);
            row->setRowId(rowId);
            table.emplace(rowId, std::move(row));
        }
        section->rows_ = std::move(table);
    }
    return section;
}
