// The texts that a table box shows for a column.

#include <string>
#include <vector>

#include "plotweave/base/Ranges.h"
#include "plotweave/model/column/PWModelField.h"

using namespace plotweave;

namespace {

// Markers follow a fixed order: optional, foreign key, then one per index bit from the lowest. A
// nullable foreign key column outside the primary key with mask 5 (bits 0 and 2) gives " (O) (FK)
// (AK1) (AK3)"; bit 30 gives " (AKN)".
std::string keyMarkers(const PWModelField& field) {
    std::string markers;
    if (field.getPrimaryKey() < 0 && !field.getNotNull()) markers += " (O)";
    if (field.isForeignKey()) markers += " (FK)";
    int bit = 0;
    for (int mask = field.getContainInIndex(); mask > 0; mask >>= 1, ++bit) {
        if (mask & 1) markers += bit < kLastIndexBit ? " (AK" + pwToString(bit + 1) + ")" : " (AKN)";
    }
    return markers;
}

}  // namespace

std::string PWModelField::getDisplayType() const {
    if (!getModel() || !m_attributes.type || getDatabaseType() == DatabaseTypeGeneric ||
        !isKnownDatabaseType(getDatabaseType())) {
        return m_attributes.type.value_or("");
    }
    if (getUnsigned()) {
        // The flag is stored whatever the database, so it shows only where it counts for this
        // type. The size is then left out: "int UNSIGNED".
        std::vector<PWModelObjectProperty> related;
        getRelatedProperties(related);
        if (contains(related, PropertyTableFieldUnsigned)) return *m_attributes.type + " UNSIGNED";
    }
    return getWrittenType();
}

std::string PWModelField::getDiaplayName(PWDiagramNotation notation) const {
    switch (notation) {
        case PWDiagramNotationDefault:
        case PWDiagramNotationIDEF1X:
        case PWDiagramNotationUML:
        case PWDiagramNotationClassic: return nameText();
        // Both prefixes are two characters wide, so key and other names start at the same offset.
        case PWDiagramNotationCrowsFoot: return (getPrimaryKey() >= 0 ? "* " : "  ") + nameText();
        default: return {};
    }
}

// IDEF1X shows key markers in place of the type; notations without a case, Crow's Foot among them,
// add nothing.
std::string PWModelField::getDiaplayType(PWDiagramNotation notation) const {
    switch (notation) {
        case PWDiagramNotationDefault:
        case PWDiagramNotationUML:
        case PWDiagramNotationClassic: return ": " + getDisplayType();
        case PWDiagramNotationIDEF1X: return keyMarkers(*this);
        default: return {};
    }
}
