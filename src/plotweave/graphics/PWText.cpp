#include "plotweave/graphics/PWText.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "plotweave/graphics/Cairo.h"

using namespace plotweave;

namespace {

constexpr int kLargestUnhintedSize = 10;

// A model file may hold any number. Pango's units overflow, and FreeType refuses a font, somewhere above these.
constexpr int kLargestFontSize = 10'000;
constexpr int kLargestLength = 1'000'000;

constexpr int kUnlimitedWidth = -1;

constexpr std::size_t kRememberedTextsPerFont = 20'000;
// Wrapping a long text shapes what is left of it again for each line, so a text of 100 KB takes seconds to measure
// again; the memory that remembering it takes is bounded too.
constexpr std::size_t kRememberedBytesPerFont = 16 << 20;

constexpr const char* kReferenceText = "Wp";
constexpr const char* kFallbackSample = "Wp漢字汉字한국어ひらがな";

/// Name, size, bold, italic.
using Font = std::tuple<std::string, int, bool, bool>;

/// Where the ink of the reference text lies in its layout, in pango units.
struct FontMetrics {
    int inkTop;
    int inkHeight;
    int baseline;
    int fallbackShift;  ///< 0 or less: what keeps the taller lines of fallback fonts from being cut at the top.
};

/// Sizes already measured, by text and whatever else decides them; forgotten all at once when it grows too large.
class RememberedSizes {
public:
    template <class Measure>
    _PWSize get(std::string key, Measure measure) {
        if (m_sizes.size() >= kRememberedTextsPerFont || m_bytes >= kRememberedBytesPerFont) {
            m_sizes.clear();
            m_bytes = 0;
        }
        const auto [entry, isNew] = m_sizes.try_emplace(std::move(key));
        if (isNew) {
            entry->second = measure();
            m_bytes += entry->first.size();
        }
        return entry->second;
    }

private:
    std::unordered_map<std::string, _PWSize> m_sizes;
    std::size_t m_bytes = 0;
};

struct FontCache {
    TextLayout measuringLayout;
    TextLayout wrappingLayout;
    RememberedSizes textSizes;  ///< Column names and types repeat from table to table.
    /// A note's or linked name's text, which each diagram that shows it, or a model that reads it, fits again.
    RememberedSizes wrappedSizes;
    std::optional<FontMetrics> metrics;
    std::optional<int> lineHeight;  ///< That of the reference text, which boxes ask for at each step of a drag.
};

struct TextState {
    CairoContext measuringContext = makeContext(makeImage({0, 0}, CAIRO_FORMAT_RGB24).get());
    std::map<Font, FontCache, std::less<>> fonts;
    Font current{PWText::kDefaultFontName, PWText::kDefaultFontSize, false, false};
};

TextState& state() {
    // Never destroyed: by then the host may have shut down pango's font map.
    static auto* const instance = new TextState;
    return *instance;
}

int toPangoUnits(int pixels) {
    return std::clamp(pixels, -kLargestLength, kLargestLength) * PANGO_SCALE;
}

TextLayout makeLayout(cairo_t* cr, const Font& font) {
    const auto& [name, size, bold, italic] = font;
    return TextLayout(PWText::createLayout(cr, name, size, bold, italic));
}

/// Dragging asks for each box at each step, so finding a known font copies nothing.
FontCache& measuringCache(const std::string& name, int size, bool bold, bool italic) {
    auto& fonts = state().fonts;
    auto entry = fonts.find(std::tie(name, size, bold, italic));
    if (entry == fonts.end()) entry = fonts.try_emplace({name, size, bold, italic}).first;
    auto& [font, cache] = *entry;
    if (!cache.measuringLayout) {
        cache.measuringLayout = makeLayout(state().measuringContext.get(), font);
        cache.wrappingLayout.reset(pango_layout_copy(cache.measuringLayout.get()));
    }
    return cache;
}

void setText(PangoLayout* layout, const char* text) {
    // Pango would replace bad bytes too, but with a warning on the host's console at every repaint.
    gchar* valid = g_utf8_make_valid(text ? text : "", -1);
    pango_layout_set_text(layout, valid, -1);
    g_free(valid);
}

_PWSize measure(PangoLayout* layout, const char* text) {
    setText(layout, text);
    _PWSize size{};
    pango_layout_get_pixel_size(layout, &size.width, &size.height);
    return size;
}

FontMetrics measureFont(cairo_t* cr, const Font& font) {
    const TextLayout layout = makeLayout(cr, font);
    setText(layout.get(), kReferenceText);
    const int baseline = pango_layout_get_baseline(layout.get());
    PangoRectangle ink;
    pango_layout_get_extents(layout.get(), &ink, nullptr);

    setText(layout.get(), kFallbackSample);
    const int drop = pango_layout_get_baseline(layout.get()) - baseline;
    return {ink.y, ink.height, baseline, std::min(ink.y - drop, 0)};
}

/// Centres the ink of the reference text in `rect`, so that the baseline is the same whatever a line holds.
double singleLineTop(PangoLayout* layout, const FontMetrics& font, _PWRect rect) {
    const int inkTop =
        (font.inkTop + pango_layout_get_baseline(layout) - font.baseline + font.fallbackShift) / PANGO_SCALE;
    const int inkHeight = font.inkHeight / PANGO_SCALE;
    return static_cast<double>(rect.origin.y) - inkTop + (static_cast<double>(rect.size.height) - inkHeight) / 2;
}

void setAlignment(PangoLayout* layout, PWTextAlign align) {
    if (align == PWTextAlignCenter) pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    if (align == PWTextAlignRight) pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT);
}

void switchHintingOff(PangoLayout* layout) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    cairo_font_options_destroy(options);
}

}  // namespace

PangoLayout* PWText::createLayout(cairo_t* cr, const std::string& fontName, int size, bool bold, bool italic) {
    const SavedState saved(cr);
    cairo_identity_matrix(cr);
    PangoLayout* layout = pango_cairo_create_layout(cr);

    PangoFontDescription* description = pango_font_description_from_string(fontName.c_str());
    // What follows an "@" in the name would count as font variations, which cairo 1.16 leaks with every font it drops.
    pango_font_description_unset_fields(description, PANGO_FONT_MASK_VARIATIONS);
    pango_font_description_set_absolute_size(description, toPangoUnits(std::clamp(size, 1, kLargestFontSize)));
    if (bold) pango_font_description_set_weight(description, PANGO_WEIGHT_BOLD);
    if (italic) pango_font_description_set_style(description, PANGO_STYLE_ITALIC);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);

    if (size <= kLargestUnhintedSize) switchHintingOff(layout);
    return layout;
}

_PWSize PWText::getTextSize(const std::string& fontName, int size, const char* text, bool bold, bool italic) {
    FontCache& cache = measuringCache(fontName, size, bold, italic);
    return cache.textSizes.get(text ? text : "", [&] { return measure(cache.measuringLayout.get(), text); });
}

int PWText::getTextWidth(const std::string& fontName, int size, const char* text, bool bold, bool italic) {
    return getTextSize(fontName, size, text, bold, italic).width;
}

int PWText::getWpHeight(const std::string& fontName, int size, bool bold, bool italic) {
    std::optional<int>& height = measuringCache(fontName, size, bold, italic).lineHeight;
    if (!height) height = getTextSize(fontName, size, kReferenceText, bold, italic).height;
    return *height;
}

_PWSize PWText::getMultiLineTextSize(const std::string& fontName, int size, const char* text, int width, bool wrap,
                                     int lineSpacing, bool bold, bool italic) {
    if (width == 0 && lineSpacing == 0) return getTextSize(fontName, size, text, bold, italic);

    FontCache& cache = measuringCache(fontName, size, bold, italic);
    // The texts hold no zero byte, so the settings in front of one keep every key apart.
    std::string key = std::to_string(width) + (wrap ? " wrap " : " ") + std::to_string(lineSpacing) + '\0';
    key += text ? text : "";
    return cache.wrappedSizes.get(std::move(key), [&] {
        PangoLayout* layout = cache.wrappingLayout.get();
        pango_layout_set_width(layout, width != 0 ? toPangoUnits(width) : kUnlimitedWidth);
        pango_layout_set_spacing(layout, toPangoUnits(lineSpacing));
        pango_layout_set_wrap(layout, wrap ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
        return measure(layout, text);
    });
}

void PWText::setFont(cairo_t* cr, const std::string& fontName, int size, bool bold, bool italic) {
    state().current = {fontName, size, bold, italic};
    std::optional<FontMetrics>& metrics = state().fonts[state().current].metrics;
    if (!metrics) metrics = measureFont(cr, state().current);
}

namespace {

/// `PWText::drawText`, with the width as exact as pango has it.
double show(cairo_t* cr, _PWRect rect, const char* text, PWTextAlign align, int lineSpacing, bool multiLine, bool wrap,
            bool ellipsize) {
    if (!text) return -1;
    const TextLayout owner = makeLayout(cr, state().current);
    PangoLayout* layout = owner.get();
    pango_layout_set_spacing(layout, toPangoUnits(lineSpacing));
    pango_layout_set_single_paragraph_mode(layout, !multiLine);
    if (wrap) {
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    } else if (ellipsize) {
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    }
    if (wrap || ellipsize) pango_layout_set_width(layout, toPangoUnits(rect.size.width));
    setAlignment(layout, align);
    setText(layout, text);

    const std::optional<FontMetrics>& metrics = state().fonts[state().current].metrics;
    const double top = !multiLine && metrics ? singleLineTop(layout, *metrics, rect) : rect.origin.y;

    cairo_move_to(cr, rect.origin.x, std::floor(top));
    pango_cairo_update_layout(cr, layout);
    // Measured at the zoom of `cr`, where hinting gives the glyphs other widths than at 1.
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    pango_cairo_show_layout(cr, layout);
    // A current point left behind would start the caller's next arc with a stray line.
    cairo_new_path(cr);
    if (pango_layout_is_wrapped(layout) || pango_layout_is_ellipsized(layout)) return -1;
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

}  // namespace

int PWText::drawText(cairo_t* cr, _PWRect rect, const char* text, PWTextAlign align, int lineSpacing, bool multiLine,
                     bool wrap, bool ellipsize) {
    return static_cast<int>(show(cr, rect, text, align, lineSpacing, multiLine, wrap, ellipsize));
}

double PWText::drawLeadingText(cairo_t* cr, _PWRect rect, const char* text) {
    return show(cr, rect, text, PWTextAlignLeft, 0, false, false, true);
}
