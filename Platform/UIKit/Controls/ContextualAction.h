#pragma once
// One button of a row's swipe actions: a title or image, a style, and a handler that reports through its
// completion whether the action was performed.

#include "Foundation/Core/Object.h"
#include "UIKit/Core/Color.h"
#include "UIKit/Core/ReferenceType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {

class Image;
class View;

enum ContextualActionStyle : long { ContextualActionStyleNormal = 0, ContextualActionStyleDestructive = 1 };

class ContextualAction : public ns::Object, private ReferenceType {
public:
    using CompletionHandler = std::function<void(bool actionPerformed)>;
    using Handler = std::function<void(ContextualAction& action, View& sourceView, CompletionHandler completion)>;

    ContextualAction(ContextualActionStyle style, std::optional<std::string> title, Handler handler)
        : style_(style), title_(std::move(title)), handler_(std::move(handler)) {}

    [[nodiscard]] static std::shared_ptr<ContextualAction>
    contextualActionWithStyle(ContextualActionStyle style, std::optional<std::string> title, Handler handler) {
        return std::make_shared<ContextualAction>(style, std::move(title), std::move(handler));
    }

    [[nodiscard]] std::string className() const override { return "UIContextualAction"; }
    [[nodiscard]] ContextualActionStyle style() const { return style_; }
    [[nodiscard]] const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title) { title_ = std::move(title); }
    [[nodiscard]] const std::optional<Color>& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<Color> color) { backgroundColor_ = std::move(color); }
    [[nodiscard]] const std::shared_ptr<Image>& image() const { return image_; }
    void setImage(std::shared_ptr<Image> image) { image_ = std::move(image); }
    [[nodiscard]] const Handler& handler() const { return handler_; }

private:
    ContextualActionStyle style_;
    std::optional<std::string> title_;
    Handler handler_;
    std::optional<Color> backgroundColor_;
    std::shared_ptr<Image> image_;
};

} // namespace ui
