#pragma once
// Spinning wheels of rows, one per component. Rows come from the data source and their titles from the
// delegate; selecting from code tells nobody, a user's pick (userSelectRow) tells the delegate.

#include "UIKit/Controls/PickerViewDataSource.h"
#include "UIKit/Controls/PickerViewDelegate.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class PickerView : public View {
public:
    PickerView();
    explicit PickerView(const Rect& frame);

    [[nodiscard]] std::string className() const override { return "UIPickerView"; }

    [[nodiscard]] std::shared_ptr<PickerViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(std::weak_ptr<PickerViewDataSource> dataSource);
    [[nodiscard]] std::shared_ptr<PickerViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<PickerViewDelegate> delegate);

    [[nodiscard]] long numberOfComponents();
    [[nodiscard]] long numberOfRowsInComponent(long component);
    void reloadAllComponents();
    void reloadComponent(long component);

    // -1 when the component has no rows.
    [[nodiscard]] long selectedRowInComponent(long component);
    // From code (clamped into the rows); tells nobody.
    void selectRow(long row, long component, bool animated = false);
    // A user's pick: selects and tells the delegate.
    void userSelectRow(long row, long component);

    // The row's title as the delegate gives it (attributed titles give their characters).
    [[nodiscard]] std::optional<std::string> titleForRow(long row, long component);
    [[nodiscard]] double rowHeightForComponent(long component);
    [[nodiscard]] bool showsSelectionIndicator() const { return showsSelectionIndicator_; }
    void setShowsSelectionIndicator(bool value) { showsSelectionIndicator_ = value; }

    static constexpr double kDefaultHeight = 216;
    static constexpr double kDefaultRowHeight = 32;
    [[nodiscard]] Size intrinsicContentSize() const override;
    // The wheel as the phone shows it at rest: the selection band across the middle and the rows around
    // the selected one, fading towards the edges.
    void draw(GraphicsContext& context, const Rect& rect) override;

private:
    void loadIfNeeded();

    std::weak_ptr<PickerViewDataSource> dataSource_;
    std::weak_ptr<PickerViewDelegate> delegate_;
    std::vector<long> rowCounts_;
    std::vector<long> selected_;
    bool loaded_ = false;
    bool showsSelectionIndicator_ = true;
};

} // namespace ui
