/*
 * Sets texts, styles and fonts to an old or a new value. The public font constructors pack their
 * arguments into two `FontParts`, one for each direction, and pass them to a private constructor,
 * which chooses the description from the parts that are present. Undo and redo then differ only in
 * which of the two reaches `apply`, where unset parts are skipped. For notes and layers both sides
 * have the same parts filled in, so going back resets just what going forward set.
 */
#include "plotweave/diagram/commands/TextCommands.h"

#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/model/PWModel.h"

using namespace plotweave;

namespace {

/// A linked name has no text or style of its own to describe.
std::string describeNoteChange(const PWDiagramNote& note, const char* property) {
    if (note.getObjectType() == PWDiagramObjectTypeLinkedName) return {};
    // With the kind word Label and the property Text, the key is PWCMDSetDiagramLabelText.
    return describe("PWCMDSetDiagram" + kindWord(note) + property, note);
}

/// Empty when both the name and the size are given and neither differs.
std::string fontKey(const std::string& kind, const FontParts& from, const FontParts& to) {
    std::string key = "PWCMDSetDiagram" + kind + "Font";
    // When both are given, a new name outweighs a new size. For the kind Note, Sans 10 to Serif 12
    // gives PWCMDSetDiagramNoteFont, and Sans 10 to Sans 12 gives PWCMDSetDiagramNoteFontSize.
    if (to.name && to.size) {
        if (from.name != to.name) return key;
        return from.size != to.size ? key + "Size" : std::string();
    }
    // A name or a size given alone is not compared with the old one, so its key comes back even
    // when nothing differs.
    if (to.name) return key;
    if (to.size) return key + "Size";
    // Without name, size or color, what remains is bold and italic, which share the Style key.
    return key + (to.color ? "Color" : "Style");
}

std::string describeFont(const PWDiagramObject& object, const FontParts& from, const FontParts& to) {
    const bool isLinkedName = object.getObjectType() == PWDiagramObjectTypeLinkedName;
    return describe(fontKey(isLinkedName ? "Label" : kindWord(object), from, to), object);
}

std::string describeTableFont(const PWModel& model, const FontParts& from, const FontParts& to) {
    // With neither part set, `fontKey` would fall through to its Style ending, which does not fit
    // a table font.
    if (!to.name && !to.size) return {};
    const std::string key = fontKey(model.getModelLevel() == PWModelLevelPhysical ? "Table" : "Entity", from, to);
    return key.empty() ? key : model.getLocalizedString(key.c_str());
}

/// The parts of a table font: the empty name and a negative size stand for no change.
FontParts tableFont(const std::string& name, int size = -1) {
    FontParts font;
    if (!name.empty()) font.name = name;
    // Zero still counts as a size and is passed on.
    if (size >= 0) font.size = size;
    return font;
}

// Covers the parts that notes and layers have in common. Bold and italic are left to the note's
// own `apply`.
void setFont(TextObject& object, const FontParts& font) {
    if (font.name) object.setFontName(*font.name);
    if (font.size) object.setFontSize(*font.size);
    if (font.color) object.setFontColor(*font.color);
}

}  // namespace

CMDSetDiagramNoteText::CMDSetDiagramNoteText(PWDiagramNote* note, const std::string& oldText,
                                             const std::string& newText)
    : SetterCommand(note, oldText, newText, describeNoteChange(*note, "Text"), note->getDiagram()) {}

CMDSetDiagramNoteStyle::CMDSetDiagramNoteStyle(PWDiagramNote* note, PWNoteStyle oldStyle, PWNoteStyle newStyle)
    : SetterCommand(note, oldStyle, newStyle, describeNoteChange(*note, "Style"), note->getDiagram()) {}

// The object comes last here, which keeps this constructor apart from the public ones, where it
// comes first.
CMDSetDiagramNoteFont::CMDSetDiagramNoteFont(const FontParts& from, const FontParts& to, PWDiagramNote* note)
    : ValueCommand(from, to, describeFont(*note, from, to), note->getDiagram()), m_note(note) {}

CMDSetDiagramNoteFont::CMDSetDiagramNoteFont(PWDiagramNote* note, const std::string& oldName,
                                             const std::string& newName)
    : CMDSetDiagramNoteFont({.name = oldName}, {.name = newName}, note) {}

CMDSetDiagramNoteFont::CMDSetDiagramNoteFont(PWDiagramNote* note, int oldSize, int newSize)
    : CMDSetDiagramNoteFont({.size = oldSize}, {.size = newSize}, note) {}

CMDSetDiagramNoteFont::CMDSetDiagramNoteFont(PWDiagramNote* note, PWColor oldColor, PWColor newColor)
    : CMDSetDiagramNoteFont({.color = oldColor}, {.color = newColor}, note) {}

// Both flags travel together even if one of them stays the same: turning on bold alone also sets
// italic to the value it had.
CMDSetDiagramNoteFont::CMDSetDiagramNoteFont(PWDiagramNote* note, bool oldBold, bool oldItalic, bool newBold,
                                             bool newItalic)
    : CMDSetDiagramNoteFont({.bold = oldBold, .italic = oldItalic}, {.bold = newBold, .italic = newItalic}, note) {}

// Name and size are both set again in either direction, even where the description speaks of just
// one of them.
CMDSetDiagramNoteFont::CMDSetDiagramNoteFont(PWDiagramNote* note, const std::string& oldName, int oldSize,
                                             const std::string& newName, int newSize)
    : CMDSetDiagramNoteFont({.name = oldName, .size = oldSize}, {.name = newName, .size = newSize}, note) {}

bool CMDSetDiagramNoteFont::apply(const FontParts& font) {
    setFont(*m_note, font);
    if (font.bold) m_note->setFontBold(*font.bold);
    if (font.italic) m_note->setFontItalic(*font.italic);
    return true;
}

CMDSetDiagramLayerFont::CMDSetDiagramLayerFont(const FontParts& from, const FontParts& to, PWDiagramLayer* layer)
    : ValueCommand(from, to, describeFont(*layer, from, to), layer->getDiagram()), m_layer(layer) {}

CMDSetDiagramLayerFont::CMDSetDiagramLayerFont(PWDiagramLayer* layer, const std::string& oldName,
                                               const std::string& newName)
    : CMDSetDiagramLayerFont({.name = oldName}, {.name = newName}, layer) {}

CMDSetDiagramLayerFont::CMDSetDiagramLayerFont(PWDiagramLayer* layer, int oldSize, int newSize)
    : CMDSetDiagramLayerFont({.size = oldSize}, {.size = newSize}, layer) {}

CMDSetDiagramLayerFont::CMDSetDiagramLayerFont(PWDiagramLayer* layer, PWColor oldColor, PWColor newColor)
    : CMDSetDiagramLayerFont({.color = oldColor}, {.color = newColor}, layer) {}

CMDSetDiagramLayerFont::CMDSetDiagramLayerFont(PWDiagramLayer* layer, const std::string& oldName, int oldSize,
                                               const std::string& newName, int newSize)
    : CMDSetDiagramLayerFont({.name = oldName, .size = oldSize}, {.name = newName, .size = newSize}, layer) {}

bool CMDSetDiagramLayerFont::apply(const FontParts& font) {
    setFont(*m_layer, font);
    return true;
}

CMDSetDiagramTableFont::CMDSetDiagramTableFont(const FontParts& from, const FontParts& to, PWDiagram* diagram)
    : ValueCommand(from, to, describeTableFont(*diagram->getModel(), from, to), diagram) {}

// The arguments arrive new before old and are turned round here. Both are strings, so a mix-up
// would compile and make redo apply the old font.
CMDSetDiagramTableFont::CMDSetDiagramTableFont(PWDiagram* diagram, const std::string& newName,
                                               const std::string& oldName)
    : CMDSetDiagramTableFont(tableFont(oldName), tableFont(newName), diagram) {}

CMDSetDiagramTableFont::CMDSetDiagramTableFont(PWDiagram* diagram, int newSize, int oldSize)
    : CMDSetDiagramTableFont(tableFont("", oldSize), tableFont("", newSize), diagram) {}

// Each side is filtered by itself: a size of -1 leaves the size unset on that side, whatever the
// other one holds.
CMDSetDiagramTableFont::CMDSetDiagramTableFont(PWDiagram* diagram, const std::string& newName,
                                               const std::string& oldName, int newSize, int oldSize)
    : CMDSetDiagramTableFont(tableFont(oldName, oldSize), tableFont(newName, newSize), diagram) {}

// The diagram given to the base for activation is also the one whose font is set, so no pointer of
// its own is kept. `tableFont` fills in no other parts than these two.
bool CMDSetDiagramTableFont::apply(const FontParts& font) {
    if (font.name) m_activeDiagram->setDiagramTableFont(*font.name);
    if (font.size) m_activeDiagram->setDiagramTableFontSize(*font.size);
    return true;
}
