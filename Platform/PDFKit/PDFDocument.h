#pragma once
// Stand-in of the platform's PDF documents: a data provider owning the bytes, a document opened from it
// with its page count, and each page's media box and drawing into an image.

#include "Foundation/Core/Object.h"
#include "Foundation/IO/Data.h"
#include "UIKit/Core/Geometry.h"
#include "UIKit/Core/Image.h"

#include <cstddef>
#include <memory>

namespace pdfkit {

// The bytes a document is read from; owned by whoever made it.
class DataProvider : public ns::Object {
public:
    explicit DataProvider(ns::Data data) : data_(std::move(data)) {}
    [[nodiscard]] std::string className() const override { return "CGDataProvider"; }
    [[nodiscard]] const ns::Data& data() const { return data_; }

private:
    ns::Data data_;
};

class Document;

class Page {
public:
    // In points, origin at the page's lower left as the file gives it.
    [[nodiscard]] ui::Rect mediaBox() const;
    // An image of `size` points at `scale` whose top is the page scaled to the image's width on white; what the
    // page does not cover stays unpainted, and a taller page is cut at the bottom.
    [[nodiscard]] std::shared_ptr<ui::Image> imageScaledToWidth(ui::Size size, double scale) const;
    // The rectangle the page covers in such an image.
    [[nodiscard]] ui::Rect drawingRectForWidth(double width) const;

private:
    friend class Document;
    Page(std::shared_ptr<const Document> document, int index) : document_(std::move(document)), index_(index) {}
    std::shared_ptr<const Document> document_;
    int index_;
};

class Document : public std::enable_shared_from_this<Document> {
public:
    // Null for data that is not a readable PDF.
    [[nodiscard]] static std::shared_ptr<Document> withProvider(const DataProvider& provider);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    [[nodiscard]] std::size_t numberOfPages() const;
    // Zero-based.
    [[nodiscard]] Page page(std::size_t index) const;

private:
    friend class Page;
    Document() = default;
    void* handle_ = nullptr; // PopplerDocument
    ns::Data bytes_;         // poppler reads from these for the document's life
};

} // namespace pdfkit
