#pragma once
// One row of a seat-map section: its id (the member name it stands under), display name and outline.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <optional>
#include <string>

class VLSeatMapRow : public ns::Object {
public:
    // rowName from "na" (empty default) and path from "p"; the caller sets rowId.
    [[nodiscard]] static std::shared_ptr<VLSeatMapRow> initWithDictionary(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<std::string>& rowId() const { return rowId_; }
    void setRowId(std::optional<std::string> v) { rowId_ = std::move(v); }
    [[nodiscard]] const std::string& rowName() const { return rowName_; }
    void setRowName(std::string v) { rowName_ = std::move(v); }
    // SVG path data in map units; absent when the row has none.
    [[nodiscard]] const std::optional<std::string>& path() const { return path_; }
    void setPath(std::optional<std::string> v) { path_ = std::move(v); }

    [[nodiscard]] std::string className() const override { return "VLSeatMapRow"; }

private:
    std::optional<std::string> rowId_;
    std::string rowName_;
    std::optional<std::string> path_;
};

using VLSeatMapRowPtr = std::shared_ptr<VLSeatMapRow>;
