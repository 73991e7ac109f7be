#include "Rx/UI/TableViewDelegateProxy.h"

#include "Rx/UI/detail/ProxyRegistry.h"

namespace rx {

std::shared_ptr<TableViewDelegateProxy> TableViewDelegateProxy::proxy(const std::shared_ptr<ui::TableView>& tableView) {
    static detail::ProxyRegistry<ui::TableView, TableViewDelegateProxy> registry;
    return registry.proxyFor(tableView, [](ui::TableView& view, const std::shared_ptr<TableViewDelegateProxy>& proxy) {
        proxy->setForwardToDelegate(view.delegate());
        view.setDelegate(proxy);
    });
}

std::optional<double> TableViewDelegateProxy::heightForRowAtIndexPath(ui::TableView& tableView,
                                                                      const ui::IndexPath& indexPath) {
    auto target = forwardToDelegate();
    return target ? target->heightForRowAtIndexPath(tableView, indexPath)
                  : ui::TableViewDelegate::heightForRowAtIndexPath(tableView, indexPath);
}

std::optional<double> TableViewDelegateProxy::estimatedHeightForRowAtIndexPath(ui::TableView& tableView,
                                                                               const ui::IndexPath& indexPath) {
    auto target = forwardToDelegate();
    return target ? target->estimatedHeightForRowAtIndexPath(tableView, indexPath)
                  : ui::TableViewDelegate::estimatedHeightForRowAtIndexPath(tableView, indexPath);
}

std::optional<double> TableViewDelegateProxy::heightForHeaderInSection(ui::TableView& tableView, long section) {
    auto target = forwardToDelegate();
    return target ? target->heightForHeaderInSection(tableView, section)
                  : ui::TableViewDelegate::heightForHeaderInSection(tableView, section);
}

std::optional<double> TableViewDelegateProxy::heightForFooterInSection(ui::TableView& tableView, long section) {
    auto target = forwardToDelegate();
    return target ? target->heightForFooterInSection(tableView, section)
                  : ui::TableViewDelegate::heightForFooterInSection(tableView, section);
}

std::shared_ptr<ui::View> TableViewDelegateProxy::viewForHeaderInSection(ui::TableView& tableView, long section) {
    auto target = forwardToDelegate();
    return target ? target->viewForHeaderInSection(tableView, section)
                  : ui::TableViewDelegate::viewForHeaderInSection(tableView, section);
}

std::shared_ptr<ui::View> TableViewDelegateProxy::viewForFooterInSection(ui::TableView& tableView, long section) {
    auto target = forwardToDelegate();
    return target ? target->viewForFooterInSection(tableView, section)
                  : ui::TableViewDelegate::viewForFooterInSection(tableView, section);
}

void TableViewDelegateProxy::willDisplayCell(ui::TableView& tableView, ui::TableViewCell& cell,
                                             const ui::IndexPath& indexPath) {
    if (auto target = forwardToDelegate()) {
        target->willDisplayCell(tableView, cell, indexPath);
    }
}

void TableViewDelegateProxy::didEndDisplayingCell(ui::TableView& tableView, ui::TableViewCell& cell,
                                                  const ui::IndexPath& indexPath) {
    if (auto target = forwardToDelegate()) {
        target->didEndDisplayingCell(tableView, cell, indexPath);
    }
}

void TableViewDelegateProxy::willDisplayHeaderView(ui::TableView& tableView, ui::View& view, long section) {
    if (auto target = forwardToDelegate()) {
        target->willDisplayHeaderView(tableView, view, section);
    }
}

void TableViewDelegateProxy::willDisplayFooterView(ui::TableView& tableView, ui::View& view, long section) {
    if (auto target = forwardToDelegate()) {
        target->willDisplayFooterView(tableView, view, section);
    }
}

void TableViewDelegateProxy::didEndDisplayingHeaderView(ui::TableView& tableView, ui::View& view, long section) {
    if (auto target = forwardToDelegate()) {
        target->didEndDisplayingHeaderView(tableView, view, section);
    }
}

void TableViewDelegateProxy::didEndDisplayingFooterView(ui::TableView& tableView, ui::View& view, long section) {
    if (auto target = forwardToDelegate()) {
        target->didEndDisplayingFooterView(tableView, view, section);
    }
}

std::optional<bool> TableViewDelegateProxy::shouldHighlightRowAtIndexPath(ui::TableView& tableView,
                                                                          const ui::IndexPath& indexPath) {
    auto target = forwardToDelegate();
    return target ? target->shouldHighlightRowAtIndexPath(tableView, indexPath)
                  : ui::TableViewDelegate::shouldHighlightRowAtIndexPath(tableView, indexPath);
}

void TableViewDelegateProxy::didHighlightRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    if (auto target = forwardToDelegate()) {
        target->didHighlightRowAtIndexPath(tableView, indexPath);
    }
}

void TableViewDelegateProxy::didUnhighlightRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    if (auto target = forwardToDelegate()) {
        target->didUnhighlightRowAtIndexPath(tableView, indexPath);
    }
}

std::optional<ui::IndexPath> TableViewDelegateProxy::willSelectRowAtIndexPath(ui::TableView& tableView,
                                                                              const ui::IndexPath& indexPath) {
    auto target = forwardToDelegate();
    return target ? target->willSelectRowAtIndexPath(tableView, indexPath)
                  : ui::TableViewDelegate::willSelectRowAtIndexPath(tableView, indexPath);
}

std::optional<ui::IndexPath> TableViewDelegateProxy::willDeselectRowAtIndexPath(ui::TableView& tableView,
                                                                                const ui::IndexPath& indexPath) {
    auto target = forwardToDelegate();
    return target ? target->willDeselectRowAtIndexPath(tableView, indexPath)
                  : ui::TableViewDelegate::willDeselectRowAtIndexPath(tableView, indexPath);
}

void TableViewDelegateProxy::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    selected_.onNext(indexPath);
    if (auto target = forwardToDelegate()) {
        target->didSelectRowAtIndexPath(tableView, indexPath);
    }
}

void TableViewDelegateProxy::didDeselectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    deselected_.onNext(indexPath);
    if (auto target = forwardToDelegate()) {
        target->didDeselectRowAtIndexPath(tableView, indexPath);
    }
}

void TableViewDelegateProxy::accessoryButtonTappedForRowWithIndexPath(ui::TableView& tableView,
                                                                      const ui::IndexPath& indexPath) {
    if (auto target = forwardToDelegate()) {
        target->accessoryButtonTappedForRowWithIndexPath(tableView, indexPath);
    }
}

std::optional<ui::TableViewCellEditingStyle>
TableViewDelegateProxy::editingStyleForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    auto target = forwardToDelegate();
    return target ? target->editingStyleForRowAtIndexPath(tableView, indexPath)
                  : ui::TableViewDelegate::editingStyleForRowAtIndexPath(tableView, indexPath);
}

std::shared_ptr<ui::SwipeActionsConfiguration>
TableViewDelegateProxy::trailingSwipeActionsConfigurationForRowAtIndexPath(ui::TableView& tableView,
                                                                           const ui::IndexPath& indexPath) {
    auto target = forwardToDelegate();
    return target ? target->trailingSwipeActionsConfigurationForRowAtIndexPath(tableView, indexPath)
                  : ui::TableViewDelegate::trailingSwipeActionsConfigurationForRowAtIndexPath(tableView, indexPath);
}

std::shared_ptr<ui::SwipeActionsConfiguration>
TableViewDelegateProxy::leadingSwipeActionsConfigurationForRowAtIndexPath(ui::TableView& tableView,
                                                                          const ui::IndexPath& indexPath) {
    auto target = forwardToDelegate();
    return target ? target->leadingSwipeActionsConfigurationForRowAtIndexPath(tableView, indexPath)
                  : ui::TableViewDelegate::leadingSwipeActionsConfigurationForRowAtIndexPath(tableView, indexPath);
}

void TableViewDelegateProxy::willBeginEditingRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    if (auto target = forwardToDelegate()) {
        target->willBeginEditingRowAtIndexPath(tableView, indexPath);
    }
}

void TableViewDelegateProxy::didEndEditingRowAtIndexPath(ui::TableView& tableView,
                                                         const std::optional<ui::IndexPath>& indexPath) {
    if (auto target = forwardToDelegate()) {
        target->didEndEditingRowAtIndexPath(tableView, indexPath);
    }
}

} // namespace rx
