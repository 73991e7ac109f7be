// The visual format language of layout constraints.
#include "Foundation/Core/Assert.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/View.h"

#include <cctype>
#include <cstdlib>

namespace ui {

namespace {

constexpr double kSiblingSpacing = 8;
constexpr double kEdgeSpacing = 20;

struct Predicate {
    Predicate() = default;
    Predicate(LayoutRelation r, double c) : relation(r), constant(c) {}
    LayoutRelation relation = LayoutRelationEqual;
    std::optional<double> constant;
    std::shared_ptr<View> view; // relative to another view (sizes)
    LayoutPriority priority = LayoutPriorityRequired;
};

class Parser {
public:
    Parser(std::string_view format, const std::map<std::string, double>& metrics,
           const std::map<std::string, std::shared_ptr<View>>& views)
        : text_(format), metrics_(metrics), views_(views) {}

    std::vector<LayoutConstraintPtr> parse() {
        bool vertical = false;
        if (text_.substr(0, 2) == "H:" || text_.substr(0, 2) == "V:") {
            vertical = text_[0] == 'V';
            pos_ = 2;
        }
        const LayoutAttribute lead = vertical ? LayoutAttributeTop : LayoutAttributeLeading;
        const LayoutAttribute trail = vertical ? LayoutAttributeBottom : LayoutAttributeTrailing;
        const LayoutAttribute size = vertical ? LayoutAttributeHeight : LayoutAttributeWidth;

        bool afterSuperview = false;
        std::shared_ptr<View> previous;
        std::vector<Predicate> pending; // spacing before the next view or edge
        bool hasPending = false;
        if (peek() == '|') {
            ++pos_;
            afterSuperview = true;
        }
        while (pos_ < text_.size()) {
            const char c = peek();
            if (c == '-') {
                pending = parseConnection(previous ? kSiblingSpacing : kEdgeSpacing);
                hasPending = true;
            } else if (c == '[') {
                auto [view, sizes] = parseView();
                for (const auto& p : sizes) {
                    if (p.view) {
                        add(view.get(), size, p.relation, p.view.get(), size, p.constant.value_or(0), p.priority);
                    } else {
                        add(view.get(), size, p.relation, nullptr, LayoutAttributeNotAnAttribute,
                            p.constant.value_or(0), p.priority);
                    }
                }
                if (previous || afterSuperview) {
                    const std::vector<Predicate> gaps =
                        hasPending ? pending : std::vector<Predicate>{Predicate{LayoutRelationEqual, 0.0}};
                    for (const auto& g : gaps) {
                        if (previous) {
                            add(view.get(), lead, g.relation, previous.get(), trail, g.constant.value_or(0),
                                g.priority);
                        } else {
                            VL_ASSERT(
                                view->superviewPointer() != nullptr,
                                "Unable to interpret '|' character, because the related view doesn't have a superview");
                            add(view.get(), lead, g.relation, view->superviewPointer(), lead, g.constant.value_or(0),
                                g.priority);
                        }
                    }
                }
                previous = view;
                afterSuperview = false;
                hasPending = false;
            } else if (c == '|') {
                ++pos_;
                VL_ASSERT(previous != nullptr, "Unable to parse constraint format: '|' needs a view before it: %s",
                          std::string(text_).c_str());
                VL_ASSERT(previous->superviewPointer() != nullptr,
                          "Unable to interpret '|' character, because the related view doesn't have a superview");
                const std::vector<Predicate> gaps =
                    hasPending ? pending : std::vector<Predicate>{Predicate{LayoutRelationEqual, 0.0}};
                for (const auto& g : gaps) {
                    // superview.trailing = view.trailing + gap
                    const LayoutRelation flipped = g.relation == LayoutRelationEqual ? LayoutRelationEqual
                                                   : g.relation == LayoutRelationLessThanOrEqual
                                                       ? LayoutRelationGreaterThanOrEqual
                                                       : LayoutRelationLessThanOrEqual;
                    add(previous.get(), trail, flipped, previous->superviewPointer(), trail, -g.constant.value_or(0),
                        g.priority);
                }
                hasPending = false;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++pos_;
            } else {
                fail("unexpected character");
            }
        }
        return out_;
    }

private:
    [[noreturn]] void fail(const char* what) const {
        VL_ASSERTION_FAILURE("Unable to parse constraint format: %s\n%s\n%*s^", what, std::string(text_).c_str(),
                             static_cast<int>(pos_), "");
        std::abort();
    }
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    void add(View* a, LayoutAttribute aa, LayoutRelation rel, View* b, LayoutAttribute ba, double constant,
             LayoutPriority priority) {
        auto c = LayoutConstraint::constraintWithItem(a, aa, rel, b, ba, 1, constant);
        c->setPriority(priority);
        out_.push_back(c);
    }

    std::string name() {
        std::string n;
        while (pos_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_')) {
            n += text_[pos_++];
        }
        return n;
    }

    double number() {
        const std::string rest(text_.substr(pos_));
        char* end = nullptr;
        const double v = std::strtod(rest.c_str(), &end);
        if (end == rest.c_str()) {
            fail("expected a number");
        }
        pos_ += static_cast<std::size_t>(end - rest.c_str());
        return v;
    }

    double constantOrMetric() {
        if (std::isdigit(static_cast<unsigned char>(peek())) || peek() == '-' || peek() == '.') {
            return number();
        }
        const std::string n = name();
        auto it = metrics_.find(n);
        if (it == metrics_.end()) {
            fail("expected a number or a metric name");
        }
        return it->second;
    }

    Predicate predicate(bool allowView) {
        Predicate p;
        if (text_.substr(pos_, 2) == "==") {
            pos_ += 2;
        } else if (text_.substr(pos_, 2) == ">=") {
            p.relation = LayoutRelationGreaterThanOrEqual;
            pos_ += 2;
        } else if (text_.substr(pos_, 2) == "<=") {
            p.relation = LayoutRelationLessThanOrEqual;
            pos_ += 2;
        }
        if (allowView && std::isalpha(static_cast<unsigned char>(peek()))) {
            const std::size_t start = pos_;
            const std::string n = name();
            if (auto it = views_.find(n); it != views_.end()) {
                p.view = it->second;
            } else {
                pos_ = start;
                p.constant = constantOrMetric();
            }
        } else {
            p.constant = constantOrMetric();
        }
        if (peek() == '@') {
            ++pos_;
            p.priority = static_cast<LayoutPriority>(constantOrMetric());
        }
        return p;
    }

    std::vector<Predicate> predicateList(bool allowView) {
        std::vector<Predicate> list;
        if (peek() != '(') {
            list.push_back(predicate(allowView));
            return list;
        }
        ++pos_;
        while (true) {
            list.push_back(predicate(allowView));
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            if (peek() != ')') {
                fail("expected ')'");
            }
            ++pos_;
            return list;
        }
    }

    std::vector<Predicate> parseConnection(double standard) {
        ++pos_; // '-'
        if (peek() == '[' || peek() == '|') {
            return {Predicate{LayoutRelationEqual, standard}};
        }
        auto list = predicateList(false);
        if (peek() != '-') {
            fail("expected '-'");
        }
        ++pos_;
        return list;
    }

    std::pair<std::shared_ptr<View>, std::vector<Predicate>> parseView() {
        ++pos_; // '['
        const std::string n = name();
        auto it = views_.find(n);
        if (it == views_.end()) {
            fail("unknown view name");
        }
        std::vector<Predicate> sizes;
        if (peek() == '(') {
            sizes = predicateList(true);
        }
        if (peek() != ']') {
            fail("expected ']'");
        }
        ++pos_;
        return {it->second, sizes};
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    const std::map<std::string, double>& metrics_;
    const std::map<std::string, std::shared_ptr<View>>& views_;
    std::vector<LayoutConstraintPtr> out_;
};

} // namespace

std::vector<std::shared_ptr<LayoutConstraint>>
LayoutConstraint::constraintsWithVisualFormat(std::string_view format, unsigned long,
                                              const std::map<std::string, double>& metrics,
                                              const std::map<std::string, std::shared_ptr<View>>& views) {
    return Parser(format, metrics, views).parse();
}

} // namespace ui
