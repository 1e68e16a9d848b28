#pragma once

#include <optional>
#include <string>

#include "plotweave/diagram/text/PWDiagramNote.h"
#include "plotweave/graphics/PWColor.h"
#include "plotweave/undo/CommandShapes.h"

class PWDiagramLayer;

// Texts and fonts. A "note" here is also a label or a linked name.

class CMDSetDiagramNoteText : public plotweave::SetterCommand<PWDiagramNote, std::string, &PWDiagramNote::setText> {
public:
    CMDSetDiagramNoteText(PWDiagramNote* note, const std::string& oldText, const std::string& newText);
};

class CMDSetDiagramNoteStyle
    : public plotweave::SetterCommand<PWDiagramNote, PWNoteStyle, &PWDiagramNote::setNoteStyle> {
public:
    CMDSetDiagramNoteStyle(PWDiagramNote* note, PWNoteStyle oldStyle, PWNoteStyle newStyle);
};

namespace plotweave {

/// The parts of a font that a command sets; it leaves the others alone.
struct FontParts {
    std::optional<std::string> name{};
    std::optional<int> size{};
    std::optional<PWColor> color{};
    std::optional<bool> bold{};
    std::optional<bool> italic{};
};

}  // namespace plotweave

class CMDSetDiagramNoteFont : public plotweave::ValueCommand<plotweave::FontParts> {
public:
    CMDSetDiagramNoteFont(PWDiagramNote* note, const std::string& oldName, const std::string& newName);
    CMDSetDiagramNoteFont(PWDiagramNote* note, int oldSize, int newSize);
    CMDSetDiagramNoteFont(PWDiagramNote* note, PWColor oldColor, PWColor newColor);
    CMDSetDiagramNoteFont(PWDiagramNote* note, bool oldBold, bool oldItalic, bool newBold, bool newItalic);
    CMDSetDiagramNoteFont(PWDiagramNote* note, const std::string& oldName, int oldSize, const std::string& newName,
                          int newSize);

private:
    CMDSetDiagramNoteFont(const plotweave::FontParts& from, const plotweave::FontParts& to, PWDiagramNote* note);
    bool apply(const plotweave::FontParts& font) override;

    PWDiagramNote* m_note;
};

class CMDSetDiagramLayerFont : public plotweave::ValueCommand<plotweave::FontParts> {
public:
    CMDSetDiagramLayerFont(PWDiagramLayer* layer, const std::string& oldName, const std::string& newName);
    CMDSetDiagramLayerFont(PWDiagramLayer* layer, int oldSize, int newSize);
    CMDSetDiagramLayerFont(PWDiagramLayer* layer, PWColor oldColor, PWColor newColor);
    CMDSetDiagramLayerFont(PWDiagramLayer* layer, const std::string& oldName, int oldSize, const std::string& newName,
                           int newSize);

private:
    CMDSetDiagramLayerFont(const plotweave::FontParts& from, const plotweave::FontParts& to, PWDiagramLayer* layer);
    bool apply(const plotweave::FontParts& font) override;

    PWDiagramLayer* m_layer;
};

/// The font of a diagram's boxes. Unlike the others, it takes the new value before the old one. An empty name and a
/// negative size are parts that it leaves as they are.
class CMDSetDiagramTableFont : public plotweave::ValueCommand<plotweave::FontParts> {
public:
    CMDSetDiagramTableFont(PWDiagram* diagram, const std::string& newName, const std::string& oldName);
    CMDSetDiagramTableFont(PWDiagram* diagram, int newSize, int oldSize);
    CMDSetDiagramTableFont(PWDiagram* diagram, const std::string& newName, const std::string& oldName, int newSize,
                           int oldSize);

private:
    CMDSetDiagramTableFont(const plotweave::FontParts& from, const plotweave::FontParts& to, PWDiagram* diagram);
    bool apply(const plotweave::FontParts& font) override;
};
