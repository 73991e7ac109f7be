#pragma once
// The common bindings of a screen, said once: handlers that hold their target weakly (a screen never keeps
// itself alive through its own buttons), control events and bar items bound to a target, and a screen
// handed to its views in every role it implements, without casts.
//
//     ui::onTap(grow, this, [](DetailController& self) { self.grow(); });
//     ui::setRoles(*tableView_, this); // data source and delegate when the screen is both

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/Object.h"
#include "UIKit/Controls/BarButtonItem.h"
#include "UIKit/Controls/CollectionView.h"
#include "UIKit/Controls/CollectionViewDataSource.h"
#include "UIKit/Controls/CollectionViewDelegate.h"
#include "UIKit/Controls/Control.h"
#include "UIKit/Controls/PickerView.h"
#include "UIKit/Controls/PickerViewDataSource.h"
#include "UIKit/Controls/PickerViewDelegate.h"
#include "UIKit/Controls/ScrollView.h"
#include "UIKit/Controls/ScrollViewDelegate.h"
#include "UIKit/Controls/SearchBar.h"
#include "UIKit/Controls/SearchBarDelegate.h"
#include "UIKit/Controls/TableView.h"
#include "UIKit/Controls/TableViewDataSource.h"
#include "UIKit/Controls/TableViewDelegate.h"
#include "UIKit/Controls/TextField.h"
#include "UIKit/Controls/TextFieldDelegate.h"
#include "UIKit/Controls/TextView.h"
#include "UIKit/Controls/TextViewDelegate.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ui {

// `object` as a shared pointer of its own class; it must already be held by one (not in its constructor).
template <class T> [[nodiscard]] std::shared_ptr<T> self(T* object) {
    std::shared_ptr<ns::Object> owner = object->weak_from_this().lock();
    VL_ASSERT(owner != nullptr, "%s is not held by a shared pointer yet (bind after construction)",
              object->className());
    return std::shared_ptr<T>(std::move(owner), object);
}

// A handler that calls `fn(target, args...)` (or `fn(target)` when fn takes no more) while the target lives,
// and does nothing once it is gone. Fits control actions, bar items, alert actions and stream values.
template <class T, class F> [[nodiscard]] auto weakly(T* target, F fn) {
    return [weak = std::weak_ptr<T>(self(target)), fn = std::move(fn)](auto&&... args) {
        auto strong = weak.lock();
        if (!strong) {
            return;
        }
        if constexpr (std::is_invocable_v<F&, T&, decltype(args)...>) {
            fn(*strong, std::forward<decltype(args)>(args)...);
        } else {
            fn(*strong);
        }
    };
}

// `fn(target, sender)` or `fn(target)` on `events`, registered under the target (removeTarget drops it).
template <class T, class F> void on(Control& control, ControlEvents events, T* target, F fn) {
    control.addTarget(std::weak_ptr<ns::Object>(self(target)), Control::Action(weakly(target, std::move(fn))), events);
}
template <class T, class F> void onTap(Control& control, T* target, F fn) {
    on(control, ControlEventTouchUpInside, target, std::move(fn));
}
template <class T, class F> void onValueChanged(Control& control, T* target, F fn) {
    on(control, ControlEventValueChanged, target, std::move(fn));
}

// A plain bar item with a title and accessibility identifier whose action calls `fn(target)`.
template <class T, class F>
[[nodiscard]] std::shared_ptr<BarButtonItem> barButtonItem(std::string title, std::string_view identifier, T* target,
                                                           F fn) {
    auto item = std::make_shared<BarButtonItem>(std::move(title), BarButtonItemStylePlain, self(target),
                                                BarButtonItem::Action(weakly(target, std::move(fn))));
    item->setAccessibilityIdentifier(identifier);
    return item;
}

namespace detail {
// A view with a data source and a delegate role: sets each that T implements.
template <class DataSource, class Delegate, class V, class T> void setDataSourceAndDelegate(V& view, T* owner) {
    static_assert(std::is_base_of_v<DataSource, T> || std::is_base_of_v<Delegate, T>,
                  "the owner implements neither role of the view");
    if constexpr (std::is_base_of_v<DataSource, T>) {
        view.setDataSource(std::weak_ptr<DataSource>(self(owner)));
    }
    if constexpr (std::is_base_of_v<Delegate, T>) {
        view.setDelegate(std::weak_ptr<Delegate>(self(owner)));
    }
}
} // namespace detail

// Hands `owner` to the view in every role its class implements (held weakly, as the view's roles are).
template <class T> void setRoles(TableView& view, T* owner) {
    detail::setDataSourceAndDelegate<TableViewDataSource, TableViewDelegate>(view, owner);
}
template <class T> void setRoles(CollectionView& view, T* owner) {
    detail::setDataSourceAndDelegate<CollectionViewDataSource, CollectionViewDelegate>(view, owner);
}
template <class T> void setRoles(PickerView& view, T* owner) {
    detail::setDataSourceAndDelegate<PickerViewDataSource, PickerViewDelegate>(view, owner);
}
template <class T> void setRoles(ScrollView& view, T* owner) {
    view.setDelegate(std::weak_ptr<ScrollViewDelegate>(self(owner)));
}
template <class T> void setRoles(TextField& view, T* owner) {
    view.setDelegate(self(owner));
}
template <class T> void setRoles(TextView& view, T* owner) {
    view.setDelegate(std::weak_ptr<TextViewDelegate>(self(owner)));
}
template <class T> void setRoles(SearchBar& view, T* owner) {
    view.setDelegate(self(owner));
}

} // namespace ui
