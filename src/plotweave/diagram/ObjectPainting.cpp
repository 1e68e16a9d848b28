// What the painting of every diagram object shares.

#include <cmath>
#include <utility>
#include <vector>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/PWDiagramObject.h"
#include "plotweave/graphics/Cairo.h"
#include "plotweave/model/PWModel.h"

using namespace plotweave;

namespace {

constexpr PWColor kDraggedHandleColor = grey(0.7);

/// A file may give a tiny picture any frame, and cairo would make a bitmap of up to four gigabytes for it.
constexpr double kMostCachedPixels = 32'000'000;

/// Cut to a size that cairo refuses, so that an absurd frame or zoom cannot overflow.
int pixelsFor(int length, double scale) {
    // The bound is applied before the cast, because converting a double beyond the range of int is
    // undefined. A length of 101 at scale 1.5 gives 152, a negative length gives 0, and 100000 at
    // scale 2 is cut to 65536.
    constexpr double kBeyondAnyImage = 1 << 16;
    return static_cast<int>(std::fmin(std::ceil(std::fmax(length * scale, 0)), kBeyondAnyImage));
}

}  // namespace

// The body comes first and the resize handles go on top. Pictures alone are drawn through the
// bitmap cache, in the navigator as well.
void PWDiagramObject::paint(PWPaintConfig config, _PWRect rect) {
    if (!m_visible || !inRect(rect)) return;
    const bool inNavigator = config.type == PWPaintTypeNavigator;
    // While the diagram is filtering, the navigator leaves out objects that are not marked as
    // filtered.
    if (inNavigator && !m_filtered && m_diagram->getIsFiltering()) return;

    if (m_objectType == PWDiagramObjectTypeImage) {
        paintCache(config, rect);
    } else if (inNavigator) {
        paintNavigator(config, rect);
    } else {
        paintDefault(config, rect);
    }
    paintResizeButtons(config);
}

void PWDiagramObject::paintDefault(PWPaintConfig /*config*/, _PWRect /*rect*/) {}

void PWDiagramObject::paintNavigator(PWPaintConfig /*config*/, _PWRect /*rect*/) {}

// Keeps one bitmap between calls, made at m_cacheScale. With a scaling factor of 2, a bitmap made
// at zoom 1 still serves zoom 2, as 2 / 1 equals the factor; zoom 1.5 invalidates it.
void PWDiagramObject::paintCache(PWPaintConfig config, _PWRect rect) {
    // The navigator makes do with any bitmap, and so does a screen that differs only by its backing scale.
    if (m_cache && m_cacheScale != config.zoom && config.type != PWPaintTypeNavigator &&
        config.zoom / m_cacheScale != getModel()->getScalingFactor()) {
        invalidateSurface();
    }
    if (!m_cache) renderCache(config, rect);
    // renderCache may have declined or failed, in which case the object is drawn straight to the
    // target.
    if (!m_cache) {
        paintDefault(config, rect);
        return;
    }

    cairo_matrix_t matrix;
    // A pattern matrix leads from user space to bitmap pixels, and cairo applies the later
    // translation first. At scale 2, a point 10 units right of the frame's left edge becomes 10,
    // then pixel 20.
    cairo_matrix_init_scale(&matrix, m_cacheScale, m_cacheScale);
    cairo_matrix_translate(&matrix, -PWMinX(m_rect), -PWMinY(m_rect));
    const CairoPattern pattern(cairo_pattern_create_for_surface(m_cache.get()));
    cairo_pattern_set_matrix(pattern.get(), &matrix);
    cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_FAST);

    const SavedState saved(config.context);
    cairo_set_source(config.context, pattern.get());
    addRect(config.context, PWIntersectionRect(m_rect, rect));
    cairo_fill(config.context);
}

/// Leaves no cache when the bitmap would be too large.
void PWDiagramObject::renderCache(PWPaintConfig config, _PWRect rect) {
    const _PWSize size = {pixelsFor(PWWidth(m_rect), config.zoom), pixelsFor(PWHeight(m_rect), config.zoom)};
    // Multiplied as doubles, since two sides of 65536 would overflow an int. 8000 by 4000 is
    // exactly the limit and is still cached.
    if (static_cast<double>(size.width) * size.height > kMostCachedPixels) return;
    CairoSurface surface = makeImage(size);
    if (!isUsable(surface.get())) return;

    const CairoContext context = makeContext(surface.get());
    cairo_scale(context.get(), config.zoom, config.zoom);
    cairo_translate(context.get(), -PWMinX(m_rect), -PWMinY(m_rect));
    // `config` is a copy, so sending the drawing to the bitmap leaves the caller's context alone.
    config.context = context.get();
    paintDefault(config, rect);
    m_cache = std::move(surface);
    // Must change together with m_cache, because paintCache uses it both to judge the bitmap and
    // to scale it.
    m_cacheScale = config.zoom;
}

// Handles belong to selected objects on screen. A label being edited, a dragged field and a
// relation go without.
void PWDiagramObject::paintResizeButtons(PWPaintConfig config) {
    if (!m_selected || config.type != PWPaintTypeScreen) return;
    if (m_objectType == PWDiagramObjectTypeLabel && m_editing) return;
    if (m_objectType == PWDiagramObjectTypeDraggedField || m_objectType == PWDiagramObjectTypeRelation) return;

    std::vector<std::pair<_PWRect, PWObjectResizeDirection>> buttons;
    getResizeButtons(buttons);

    cairo_t* cr = config.context;
    const SavedState saved(cr);
    cairo_set_line_width(cr, 1);
    for (const auto& [button, direction] : buttons) {
        const bool isDragged = m_action == PWObjectActionResizing && direction == m_resizeDirection;
        // The half-unit shift keeps the 1-wide outline inside the button: one at 10 with width 7
        // gets a path from 10.5 to 16.5, and its stroke covers 10 to 17.
        cairo_rectangle(cr, PWMinX(button) + 0.5, PWMinY(button) + 0.5, PWWidth(button) - 1, PWHeight(button) - 1);
        setColor(cr, isDragged ? kDraggedHandleColor : kWhite);
        cairo_fill_preserve(cr);
        setColor(cr, kBlack);
        cairo_stroke(cr);
    }
}

void PWDiagramObject::paintGradient(PWPaintConfig config, int x, int y, int width, int height, PWColor top,
                                    PWColor bottom) const {
    // The gradient runs only downwards, so both x values can be 0 wherever the rectangle lies.
    const CairoPattern gradient(cairo_pattern_create_linear(0, y, 0, y + height));
    const auto addStop = [&](double offset, PWColor color) {
        // Black-and-white diagrams keep the shading here as greys of the same brightness, whereas
        // cairoSetColor turns every colour black.
        if (m_diagram->isBlackWhite()) color = grey(GetBrightness(color), color.a);
        cairo_pattern_add_color_stop_rgba(gradient.get(), offset, color.r, color.g, color.b, color.a);
    };
    addStop(0, top);
    addStop(1, bottom);

    cairo_set_source(config.context, gradient.get());
    cairo_rectangle(config.context, x, y, width, height);
    cairo_fill(config.context);
}

// kOwnAlpha keeps the colour's own alpha, and any other value replaces it. On a black-and-white
// diagram that alpha still comes from `color`, not from the black.
void PWDiagramObject::cairoSetColor(cairo_t* context, PWColor color, double alpha) const {
    setColor(context, withAlpha(m_diagram->isBlackWhite() ? kBlack : color, alpha == kOwnAlpha ? color.a : alpha));
}
