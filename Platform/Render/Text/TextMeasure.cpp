#include "Render/Text/TextMeasure.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <set>
#include <unordered_map>

namespace render {
namespace {

constexpr std::size_t kMaxCachedLayouts = 8192;

// Pango objects are not safe to share between threads, so every use goes through this one engine under
// its mutex. Measurement uses an identity-transform context without hinting, so sizes do not depend on
// the scale the text is later drawn at.
class Engine {
public:
    static Engine& shared() {
        static Engine engine;
        return engine;
    }

    std::mutex mutex;
    PangoFontMap* fontMap = nullptr;
    PangoContext* measureContext = nullptr;
    PangoContext* drawContext = nullptr;
    std::unordered_map<std::string, FontMetrics> metricsCache;
    std::unordered_map<std::string, TextLayoutResult> layoutCache;
    std::set<std::string, std::less<>> families;
    bool familiesLoaded = false;

    Engine() {
        fontMap = pango_cairo_font_map_new();
        pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(fontMap), 72.0);
        measureContext = makeContext();
        drawContext = makeContext();
    }

    PangoContext* makeContext() const {
        PangoContext* context = pango_font_map_create_context(fontMap);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_cairo_context_set_resolution(context, 72.0);
        pango_context_set_round_glyph_positions(context, FALSE);
        return context;
    }

    void loadFamilies() {
        if (familiesLoaded) {
            return;
        }
        PangoFontFamily** list = nullptr;
        int count = 0;
        pango_font_map_list_families(fontMap, &list, &count);
        for (int i = 0; i < count; ++i) {
            families.insert(pango_font_family_get_name(list[i]));
        }
        g_free(list);
        familiesLoaded = true;
    }

    bool has(std::string_view family) {
        loadFamilies();
        return families.find(family) != families.end();
    }

    std::string resolve(std::string_view family) {
        if (!family.empty() && has(family)) {
            return std::string(family);
        }
        return has(kSystemFontFamily) ? kSystemFontFamily : kFallbackFontFamily;
    }

    PangoFontDescription* describe(const FontDescription& font) {
        PangoFontDescription* description = pango_font_description_new();
        const std::string families = resolve(font.family) + "," + kFallbackFontFamily;
        pango_font_description_set_family(description, families.c_str());
        pango_font_description_set_weight(description, static_cast<PangoWeight>(std::clamp(font.weight, 100, 1000)));
        pango_font_description_set_style(description, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        pango_font_description_set_absolute_size(description, std::max(font.size, 0.0) * PANGO_SCALE);
        return description;
    }
};

int toPango(double points) {
    return static_cast<int>(std::lround(points * PANGO_SCALE));
}
double fromPango(int units) {
    return static_cast<double>(units) / PANGO_SCALE;
}
guint16 channel(double v) {
    return static_cast<guint16>(std::lround(std::clamp(v, 0.0, 1.0) * 65535.0));
}

void insert(PangoAttrList* list, PangoAttribute* attribute, const TextRun& run, std::size_t textLength) {
    attribute->start_index = static_cast<guint>(std::min(run.start, textLength));
    attribute->end_index = static_cast<guint>(std::min(run.start + run.length, textLength));
    pango_attr_list_insert(list, attribute);
}

// True when the request shows at most one line and is cut rather than wrapped at the width.
bool singleLine(const TextLayoutRequest& request) {
    return request.numberOfLines == 1;
}

bool truncates(LineBreakMode mode) {
    return mode == LineBreakMode::TruncateHead || mode == LineBreakMode::TruncateMiddle ||
           mode == LineBreakMode::TruncateTail;
}

PangoLayout* makeLayout(Engine& engine, PangoContext* context, const TextLayoutRequest& request) {
    PangoLayout* layout = pango_layout_new(context);
    pango_layout_set_text(layout, request.text.data(), static_cast<int>(request.text.size()));
    PangoFontDescription* base = engine.describe(request.font);
    pango_layout_set_font_description(layout, base);
    pango_font_description_free(base);

    PangoAttrList* attributes = pango_attr_list_new();
    const std::size_t length = request.text.size();
    for (const TextRun& run : request.runs) {
        if (run.length == 0) {
            continue;
        }
        if (run.font) {
            PangoFontDescription* description = engine.describe(*run.font);
            insert(attributes, pango_attr_font_desc_new(description), run, length);
            pango_font_description_free(description);
        }
        if (run.foreground) {
            const Rgba& c = *run.foreground;
            insert(attributes, pango_attr_foreground_new(channel(c.r), channel(c.g), channel(c.b)), run, length);
            insert(attributes, pango_attr_foreground_alpha_new(std::max<guint16>(1, channel(c.a))), run, length);
        }
        if (run.background) {
            const Rgba& c = *run.background;
            insert(attributes, pango_attr_background_new(channel(c.r), channel(c.g), channel(c.b)), run, length);
            insert(attributes, pango_attr_background_alpha_new(std::max<guint16>(1, channel(c.a))), run, length);
        }
        if (run.underline != UnderlineStyle::None) {
            const PangoUnderline style = run.underline == UnderlineStyle::Double  ? PANGO_UNDERLINE_DOUBLE
                                         : run.underline == UnderlineStyle::Thick ? PANGO_UNDERLINE_SINGLE_LINE
                                                                                  : PANGO_UNDERLINE_SINGLE;
            insert(attributes, pango_attr_underline_new(style), run, length);
        }
        if (run.strikethrough) {
            insert(attributes, pango_attr_strikethrough_new(TRUE), run, length);
        }
        if (run.kern != 0) {
            insert(attributes, pango_attr_letter_spacing_new(toPango(run.kern)), run, length);
        }
        if (run.baselineOffset != 0) {
            insert(attributes, pango_attr_rise_new(toPango(run.baselineOffset)), run, length);
        }
    }
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);

    switch (request.alignment) {
    case TextAlignment::Center:
        pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
        break;
    case TextAlignment::Right:
        pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT);
        break;
    case TextAlignment::Justified:
        pango_layout_set_justify(layout, TRUE);
        pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
        break;
    default:
        pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
        break;
    }
    pango_layout_set_wrap(layout,
                          request.lineBreakMode == LineBreakMode::CharWrap ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
    if (request.lineSpacing > 0) {
        pango_layout_set_spacing(layout, toPango(request.lineSpacing));
    }
    if (request.lineHeightMultiple > 0) {
        pango_layout_set_line_spacing(layout, static_cast<float>(request.lineHeightMultiple));
    }

    const bool bounded = request.maxWidth > 0;
    const bool truncating = truncates(request.lineBreakMode);
    // One-line text is cut, not wrapped; only truncation needs the width to place its ellipsis.
    if (bounded && (!singleLine(request) || truncating)) {
        pango_layout_set_width(layout, toPango(request.maxWidth));
    }
    if (bounded && truncating) {
        pango_layout_set_ellipsize(layout, request.lineBreakMode == LineBreakMode::TruncateHead ? PANGO_ELLIPSIZE_START
                                           : request.lineBreakMode == LineBreakMode::TruncateMiddle
                                               ? PANGO_ELLIPSIZE_MIDDLE
                                               : PANGO_ELLIPSIZE_END);
        pango_layout_set_height(layout, request.numberOfLines > 0 ? -request.numberOfLines : -1);
        if (request.numberOfLines == 0) {
            pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_NONE);
        }
    }
    return layout;
}

TextLayoutResult resultOf(PangoLayout* layout, const TextLayoutRequest& request) {
    TextLayoutResult result;
    if (request.text.empty()) {
        return result;
    }
    const int total = pango_layout_get_line_count(layout);
    const int shown = request.numberOfLines > 0 ? std::min(total, request.numberOfLines) : total;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    double bottom = 0;
    for (int i = 0; i < shown; ++i) {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
        LineBox box;
        box.x = fromPango(logical.x);
        box.y = fromPango(logical.y);
        box.width = fromPango(logical.width);
        box.height = fromPango(logical.height);
        box.baseline = fromPango(pango_layout_iter_get_baseline(iter));
        box.start = static_cast<std::size_t>(line->start_index);
        box.length = static_cast<std::size_t>(line->length);
        result.width = std::max(result.width, box.width);
        bottom = std::max(bottom, box.y + box.height);
        result.lines.push_back(box);
        if (!pango_layout_iter_next_line(iter)) {
            break;
        }
    }
    pango_layout_iter_free(iter);
    result.lineCount = static_cast<int>(result.lines.size());
    result.height = bottom;
    result.truncated = shown < total || pango_layout_is_ellipsized(layout);
    if (request.maxWidth > 0 && result.width > request.maxWidth) {
        result.width = request.maxWidth;
        result.truncated = true;
    }
    return result;
}

void appendKey(std::string& key, const void* data, std::size_t size) {
    key.append(static_cast<const char*>(data), size);
}

void appendKey(std::string& key, const FontDescription& font) {
    key += font.family;
    key += '\0';
    appendKey(key, &font.weight, sizeof font.weight);
    appendKey(key, &font.size, sizeof font.size);
    key += font.italic ? '1' : '0';
}

std::string cacheKey(const TextLayoutRequest& request) {
    std::string key;
    key.reserve(request.text.size() + 64);
    appendKey(key, request.font);
    appendKey(key, &request.maxWidth, sizeof request.maxWidth);
    appendKey(key, &request.numberOfLines, sizeof request.numberOfLines);
    key += static_cast<char>(request.lineBreakMode);
    key += static_cast<char>(request.alignment);
    appendKey(key, &request.lineSpacing, sizeof request.lineSpacing);
    appendKey(key, &request.lineHeightMultiple, sizeof request.lineHeightMultiple);
    for (const TextRun& run : request.runs) {
        // Colours do not change metrics, so they stay out of the key.
        appendKey(key, &run.start, sizeof run.start);
        appendKey(key, &run.length, sizeof run.length);
        if (run.font) {
            appendKey(key, *run.font);
        }
        key += static_cast<char>(run.underline);
        appendKey(key, &run.kern, sizeof run.kern);
        appendKey(key, &run.baselineOffset, sizeof run.baselineOffset);
    }
    const std::size_t textSize = request.text.size();
    appendKey(key, &textSize, sizeof textSize);
    key += request.text;
    return key;
}

} // namespace

FontMetrics TextMeasure::metrics(const FontDescription& font) {
    Engine& engine = Engine::shared();
    std::lock_guard lock(engine.mutex);
    std::string key;
    appendKey(key, font);
    if (auto found = engine.metricsCache.find(key); found != engine.metricsCache.end()) {
        return found->second;
    }
    PangoFontDescription* description = engine.describe(font);
    FontMetrics result;
    if (PangoFont* loaded = pango_font_map_load_font(engine.fontMap, engine.measureContext, description)) {
        PangoFontMetrics* m = pango_font_get_metrics(loaded, nullptr);
        result.ascender = fromPango(pango_font_metrics_get_ascent(m));
        result.descender = -fromPango(pango_font_metrics_get_descent(m));
        const double height = fromPango(pango_font_metrics_get_height(m));
        result.leading = std::max(0.0, height - (result.ascender - result.descender));
        result.lineHeight = result.ascender - result.descender + result.leading;
        pango_font_metrics_unref(m);
        g_object_unref(loaded);
    }
    // Cap and x heights from the ink of the letters themselves: Pango does not report them.
    auto inkHeight = [&](const char* letter) {
        PangoLayout* layout = pango_layout_new(engine.measureContext);
        pango_layout_set_font_description(layout, description);
        pango_layout_set_text(layout, letter, -1);
        PangoRectangle ink;
        pango_layout_get_extents(layout, &ink, nullptr);
        const double height = fromPango(pango_layout_get_baseline(layout) - ink.y);
        g_object_unref(layout);
        return height;
    };
    result.capHeight = inkHeight("H");
    result.xHeight = inkHeight("x");
    pango_font_description_free(description);
    engine.metricsCache.emplace(std::move(key), result);
    return result;
}

TextLayoutResult TextMeasure::measure(const TextLayoutRequest& request) {
    Engine& engine = Engine::shared();
    std::string key = cacheKey(request);
    std::lock_guard lock(engine.mutex);
    if (auto found = engine.layoutCache.find(key); found != engine.layoutCache.end()) {
        return found->second;
    }
    PangoLayout* layout = makeLayout(engine, engine.measureContext, request);
    TextLayoutResult result = resultOf(layout, request);
    g_object_unref(layout);
    if (engine.layoutCache.size() >= kMaxCachedLayouts) {
        engine.layoutCache.clear();
    }
    engine.layoutCache.emplace(std::move(key), result);
    return result;
}

double TextMeasure::width(std::string_view text, const FontDescription& font) {
    TextLayoutRequest request;
    request.text = std::string(text);
    request.font = font;
    request.numberOfLines = 0;
    return measure(request).width;
}

bool TextMeasure::hasFamily(std::string_view family) {
    Engine& engine = Engine::shared();
    std::lock_guard lock(engine.mutex);
    return engine.has(family);
}

std::string TextMeasure::resolvedFamily(std::string_view family) {
    Engine& engine = Engine::shared();
    std::lock_guard lock(engine.mutex);
    return engine.resolve(family);
}

void TextMeasure::draw(cairo_t* context, const TextLayoutRequest& request, double x, double y) {
    if (request.text.empty() || context == nullptr) {
        return;
    }
    Engine& engine = Engine::shared();
    std::lock_guard lock(engine.mutex);
    pango_cairo_update_context(context, engine.drawContext);
    PangoLayout* layout = makeLayout(engine, engine.drawContext, request);
    const TextLayoutResult result = resultOf(layout, request);
    cairo_save(context);
    cairo_set_source_rgba(context, request.foreground.r, request.foreground.g, request.foreground.b,
                          request.foreground.a);
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    for (const LineBox& box : result.lines) {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
        PangoRectangle own;
        pango_layout_line_get_extents(line, nullptr, &own);
        cairo_move_to(context, x + box.x - fromPango(own.x), y + box.baseline);
        pango_cairo_show_layout_line(context, line);
        if (!pango_layout_iter_next_line(iter)) {
            break;
        }
    }
    pango_layout_iter_free(iter);
    cairo_restore(context);
    g_object_unref(layout);
}

void TextMeasure::clearCaches() {
    Engine& engine = Engine::shared();
    std::lock_guard lock(engine.mutex);
    engine.metricsCache.clear();
    engine.layoutCache.clear();
    engine.families.clear();
    engine.familiesLoaded = false;
}

} // namespace render

// fontconfig keeps its configuration and font patterns for the life of the process, as SDL's video and
// D-Bus connections do for the window host; the sanitizer build must not report them as leaks of every
// program that measures text or opens a window.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:libSDL2\nleak:libX11.so\nleak:SDL_\n";
}

// Pango hands fontconfig work (initialisation, font matching) to its own worker threads and takes the
// results back through GLib's futex-based locks, which the thread sanitizer cannot see; every call of ours
// is under the engine's mutex, so reports inside these libraries are not ours to fix.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libfontconfig.so\nrace:libpangoft2-1.0.so\nrace:libpango-1.0.so\n";
}
