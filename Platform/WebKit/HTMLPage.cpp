#include "WebKit/WebView.h"

#include <libxml/HTMLparser.h>

#include <cctype>
#include <cstring>

namespace wk {

namespace {

const char* name(const xmlNode* node) {
    return reinterpret_cast<const char*>(node->name);
}

bool is(const xmlNode* node, std::initializer_list<const char*> names) {
    for (const char* n : names) {
        if (std::strcmp(name(node), n) == 0) {
            return true;
        }
    }
    return false;
}

std::string attribute(const xmlNode* node, const char* attributeName) {
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(attributeName));
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

// Runs of white space become one space, as a page shows them.
void appendCollapsed(std::string& out, std::string_view text) {
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            if (!out.empty() && out.back() != ' ') {
                out.push_back(' ');
            }
        } else {
            out.push_back(c);
        }
    }
}

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    const auto start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

std::string textContent(const xmlNode* node) {
    xmlChar* content = xmlNodeGetContent(node);
    std::string collapsed;
    appendCollapsed(collapsed, content ? reinterpret_cast<const char*>(content) : "");
    xmlFree(content);
    return trimmed(collapsed);
}

class Reader {
public:
    Page page;

    void walk(const xmlNode* node) {
        for (const xmlNode* child = node; child; child = child->next) {
            if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
                appendCollapsed(paragraph_, reinterpret_cast<const char*>(child->content));
            } else if (child->type == XML_ELEMENT_NODE) {
                element(child);
            }
        }
    }

    void flush() {
        std::string text = trimmed(std::move(paragraph_));
        paragraph_.clear();
        if (!text.empty()) {
            page.blocks.push_back({PageBlock::Kind::Paragraph, std::move(text), "", false});
        }
    }

private:
    void element(const xmlNode* node) {
        if (is(node, {"script", "style", "noscript", "template"})) {
            return;
        }
        if (is(node, {"title"})) {
            page.title = textContent(node);
            return;
        }
        if (is(node, {"h1", "h2", "h3", "h4", "h5", "h6"})) {
            flush();
            if (auto text = textContent(node); !text.empty()) {
                page.blocks.push_back({PageBlock::Kind::Heading, std::move(text), "", false});
            }
            return;
        }
        if (is(node, {"a"}) && !attribute(node, "href").empty()) {
            flush();
            page.blocks.push_back({PageBlock::Kind::Link, textContent(node), attribute(node, "href"),
                                   attribute(node, "target") == "_blank"});
            return;
        }
        if (is(node, {"img"})) {
            flush();
            page.blocks.push_back({PageBlock::Kind::Image, attribute(node, "alt"), attribute(node, "src"), false});
            return;
        }
        const bool block = is(node, {"p", "div", "br", "li", "ul", "ol", "tr", "table", "section", "article", "header",
                                     "footer", "blockquote", "pre", "body", "hr", "dt", "dd"});
        if (block) {
            flush();
        }
        walk(node->children);
        if (block) {
            flush();
        }
    }

    std::string paragraph_;
};

} // namespace

std::string Page::text() const {
    std::string out;
    for (const auto& block : blocks) {
        if (!out.empty()) {
            out.push_back('\n');
        }
        out += block.text;
    }
    return out;
}

Page parseHTML(std::string_view html) {
    Reader reader;
    if (html.empty()) {
        return reader.page;
    }
    const int options = HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET | HTML_PARSE_RECOVER;
    htmlDocPtr doc = htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8", options);
    if (!doc) {
        return reader.page;
    }
    reader.walk(xmlDocGetRootElement(doc));
    reader.flush();
    xmlFreeDoc(doc);
    return reader.page;
}

} // namespace wk
