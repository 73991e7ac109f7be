#include "SamplePDF.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <vector>

namespace samplepdf {

namespace {

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

ns::Data tickets(int pages, const std::string& title) {
    std::vector<std::uint8_t> bytes;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(append, &bytes, 612, 792);
    cairo_t* cr = cairo_create(surface);
    for (int page = 1; page <= pages; ++page) {
        cairo_set_source_rgb(cr, 0.16, 0.2, 0.25);
        cairo_rectangle(cr, 0, 0, 612, 120);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 40);
        cairo_move_to(cr, 40, 80);
        cairo_show_text(cr, title.c_str());
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_font_size(cr, 64);
        cairo_move_to(cr, 40, 260);
        cairo_show_text(cr, ("Ticket " + std::to_string(page) + " of " + std::to_string(pages)).c_str());
        // A band of bars, wider on every page, so the pages tell apart.
        for (int bar = 0; bar < 40; ++bar) {
            const double width = 2 + ((bar * 7 + page) % 5);
            cairo_rectangle(cr, 40 + bar * 13, 420, width, 200);
        }
        cairo_fill(cr);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return ns::Data(std::move(bytes));
}

} // namespace samplepdf
