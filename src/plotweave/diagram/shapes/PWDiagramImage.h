#pragma once

#include <string>

#include "plotweave/base/Records.h"
#include "plotweave/diagram/PWDiagramObject.h"
#include "plotweave/graphics/Cairo.h"

/// A picture, stretched over its frame. It keeps PNG bytes, which never change, and decodes them to draw.
class PWDiagramImage : public PWDiagramObject {
public:
    /// From a PNG, BMP or JPEG file, whose name it takes. Both constructors give the picture its natural size; ask
    /// `isValidImage` whether they succeeded.
    PWDiagramImage(PWDiagram* diagram, _PWPoint origin, const char* path);
    PWDiagramImage(PWDiagram* diagram, _PWPoint origin, const std::string& name, const std::string& pngBytes);

    bool isValidImage() const { return !m_pngBytes.empty(); }

    _PWSize getMinimumSize() const override;
    /// A picture has no colour: it answers black and ignores a new one.
    PWColor getObjectColor() const override { return plotweave::kBlack; }
    PWStatus storeObjectColor(PWColor color) override;
    void setHighlight(bool highlight) override;

    /// Back to one sheet unit for each pixel.
    PWStatus cmdResetSize();
    PWStatus cmdResetAspectRatio(CMDList* commands = nullptr) override;

    void mouseMove(_PWEvent event) override;
    void mouseUp(_PWEvent event) override;

    void paintCache(PWPaintConfig config, _PWRect rect) override;
    void paintDefault(PWPaintConfig config, _PWRect rect) override;

    PWStatus save(GDiagramImage* record) const;
    /// Reads the frame and the opacity; the name and the bytes go to the constructor.
    PWStatus load(const GDiagramImage* record);

private:
    void adopt(std::string name, std::string pngBytes);

    std::string m_pngBytes;  ///< Empty unless they decode.
    _PWSize m_imageSize{};
    /// The cached bitmap from before a resize, stretched during it so that no step has to decode.
    plotweave::CairoSurface m_resizeSnapshot;
};
