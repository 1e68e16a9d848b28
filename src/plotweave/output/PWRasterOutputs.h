#pragma once

#include <cstdio>
#include <optional>

#include "plotweave/output/PWOutput.h"

/// A PNG image of the diagram's objects with a margin of 10, at one pixel to the sheet unit. It is painted and
/// written a band of rows at a time, so an image of any size takes little memory.
class PWOutputPNG : public PWOutput {
public:
    explicit PWOutputPNG(PWModel* model) : PWOutput(model) {}

    virtual PWStatus setOutputProperties(PWDiagram* diagram, const char* path);

protected:
    void paintDiagram() override;
};

/// The same as a JPEG image, which has no side longer than 65,500 pixels.
class PWOutputJPG : public PWOutput {
public:
    explicit PWOutputJPG(PWModel* model) : PWOutput(model) {}

    virtual PWStatus setOutputProperties(PWDiagram* diagram, const char* path);

    /// Encodes the pixels of a cairo ARGB32 image into a file that stays open. A failure is recorded.
    void writeJPGToFile(std::FILE* file, const unsigned char* pixels, _PWSize size);

protected:
    void paintDiagram() override;
    void writeImage();
};

/// A JPEG image of a fixed size, of the sheet around a chosen point.
class PWOutputSnapshot : public PWOutputJPG {
public:
    explicit PWOutputSnapshot(PWModel* model) : PWOutputJPG(model) {}

    /// Bound this way, it is a plain JPEG output.
    using PWOutputJPG::setOutputProperties;

    /// Shows `imageSize / zoom` sheet units around the middle of `centreRect`. With `keepInsideSheet` that area is
    /// moved onto the sheet; one that is too large starts at the sheet's left or top edge.
    PWStatus setOutputProperties(PWDiagram* diagram, _PWRect centreRect, _PWSize imageSize, double zoom,
                                 const char* path, bool keepInsideSheet);

    void setDefault() override;

protected:
    void paintDiagram() override;

private:
    std::optional<_PWRect> m_shownRect;
    double m_zoom = 1.0;
};
