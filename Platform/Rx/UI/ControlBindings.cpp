#include "Rx/UI/ControlBindings.h"

#include "Rx/MainScheduler.h"
#include "Rx/UI/ControlEvent.h"

namespace rx {
namespace {

// The current value read on the main thread at subscription, then again after each of `events`.
template <class C, class T, class Read>
Observable<T> valueAfterEvents(const std::shared_ptr<C>& owner, const std::shared_ptr<ui::Control>& control,
                               ui::ControlEvents events, Read read) {
    std::weak_ptr<C> weakOwner = owner;
    auto readNow = [weakOwner, read]() -> std::optional<T> {
        if (auto strong = weakOwner.lock()) {
            return read(*strong);
        }
        return std::nullopt;
    };
    return controlEvent(control, events)
        .startWith(Unit{})
        .compactMap([readNow](const Unit&) { return readNow(); })
        .subscribeOn(MainScheduler::instance());
}

} // namespace

ControlProperty<std::string> text(const std::shared_ptr<ui::TextField>& textField) {
    auto values = valueAfterEvents<ui::TextField, std::string>(
        textField, textField, ui::ControlEventAllEditingEvents | ui::ControlEventValueChanged,
        [](ui::TextField& field) { return field.text(); });
    return {values,
            Binder<std::string>(textField, [](ui::TextField& field, const std::string& t) { field.setText(t); })};
}

ControlProperty<std::string> text(const std::shared_ptr<ui::SearchBar>& searchBar) {
    auto values = valueAfterEvents<ui::SearchBar, std::string>(
        searchBar, searchBar->searchTextField(), ui::ControlEventAllEditingEvents | ui::ControlEventValueChanged,
        [](ui::SearchBar& bar) { return bar.text(); });
    return {values, Binder<std::string>(searchBar, [](ui::SearchBar& bar, const std::string& t) { bar.setText(t); })};
}

ControlProperty<bool> isOn(const std::shared_ptr<ui::Switch>& control) {
    auto values = valueAfterEvents<ui::Switch, bool>(control, control, ui::ControlEventValueChanged,
                                                     [](ui::Switch& s) { return s.isOn(); });
    return {values, Binder<bool>(control, [](ui::Switch& s, bool on) { s.setOn(on); })};
}

Binder<bool> isEnabled(const std::shared_ptr<ui::Control>& control) {
    return Binder<bool>(control, [](ui::Control& c, bool enabled) { c.setEnabled(enabled); });
}

Binder<bool> isHidden(const std::shared_ptr<ui::View>& view) {
    return Binder<bool>(view, [](ui::View& v, bool hidden) { v.setHidden(hidden); });
}

Binder<std::string> text(const std::shared_ptr<ui::Label>& label) {
    return Binder<std::string>(label, [](ui::Label& l, const std::string& t) { l.setText(t); });
}

Binder<std::string> title(const std::shared_ptr<ui::Button>& button, ui::ControlState state) {
    return Binder<std::string>(button, [state](ui::Button& b, const std::string& t) { b.setTitle(t, state); });
}

Binder<bool> isRefreshing(const std::shared_ptr<ui::RefreshControl>& refreshControl) {
    return Binder<bool>(refreshControl, [](ui::RefreshControl& r, bool refreshing) {
        if (refreshing) {
            r.beginRefreshing();
        } else {
            r.endRefreshing();
        }
    });
}

} // namespace rx
