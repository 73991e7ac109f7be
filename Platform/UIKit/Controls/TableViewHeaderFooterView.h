#pragma once
// A reusable section header or footer of a table view: a content view and a title label.

#include "UIKit/Core/View.h"

#include <memory>
#include <string>
#include <string_view>

namespace ui {

class Label;

class TableViewHeaderFooterView : public View {
public:
    explicit TableViewHeaderFooterView(std::string_view reuseIdentifier = "");

    [[nodiscard]] std::string className() const override { return "UITableViewHeaderFooterView"; }

    [[nodiscard]] const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(std::string_view identifier) { reuseIdentifier_ = identifier; }
    [[nodiscard]] const std::shared_ptr<View>& contentView() const { return contentView_; }
    // Made on first use.
    [[nodiscard]] std::shared_ptr<Label> textLabel();
    [[nodiscard]] std::shared_ptr<Label> detailTextLabel();
    [[nodiscard]] const std::shared_ptr<View>& backgroundView() const { return backgroundView_; }
    void setBackgroundView(std::shared_ptr<View> view);

    virtual void prepareForReuse() {}
    void layoutSubviews() override;

private:
    std::string reuseIdentifier_;
    std::shared_ptr<View> contentView_;
    std::shared_ptr<View> backgroundView_;
    std::shared_ptr<Label> textLabel_;
    std::shared_ptr<Label> detailTextLabel_;
};

} // namespace ui
