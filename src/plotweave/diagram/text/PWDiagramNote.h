#pragma once

#include <cstdint>
#include <string>

#include "plotweave/base/Records.h"
#include "plotweave/diagram/text/TextObject.h"

enum PWNoteStyle : std::uint32_t {
    PWNoteStyleNote = 0,   ///< A sheet of coloured paper with a folded corner.
    PWNoteStyleLabel = 1,  ///< The bare text.
};

/// A sticky note: free text that is edited in place.
class PWDiagramNote : public plotweave::TextObject {
public:
    /// A 150 x 150 note that reads "New note", moved back from `origin` as far as it takes to lie on the sheet.
    PWDiagramNote(PWDiagram* diagram, _PWPoint origin, const std::string& name);

    virtual std::string getText() const { return m_text; }
    PWStatus setText(const std::string& text);
    /// Only the label style aligns its text; a note's is always drawn from the left.
    PWTextAlign getTextAlign() const { return m_textAlign; }
    PWStatus setTextAlign(PWTextAlign align);
    PWNoteStyle getNoteStyle() const { return m_style; }
    /// The frame stays, even where it is below the new style's minimum size.
    virtual PWStatus setNoteStyle(PWNoteStyle style);
    bool getFontBold() const { return m_font.bold; }
    PWStatus setFontBold(bool bold);
    bool getFontItalic() const { return m_font.italic; }
    PWStatus setFontItalic(bool italic);
    PWColor getObjectColor() const override { return m_color; }
    PWStatus storeObjectColor(PWColor color) override;

    _PWSize getMinimumSize() const override;
    /// The frame's origin with the size that the text needs, at most that of the sheet.
    _PWRect getFitRect() const;

    // Undoable changes. Those without `commands` always link into the history.

    virtual PWStatus cmdSetNoteText(const std::string& text, CMDList* commands = nullptr);
    PWStatus cmdSetNoteStyle(PWNoteStyle style);
    PWStatus cmdSetFontName(const std::string& name);
    PWStatus cmdSetFontSize(int size);
    PWStatus cmdSetFontColor(PWColor color);
    PWStatus cmdSetFontBold(bool bold);
    PWStatus cmdSetFontItalic(bool italic);
    /// A refused size leaves the name unchanged too.
    PWStatus cmdSetFont(const std::string& name, int size);
    /// While the editor is open, a change without `commands` becomes part of the edit's undo step.
    PWStatus cmdSetObjectRect(_PWRect rect, CMDList* commands = nullptr) override;
    PWStatus cmdSizeToFit(CMDList* commands = nullptr) override;

    /// Asks the host for an editor, at once or through the control's edit timer.
    virtual void editNote(PWControl* control, bool delayed);
    // `endEdit` links the edit as one undo step. Cancelling takes back all of it but the note's creation. The editor
    // closes even when the text is refused, which the result then tells.

    void mouseDown(_PWEvent event, PWObjectAction action) override;
    void mouseMove(_PWEvent event) override;
    void mouseUp(_PWEvent event) override;
    void mouseDoubleClick(_PWEvent event) override;
    void keyDown(_PWEvent event) override;

    void paintDefault(PWPaintConfig config, _PWRect rect) override;
    void paintNavigator(PWPaintConfig config, _PWRect rect) override;
    /// The two styles, drawn in the given inner rectangle.
    void paintNote(PWPaintConfig config, int x, int y, int width, int height);
    void paintLabel(PWPaintConfig config, int x, int y, int width, int height);

    PWStatus save(GDiagramNote* record) const;
    /// Takes the frame as stored. Absent fields and a refused font size keep their values; the name is not read.
    PWStatus load(const GDiagramNote* record);

protected:
    PWStatus applyEdit(PWControl* control, const char* text, int step) override;

    /// An unnamed object with an empty frame.
    PWDiagramNote(PWDiagram* diagram, _PWPoint origin, PWDiagramObjectType type);

    /// The colour at the top of the gradient, and in the navigator while selected.
    virtual PWColor lightColor() const;

    void openEditor(PWControl* control, bool delayed, EditorFieldType kind, int textHeight);

    PWNoteStyle m_style = PWNoteStyleNote;
    std::string m_text;
    PWTextAlign m_textAlign = PWTextAlignLeft;
    PWColor m_color;

private:
    static constexpr int kNotePadding = 10;
    static constexpr int kNoteLineSpacing = 4;

    PWStatus cmdSetFontStyle(bool bold, bool italic);
    PWStatus commitEdit(const std::string& text);
    void cancelEdit();
    void paintText(cairo_t* cr, _PWRect clip, _PWRect area, PWTextAlign align, int lineSpacing) const;
};
