#pragma once

#include <cairo.h>

/// Where a host lets the library paint: a window, a printer's page or an image.
///
///     CGContext context(cr);  // the cairo context of the toolkit's draw handler
///     viewer.paintMacOSX(&context, dirtyRect);
///
/// The library draws under the transformation and clip that the host has set, and leaves both as they were.
class CGContext {
public:
    /// Both keep a reference to their argument.
    explicit CGContext(cairo_t* cr) : m_cr(cairo_reference(cr)) {}
    explicit CGContext(cairo_surface_t* surface) : m_cr(cairo_create(surface)) {}

    ~CGContext() { cairo_destroy(m_cr); }
    CGContext(const CGContext&) = delete;
    CGContext& operator=(const CGContext&) = delete;

    cairo_t* cairo() const { return m_cr; }

private:
    cairo_t* m_cr;
};
