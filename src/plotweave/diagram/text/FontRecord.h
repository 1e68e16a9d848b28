/*
 * Copies the frame and font of a text object to and from a record of whatever message type the
 * caller passes. Frame, name, size and colour are common to these messages, while bold and italic
 * are handled only where the message has them.
 */
#pragma once

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/StoredGeometry.h"
#include "plotweave/diagram/text/TextObject.h"
#include "plotweave/model/PWModel.h"

// The record members of `TextObject`, for the sources that read and write notes, labels and layers.

namespace plotweave {

template <class Record>
void TextObject::saveFrameAndFont(Record& record) const {
    saveFrame(record, m_rect);
    record.set_fontname(m_font.name);
    record.set_fontsize(m_font.size);
    *record.mutable_fontcolor() = PWMakeGColor(m_font.color);
    // Decided at compile time from the message type. A message with `fontbold` must have
    // `fontitalic` too, or this will not compile.
    if constexpr (requires { record.fontbold(); }) {
        record.set_fontbold(m_font.bold);
        record.set_fontitalic(m_font.italic);
    }
}

template <class Record>
void TextObject::loadFrameAndFont(const Record& record) {
    m_rect = loadFrame(record);
    if (record.has_fontname()) setFontName(record.fontname());
    if (record.has_fontsize()) setFontSize(record.fontsize());
    if (record.has_fontcolor()) m_font.color = PWMakeColor(&record.fontcolor());
    if constexpr (requires { record.fontbold(); }) {
        // The setter takes both flags at once, so an absent one is filled in with its current
        // value. If only bold is stored, italic stays as it was.
        setFontStyle(record.has_fontbold() ? record.fontbold() : m_font.bold,
                     record.has_fontitalic() ? record.fontitalic() : m_font.italic);
    }
}

}  // namespace plotweave
