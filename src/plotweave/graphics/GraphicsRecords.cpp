// Colours and papers as a model file stores them.

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/graphics/PWColor.h"
#include "plotweave/graphics/PWPaper.h"

// `record` is read without a check, so it must not be null.
PWColor PWMakeColor(const GColor* record) {
    return {record->r(), record->g(), record->b(), record->a()};
}

GColor PWMakeGColor(PWColor color) {
    GColor record;
    record.set_r(color.r);
    record.set_g(color.g);
    record.set_b(color.b);
    record.set_a(color.a);
    return record;
}

PWStatus PWPaper::save(GPaper* record) const {
    // Checked before anything is written, so a paper without a name leaves the record untouched.
    // The paper's size is not stored: `load` finds it again by the name.
    if (!m_name) return PWStatusModelSaveError;
    record->set_name(*m_name);
    record->set_leftmargin(m_leftMargin);
    record->set_rightmargin(m_rightMargin);
    record->set_topmargin(m_topMargin);
    record->set_bottommargin(m_bottomMargin);
    record->set_isportriatorientation(m_orientation == PWPaperOrientationPortrait);
    return PWStatusSuccess;
}

PWStatus PWPaper::load(const GPaper* record) {
    if (auto status = plotweave::requireRecord(record); plotweave::failed(status)) return status;
    if (record->has_name()) {
        // The name must come first, because copying a supported paper replaces every member,
        // margins and orientation included. The fields below then override that copy where the
        // record has them, and otherwise leave the value as it is. An unknown name is kept, but
        // with an empty size.
        if (const PWPaper* supported = findSupportedPaper(record->name().c_str())) {
            *this = *supported;
        } else {
            m_name = record->name();
            m_portraitSize = {};
        }
    }
    if (record->has_leftmargin()) m_leftMargin = record->leftmargin();
    if (record->has_rightmargin()) m_rightMargin = record->rightmargin();
    if (record->has_topmargin()) m_topMargin = record->topmargin();
    if (record->has_bottommargin()) m_bottomMargin = record->bottommargin();
    if (record->has_isportriatorientation()) {
        m_orientation = record->isportriatorientation() ? PWPaperOrientationPortrait : PWPaperOrientationLandscape;
    }
    measure();
    return PWStatusSuccess;
}
