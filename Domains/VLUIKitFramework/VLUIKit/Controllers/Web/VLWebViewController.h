#pragma once
// The web screen: shows an address under a title. There is no web engine here, so the page is named, not
// drawn: the address and a note that it opens in the browser.

#include "VLUIKit/Controllers/Base/VLBaseViewController.h"

#include "Foundation/IO/URL.h"

#include <optional>

namespace ui {
class Label;
}

class VLWebViewController : public VLBaseViewController {
public:
    [[nodiscard]] std::string className() const override { return "VLWebViewController"; }

    [[nodiscard]] const std::optional<ns::URL>& url() const { return url_; }
    void setUrl(const std::optional<ns::URL>& url);
    [[nodiscard]] const std::string& titleString() const { return titleString_; }
    void setTitleString(std::string_view title);

    void viewDidLoad() override;

private:
    void refresh();
    std::optional<ns::URL> url_;
    std::string titleString_;
    std::shared_ptr<ui::Label> addressLabel_;
};
