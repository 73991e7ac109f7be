#pragma once
// A row of a table view: a content view for the row's own subviews, the standard labels and image of the
// built-in styles, an accessory, selection and highlight looks, and the reuse hook.

#include "UIKit/Core/View.h"

#include <memory>
#include <string>
#include <string_view>

namespace ui {

class ImageView;
class Label;

enum TableViewCellStyle : long {
    TableViewCellStyleDefault = 0,
    TableViewCellStyleValue1 = 1,
    TableViewCellStyleValue2 = 2,
    TableViewCellStyleSubtitle = 3,
};

enum TableViewCellAccessoryType : long {
    TableViewCellAccessoryNone = 0,
    TableViewCellAccessoryDisclosureIndicator = 1,
    TableViewCellAccessoryDetailDisclosureButton = 2,
    TableViewCellAccessoryCheckmark = 3,
    TableViewCellAccessoryDetailButton = 4,
};

enum TableViewCellSelectionStyle : long {
    TableViewCellSelectionStyleNone = 0,
    TableViewCellSelectionStyleBlue = 1,
    TableViewCellSelectionStyleGray = 2,
    TableViewCellSelectionStyleDefault = 3,
};

enum TableViewCellEditingStyle : long {
    TableViewCellEditingStyleNone = 0,
    TableViewCellEditingStyleDelete = 1,
    TableViewCellEditingStyleInsert = 2,
};

class TableViewCell : public View {
public:
    explicit TableViewCell(TableViewCellStyle style = TableViewCellStyleDefault, std::string_view reuseIdentifier = "");
    // Frame initialiser used by cells made from interface builders.
    explicit TableViewCell(const Rect& frame);

    [[nodiscard]] std::string className() const override { return "UITableViewCell"; }

    [[nodiscard]] TableViewCellStyle style() const { return style_; }
    [[nodiscard]] const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    // Set by the table for cells made by a registered builder.
    void setReuseIdentifier(std::string_view identifier) { reuseIdentifier_ = identifier; }

    [[nodiscard]] const std::shared_ptr<View>& contentView() const { return contentView_; }
    // Made on first use; detailTextLabel is null for the default style.
    [[nodiscard]] std::shared_ptr<Label> textLabel();
    [[nodiscard]] std::shared_ptr<Label> detailTextLabel();
    [[nodiscard]] std::shared_ptr<ImageView> imageView();

    [[nodiscard]] TableViewCellAccessoryType accessoryType() const { return accessoryType_; }
    void setAccessoryType(TableViewCellAccessoryType type);
    [[nodiscard]] const std::shared_ptr<View>& accessoryView() const { return accessoryView_; }
    void setAccessoryView(std::shared_ptr<View> view);
    [[nodiscard]] TableViewCellAccessoryType editingAccessoryType() const { return editingAccessoryType_; }
    void setEditingAccessoryType(TableViewCellAccessoryType type) { editingAccessoryType_ = type; }

    [[nodiscard]] TableViewCellSelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(TableViewCellSelectionStyle style) { selectionStyle_ = style; }
    [[nodiscard]] const std::shared_ptr<View>& backgroundView() const { return backgroundView_; }
    void setBackgroundView(std::shared_ptr<View> view);
    // Made on first use (a grey view) unless set; shown while selected or highlighted.
    [[nodiscard]] std::shared_ptr<View> selectedBackgroundView();
    void setSelectedBackgroundView(std::shared_ptr<View> view);
    [[nodiscard]] const std::shared_ptr<View>& multipleSelectionBackgroundView() const {
        return multipleSelectionBackgroundView_;
    }
    void setMultipleSelectionBackgroundView(std::shared_ptr<View> view) {
        multipleSelectionBackgroundView_ = std::move(view);
    }

    [[nodiscard]] bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected, bool animated);
    void setSelected(bool selected) { setSelected(selected, false); }
    [[nodiscard]] bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted, bool animated);
    void setHighlighted(bool highlighted) { setHighlighted(highlighted, false); }
    [[nodiscard]] bool isEditing() const { return editing_; }
    virtual void setEditing(bool editing, bool animated);

    [[nodiscard]] EdgeInsets separatorInset() const { return separatorInset_; }
    void setSeparatorInset(const EdgeInsets& insets);
    [[nodiscard]] long indentationLevel() const { return indentationLevel_; }
    void setIndentationLevel(long level);
    [[nodiscard]] double indentationWidth() const { return indentationWidth_; }
    void setIndentationWidth(double width);
    [[nodiscard]] bool showsReorderControl() const { return showsReorderControl_; }
    void setShowsReorderControl(bool value) { showsReorderControl_ = value; }

    // Called by the table before a dequeue hands the cell out again. Subclasses call the base.
    virtual void prepareForReuse();

    // Height the cell wants at `width` for automatic row heights: its content view's constraints when it has
    // any, else the built-in labels, else sizeThatFits.
    [[nodiscard]] virtual double preferredHeightForWidth(double width);

    // Width the accessory takes at the trailing edge.
    [[nodiscard]] double accessoryWidth() const;

    void layoutSubviews() override;

private:
    void setUp();
    void updateSelectionLook();
    [[nodiscard]] bool showsSelection() const;

    TableViewCellStyle style_ = TableViewCellStyleDefault;
    std::string reuseIdentifier_;
    std::shared_ptr<View> contentView_;
    std::shared_ptr<Label> textLabel_;
    std::shared_ptr<Label> detailTextLabel_;
    std::shared_ptr<ImageView> imageView_;
    TableViewCellAccessoryType accessoryType_ = TableViewCellAccessoryNone;
    TableViewCellAccessoryType editingAccessoryType_ = TableViewCellAccessoryNone;
    std::shared_ptr<View> accessoryView_;
    TableViewCellSelectionStyle selectionStyle_ = TableViewCellSelectionStyleDefault;
    std::shared_ptr<View> backgroundView_;
    std::shared_ptr<View> selectedBackgroundView_;
    std::shared_ptr<View> multipleSelectionBackgroundView_;
    bool selected_ = false;
    bool highlighted_ = false;
    bool editing_ = false;
    EdgeInsets separatorInset_{0, 15, 0, 0};
    long indentationLevel_ = 0;
    double indentationWidth_ = 10;
    bool showsReorderControl_ = false;
};

} // namespace ui
