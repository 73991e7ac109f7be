#include "PDFKit/PDFDocument.h"

#include <cairo.h>
#include <poppler.h>

#include <cmath>
#include <cstring>

namespace pdfkit {

namespace {

PopplerPage* popplerPage(void* document, int index) {
    return poppler_document_get_page(static_cast<PopplerDocument*>(document), index);
}

} // namespace

std::shared_ptr<Document> Document::withProvider(const DataProvider& provider) {
    if (provider.data().length() == 0) {
        return nullptr;
    }
    std::shared_ptr<Document> document(new Document());
    document->bytes_ = provider.data();
    GBytes* bytes = g_bytes_new_static(document->bytes_.bytes(), document->bytes_.length());
    GError* error = nullptr;
    document->handle_ = poppler_document_new_from_bytes(bytes, nullptr, &error);
    g_bytes_unref(bytes);
    if (error) {
        g_error_free(error);
    }
    return document->handle_ ? document : nullptr;
}

Document::~Document() {
    if (handle_) {
        g_object_unref(static_cast<PopplerDocument*>(handle_));
    }
}

std::size_t Document::numberOfPages() const {
    const int count = poppler_document_get_n_pages(static_cast<PopplerDocument*>(handle_));
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

Page Document::page(std::size_t index) const {
    return Page(shared_from_this(), static_cast<int>(index));
}

ui::Rect Page::mediaBox() const {
    PopplerPage* page = popplerPage(document_->handle_, index_);
    if (!page) {
        return ui::Rect::zero();
    }
    double width = 0;
    double height = 0;
    poppler_page_get_size(page, &width, &height);
    g_object_unref(page);
    return {0, 0, width, height};
}

ui::Rect Page::drawingRectForWidth(double width) const {
    const ui::Rect media = mediaBox();
    if (media.size.width <= 0) {
        return ui::Rect::zero();
    }
    const double s = width / media.size.width;
    return {0, 0, media.size.width * s, media.size.height * s};
}

std::shared_ptr<ui::Image> Page::imageScaledToWidth(ui::Size size, double scale) const {
    const int pixelWidth = static_cast<int>(std::lround(size.width * scale));
    const int pixelHeight = static_cast<int>(std::lround(size.height * scale));
    PopplerPage* page = popplerPage(document_->handle_, index_);
    if (!page || pixelWidth <= 0 || pixelHeight <= 0) {
        if (page) {
            g_object_unref(page);
        }
        return nullptr;
    }
    const ui::Rect rect = drawingRectForWidth(size.width);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    // Poppler draws top-down already: the page's own scale fits it to the rectangle, aspect kept.
    cairo_scale(cr, rect.size.width / mediaBox().size.width, rect.size.width / mediaBox().size.width);
    poppler_page_render(page, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    auto bitmap = std::make_shared<ui::Image::Bitmap>();
    bitmap->width = pixelWidth;
    bitmap->height = pixelHeight;
    bitmap->stride = cairo_image_surface_get_stride(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    bitmap->pixels.assign(pixels, pixels + static_cast<std::size_t>(bitmap->stride) * pixelHeight);
    cairo_surface_destroy(surface);
    g_object_unref(page);
    return std::make_shared<ui::Image>(std::move(bitmap), scale);
}

} // namespace pdfkit
