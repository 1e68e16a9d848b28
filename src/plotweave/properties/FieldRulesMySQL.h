#pragma once

#include <initializer_list>

#include "plotweave/properties/FieldMaps.h"
#include "plotweave/properties/MapBuilding.h"

namespace plotweave::mysql_columns {

/// What sets one of the MySQL and MariaDB column conditions apart from the others.
struct Traits {
    /// `LargeObject`: TEXT and BLOB, which MariaDB gives a default from 10.2.1.
    enum Sort { Plain, Bit, Tinyint, Number, Year, String, Time, Timestamp, Datetime, WithoutDefault, LargeObject };

    Sort sort = Plain;
    int defaultWidth = 0;   ///< The length that the server reports when none is given.
    int unsignedWidth = 0;  ///< The same for an unsigned column, where it differs: it needs no room for a sign.
};

/// The one rule behind all related conditions of the two databases.
bool related(DatabaseType type, Traits traits, Property property, ConditionParam param);

/// The sets of properties that the groups of column types compare. MySQL's add its own properties to MariaDB's.
enum class Group {
    All,
    Sized,
    Integer,
    Floating,
    Decimal,
    Date,
    Stamp,
    String,
    Large,
    Blob,
    Text,
    ValueList,
    StringAsText
};

Properties propertiesOf(Group group, DatabaseType type);

/// Fills the map of MySQL or MariaDB with the types that both have, then with `ownRows`.
void installSharedTypes(PWModelObjectPropertiesRelatedMapsField* map, DatabaseType type,
                        std::initializer_list<GroupRow> ownRows);

}  // namespace plotweave::mysql_columns
