// Boxes in the model file. The diagram reads the names in a record, to make the box that is to load it.

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/StoredGeometry.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"

using namespace plotweave;

template <class Record>
PWStatus PWDiagramTableBase::saveBox(Record& record) const {
    saveFrame(record, m_rect);
    *record.mutable_titlebarcolor() = PWMakeGColor(m_titleBarColor);
    record.set_bold(m_bold);
    // An empty schema name is left out, so the field is then absent from the record.
    if (!getSchemaName().empty()) record.set_modeldbschemaname(getSchemaName());
    return getModel()->succeed();
}

// A colour or bold setting missing from the record leaves the box with the value it already has.
// The frame is read without such a check.
template <class Record>
void PWDiagramTableBase::loadBox(const Record& record) {
    m_rect = loadFrame(record);
    if (record.has_titlebarcolor()) setObjectColor(PWMakeColor(&record.titlebarcolor()));
    if (record.has_bold()) m_bold = record.bold();
}

PWStatus PWDiagramTable::save(GDiagramTable* record) const {
    // A box is stored by the name of its table, so one without a name is refused before anything
    // is written.
    if (!m_table || !m_table->getName()) return getModel()->fail(PWStatusModelSaveError, "diagram table error.");
    record->set_modeltablename(m_table->nameText());
    return saveBox(*record);
}

PWStatus PWDiagramTable::load(const GDiagramTable* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    constexpr int kVersionOfPresentColor = 104;
    constexpr PWColor kFormerDefaultColor = rgb255(16, 92, 154);
    loadBox(*record);
    // Has to follow loadBox, which sets the colour compared here. A file of version 103 with
    // exactly (16, 92, 154) gets the present default; any other colour, or the same one in version
    // 104, stays.
    if (getModel()->getModelVersion() < kVersionOfPresentColor && getObjectColor() == kFormerDefaultColor) {
        setObjectColor(kDefaultTableColor);
    }
    return PWStatusSuccess;
}

PWStatus PWDiagramView::save(GDiagramView* record) const {
    // The name is the box's only tie to its view in the file.
    if (!m_view || !m_view->getName()) return getModel()->fail(PWStatusModelSaveError, "diagram view error.");
    record->set_modelviewname(m_view->nameText());
    return saveBox(*record);
}

PWStatus PWDiagramView::load(const GDiagramView* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    // Views have no colour to convert, so the record is taken as it stands whatever the version.
    loadBox(*record);
    return PWStatusSuccess;
}
