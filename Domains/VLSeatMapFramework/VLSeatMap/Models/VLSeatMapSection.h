#pragma once
// One section of a seat map: colour, names, zone, outline and (when the document has them) its rows.

#include "VLSeatMap/Models/VLSeatMapRow.h"

#include "UIKit/Core/Color.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class VLSeatMapSection : public ns::Object {
public:
    using Rows = std::map<std::string, VLSeatMapRowPtr, std::less<>>;

    // Everything but sectionId, which the caller sets; each row gets its member name as rowId.
    [[nodiscard]] static std::shared_ptr<VLSeatMapSection> initWithDictionary(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<std::string>& sectionId() const { return sectionId_; }
    void setSectionId(std::optional<std::string> v) { sectionId_ = std::move(v); }
    // The hexadecimal colour of "c"; none when the text is empty or not a colour.
    [[nodiscard]] const std::optional<ui::Color>& sectionColor() const { return sectionColor_; }
    void setSectionColor(std::optional<ui::Color> v) { sectionColor_ = v; }
    [[nodiscard]] const std::string& zoneId() const { return zoneId_; }
    void setZoneId(std::string v) { zoneId_ = std::move(v); }
    [[nodiscard]] const std::string& zoneName() const { return zoneName_; }
    void setZoneName(std::string v) { zoneName_ = std::move(v); }
    [[nodiscard]] const std::string& sectionName() const { return sectionName_; }
    void setSectionName(std::string v) { sectionName_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& path() const { return path_; }
    void setPath(std::optional<std::string> v) { path_ = std::move(v); }
    // Absent when the document had no "row" object; an empty object gives an empty table.
    [[nodiscard]] const std::optional<Rows>& rows() const { return rows_; }
    void setRows(std::optional<Rows> v) { rows_ = std::move(v); }

    [[nodiscard]] std::string className() const override { return "VLSeatMapSection"; }

private:
    std::optional<std::string> sectionId_;
    std::optional<ui::Color> sectionColor_;
    std::string zoneId_;
    std::string zoneName_;
    std::string sectionName_;
    std::optional<std::string> path_;
    std::optional<Rows> rows_;
};

using VLSeatMapSectionPtr = std::shared_ptr<VLSeatMapSection>;
