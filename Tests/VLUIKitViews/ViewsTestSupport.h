#pragma once
// Shared set-up of the view suites: the locale suites' pinned locale, zone and clock (UTC here), the UI
// kit's hooks, animations off, and a key window to put views in.

#include "Foundation/Locale/LocaleTestSupport.h"
#include "VLUIKit/VLUIKitLibrary.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Core/Date.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Core/View.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vlviews_test {

using nslocaletest::utc;

class ViewsTest : public nslocaletest::PinnedLocaleTest {
protected:
    void SetUp() override {
        PinnedLocaleTest::SetUp();
        pin("en_US", "UTC");
        ui::View::setAnimationsEnabled(false);
        VLUIKit::registerLibraryHooks();
    }
    void TearDown() override {
        if (window) {
            window->setHidden(true);
        }
        window.reset();
        PinnedLocaleTest::TearDown();
    }
    // A key phone-sized window holding `view` at `frame`, laid out.
    void show(const std::shared_ptr<ui::View>& view, const ui::Rect& frame) {
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
        window->addSubview(view);
        view->setFrame(frame);
        window->layoutWindowIfNeeded();
    }

    std::shared_ptr<ui::Window> window;
};

} // namespace vlviews_test
