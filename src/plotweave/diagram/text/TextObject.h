#pragma once

#include <string>

#include "plotweave/diagram/PWDiagramObject.h"
#include "plotweave/graphics/PWText.h"

namespace plotweave {

/// A diagram object that shows a text in a font of its own: a note, a label or a layer.
class TextObject : public PWDiagramObject {
public:
    const std::string& getFontName() const { return m_font.name; }
    PWStatus setFontName(const std::string& name);
    int getFontSize() const { return m_font.size; }
    /// Refuses a size below 1.
    PWStatus setFontSize(int size);
    PWColor getFontColor() const { return m_font.color; }
    PWStatus setFontColor(PWColor color);

protected:
    using PWDiagramObject::PWDiagramObject;

    struct Font {
        std::string name = PWText::kDefaultFontName;
        int size = PWText::kDefaultFontSize;
        PWColor color = grey(0.2);
        bool bold = false;
        bool italic = false;
    };

    /// Between the frame and what is drawn; it leaves room for the halo.
    static constexpr int kMargin = 4;
    /// What the edit timer is given for an object without columns.
    static constexpr int kNoField = -1;

    _PWRect innerRect() const { return PWInsetRect(m_rect, kMargin, kMargin); }

    /// The height of one row of text.
    int rowHeight() const;

    /// Makes the font and its colour current for `PWText::drawText`.
    void selectFont(cairo_t* cr) const;

    /// Whether `event` asks for the editor. With several objects selected it beeps and says no.
    bool acceptEditKey(const _PWEvent& event) const;

    /// The fields that the records of notes, labels and layers hold alike. Defined in FontRecord.h.
    template <class Record>
    void saveFrameAndFont(Record& record) const;
    template <class Record>
    void loadFrameAndFont(const Record& record);

    /// Gives an object from an older file the present default colour in place of that file's.
    void replaceFormerDefaultColor(PWColor former, PWColor present);

    /// Sets bold and italic, quietly, as `load` wants.
    void setFontStyle(bool bold, bool italic);

    /// Change the name, size, bold and italic only through the setters, which forget the row height.
    Font m_font;

    /// The press under way opens the editor on its release, unless the pointer moves first.
    bool m_editOnRelease = false;

private:
    /// 0 until measured. A label asks for it at each step of a drag, which then reads no font name.
    mutable int m_rowHeight = 0;
};

}  // namespace plotweave
