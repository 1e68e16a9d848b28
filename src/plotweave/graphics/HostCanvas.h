#pragma once

#include "plotweave/graphics/Cairo.h"
#include "plotweave/platform/CGContext.h"

namespace plotweave {

/// Borrows a host's context for a scope: clipped to `size`, and with the pen of a fresh context, which painters expect.
class HostCanvas {
public:
    HostCanvas(const CGContext& context, _PWSize size) : m_cr(context.cairo()), m_saved(m_cr) {
        cairo_new_path(m_cr);
        addRect(m_cr, {{}, size});
        cairo_clip(m_cr);
        cairo_set_operator(m_cr, CAIRO_OPERATOR_OVER);
        cairo_set_fill_rule(m_cr, CAIRO_FILL_RULE_WINDING);
        cairo_set_line_width(m_cr, 2);
        cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_MITER);
        cairo_set_dash(m_cr, nullptr, 0, 0);
    }

    cairo_t* cairo() const { return m_cr; }

private:
    cairo_t* m_cr;
    SavedState m_saved;
};

}  // namespace plotweave
