#pragma once
// The bare Cairo and Pango side of the drawing benchmarks: a picture as a list of filled (rounded) rectangles
// and one-line texts, drawn with nothing but Cairo and Pango. The benchmarks take the picture from a view
// tree once (outside the timing), so the baseline draws the same rectangles and texts the toolkit draws.

#include "UIKit/Core/Color.h"
#include "UIKit/Core/Font.h"
#include "UIKit/Core/Geometry.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _PangoLayout PangoLayout;

namespace bench {

struct Fill {
    ui::Rect rect; // points, in the picture's coordinates
    ui::Color color;
    double radius = 0;
};

struct Text {
    std::string text;
    ui::Font font;
    ui::Color color;
    ui::Point origin;   // top-left of the laid-out line
    std::string family; // the font's family as installed, looked up once (a hand-written program picks it once)
};

// Fills and texts in drawing order.
using Picture = std::vector<std::variant<Fill, Text>>;

// The fills and one-line label texts of `root`'s tree in window coordinates, in drawing order. `skip` and its
// tree are left out; `skipAt` gets the place where they would have been drawn.
Picture pictureOf(const ui::View& root, const ui::View* skip = nullptr, std::size_t* skipAt = nullptr);

// An image surface of whole pixels, drawn on in points at `scale`.
struct Surface {
    Surface(int width, int height, double scale);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    cairo_surface_t* surface;
    cairo_t* cr;
};

// Draws with one Pango layout reused for every text (what a hand-written program would do).
class BareDrawer {
public:
    explicit BareDrawer(cairo_t* cr);
    ~BareDrawer();
    BareDrawer(const BareDrawer&) = delete;
    BareDrawer& operator=(const BareDrawer&) = delete;

    void fill(const Fill& fill, double dx = 0, double dy = 0);
    void text(const Text& text, double dx = 0, double dy = 0);
    void draw(const Picture& picture, double dx = 0, double dy = 0);
    void draw(const Picture& picture, std::size_t from, std::size_t to, double dx = 0, double dy = 0);

private:
    cairo_t* cr_;
    PangoLayout* layout_;
};

} // namespace bench
