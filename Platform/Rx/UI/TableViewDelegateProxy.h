#pragma once
// Stands in as a table view's delegate so that streams can observe selection while the screen keeps a
// delegate of its own: every call goes on to the forward delegate. Set a screen's delegate through
// setForwardToDelegate once a proxy is installed (setting the table's delegate directly removes the proxy).

#include "Rx/Observable.h"
#include "Rx/PublishSubject.h"
#include "Rx/UI/ScrollViewDelegateForwarder.h"
#include "UIKit/Controls/TableView.h"
#include "UIKit/Controls/TableViewDelegate.h"

#include <memory>

namespace rx {

class TableViewDelegateProxy final : public ui::TableViewDelegate, public ScrollViewDelegateForwarder {
public:
    using DelegateType = ui::TableViewDelegate;

    // The proxy of `tableView`, installed as its delegate on first use; the delegate it replaces becomes the
    // forward delegate. It lives as long as the table view. Main thread.
    [[nodiscard]] static std::shared_ptr<TableViewDelegateProxy> proxy(const std::shared_ptr<ui::TableView>& tableView);

    [[nodiscard]] std::shared_ptr<ui::TableViewDelegate> forwardToDelegate() const { return forward_.lock(); }
    void setForwardToDelegate(std::weak_ptr<ui::TableViewDelegate> delegate) { forward_ = std::move(delegate); }

    // Index paths of rows the user selects or deselects.
    [[nodiscard]] Observable<ui::IndexPath> itemSelected() const { return selected_.asObservable(); }
    [[nodiscard]] Observable<ui::IndexPath> itemDeselected() const { return deselected_.asObservable(); }

    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    std::optional<double> estimatedHeightForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, long section) override;
    std::optional<double> heightForFooterInSection(ui::TableView& tableView, long section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, long section) override;
    std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView, long section) override;
    void willDisplayCell(ui::TableView& tableView, ui::TableViewCell& cell, const ui::IndexPath& indexPath) override;
    void didEndDisplayingCell(ui::TableView& tableView, ui::TableViewCell& cell,
                              const ui::IndexPath& indexPath) override;
    void willDisplayHeaderView(ui::TableView& tableView, ui::View& view, long section) override;
    void willDisplayFooterView(ui::TableView& tableView, ui::View& view, long section) override;
    void didEndDisplayingHeaderView(ui::TableView& tableView, ui::View& view, long section) override;
    void didEndDisplayingFooterView(ui::TableView& tableView, ui::View& view, long section) override;
    std::optional<bool> shouldHighlightRowAtIndexPath(ui::TableView& tableView,
                                                      const ui::IndexPath& indexPath) override;
    void didHighlightRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didUnhighlightRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    std::optional<ui::IndexPath> willSelectRowAtIndexPath(ui::TableView& tableView,
                                                          const ui::IndexPath& indexPath) override;
    std::optional<ui::IndexPath> willDeselectRowAtIndexPath(ui::TableView& tableView,
                                                            const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didDeselectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void accessoryButtonTappedForRowWithIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    std::optional<ui::TableViewCellEditingStyle> editingStyleForRowAtIndexPath(ui::TableView& tableView,
                                                                               const ui::IndexPath& indexPath) override;
    std::shared_ptr<ui::SwipeActionsConfiguration>
    trailingSwipeActionsConfigurationForRowAtIndexPath(ui::TableView& tableView,
                                                       const ui::IndexPath& indexPath) override;
    std::shared_ptr<ui::SwipeActionsConfiguration>
    leadingSwipeActionsConfigurationForRowAtIndexPath(ui::TableView& tableView,
                                                      const ui::IndexPath& indexPath) override;
    void willBeginEditingRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didEndEditingRowAtIndexPath(ui::TableView& tableView, const std::optional<ui::IndexPath>& indexPath) override;

protected:
    [[nodiscard]] std::shared_ptr<ui::ScrollViewDelegate> scrollForwardTarget() const override {
        return forward_.lock();
    }

private:
    std::weak_ptr<ui::TableViewDelegate> forward_;
    PublishSubject<ui::IndexPath> selected_;
    PublishSubject<ui::IndexPath> deselected_;
};

} // namespace rx
