// The texts that a table box shows for a column.

#include <limits>
#include <string>
#include <vector>

#include "plotweave/base/Ranges.h"
#include "plotweave/model/column/PWModelField.h"

using namespace plotweave;

namespace {

/// A type for which a negative length means that no precision is given.
struct TimeType {
    DatabaseType database;
    const char* name;
    const char* head = nullptr;  ///< For a type whose precision stands inside its name: the words before it,
    const char* tail = nullptr;  ///< and those after it.
    bool hasFraction = false;    ///< Whether the scale follows, as a second precision.
};

constexpr TimeType kTimeTypes[] = {
    {DatabaseTypePostgreSQL, "interval"},
    {DatabaseTypePostgreSQL, "time"},
    {DatabaseTypePostgreSQL, "timestamp"},
    {DatabaseTypePostgreSQL, "timetz"},
    {DatabaseTypePostgreSQL, "timestamptz"},
    {DatabaseTypeOracle, "TIMESTAMP"},
    {DatabaseTypeOracle, "TIMESTAMP WITH TIME ZONE", "TIMESTAMP", "WITH TIME ZONE"},
    {DatabaseTypeOracle, "TIMESTAMP WITH LOCAL TIME ZONE", "TIMESTAMP", "WITH LOCAL TIME ZONE"},
    {DatabaseTypeOracle, "INTERVAL DAY TO SECOND", "INTERVAL DAY", "TO SECOND", true},
    {DatabaseTypeOracle, "INTERVAL YEAR TO MONTH", "INTERVAL YEAR", "TO MONTH"},
    {DatabaseTypeSQLServer, "datetime2"},
    {DatabaseTypeSQLServer, "datetimeoffset"},
    {DatabaseTypeSQLServer, "time"},
};

const TimeType* findTimeType(DatabaseType database, const std::string& name) {
    for (const TimeType& type : kTimeTypes) {
        if (type.database == database && pwEqualStringsCI(type.name, name)) return &type;
    }
    return nullptr;
}

/// The least scale that a definition writes beside a length. MySQL and MariaDB write a scale of 0, Oracle any scale,
/// and the others leave out 0, which they take as the default, as they do a scale below it.
int leastWrittenScale(DatabaseType database) {
    switch (database) {
        case DatabaseTypeMySQL:
        case DatabaseTypeMariaDB: return 0;
        case DatabaseTypeOracle: return std::numeric_limits<int>::min();
        default: return 1;
    }
}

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
    std::string type = m_attributes.type.value_or("");
    if (!getModel() || !m_attributes.type) return type;

    std::vector<PWModelObjectProperty> related;
    getRelatedProperties(related);
    const auto counts = [&related](PWModelObjectProperty property) { return contains(related, property); };
    const TimeType* timeType = findTimeType(getDatabaseType(), type);
    // A length of 0 sets no size, except as the precision of a time, where only a negative length sets none.
    const bool showsLength = counts(PropertyTableFieldLength) && (timeType ? getLength() >= 0 : getLength() > 0);
    // A scale is shown as the export writes it; for a type that the database's map does not know, only from 1.
    const bool knownType = !counts(PropertyTableFieldDefaultType);
    const int leastScale = knownType ? leastWrittenScale(getDatabaseType()) : 1;
    const bool showsDecimal = counts(PropertyTableFieldDecimal) && getDecimal() >= leastScale;
    const std::string length = pwToString(getLength());
    const std::string decimal = pwToString(getDecimal());

    if (timeType && timeType->head) {
        if (showsLength) type = timeType->head + (" (" + length + ") ") + timeType->tail;
        if (timeType->hasFraction && showsDecimal && getDecimal() >= 0) type += "(" + decimal + ")";
        return type;
    }
    if (getUnsigned() && counts(PropertyTableFieldUnsigned)) return type + " UNSIGNED";
    if (!showsLength) return type;
    return type + "(" + (showsDecimal ? length + ", " + decimal : length) + ")";
}

std::string PWModelField::getDiaplayName(PWDiagramNotation notation) const {
    switch (notation) {
        case PWDiagramNotationDefault:
        case PWDiagramNotationIDEF1X:
        case PWDiagramNotationUML:
        case PWDiagramNotationClassic: return nameText();
        case PWDiagramNotationCrowsFoot: return (getPrimaryKey() >= 0 ? "* " : "  ") + nameText();
        default: return {};
    }
}

std::string PWModelField::getDiaplayType(PWDiagramNotation notation) const {
    switch (notation) {
        case PWDiagramNotationDefault:
        case PWDiagramNotationUML:
        case PWDiagramNotationClassic: return ": " + getDisplayType();
        case PWDiagramNotationIDEF1X: return keyMarkers(*this);
        default: return {};
    }
}
