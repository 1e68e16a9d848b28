#pragma once

#include <cstdint>

// The enumerations that the whole library shares. Hosts and stored files depend on the numbers, and a file may hold a
// number that has no name here.

enum DatabaseType : std::int32_t {
    DatabaseTypeGeneric = 0,  ///< No database: conceptual and logical models.
    DatabaseTypeMySQL = 1,
    DatabaseTypePostgreSQL = 2,
    DatabaseTypeOracle = 3,
    DatabaseTypeSQLite = 4,
    DatabaseTypeSQLServer = 5,
    DatabaseTypeMariaDB = 6,
};

/// Kept for SQL Server only.
enum ServerEdition : std::int32_t {
    ServerEditionOrdinary = 0,
    ServerEditionAzure = 1,  ///< Lacks comments and several storage features.
};

enum PWModelLevel : std::int32_t {
    PWModelLevelConceptual = 0,  ///< Relations keep no key columns.
    PWModelLevelLogical = 1,
    PWModelLevelPhysical = 2,  ///< The only level with a database type.
};

enum PWModelType : std::int32_t {
    PWModelTypeDocument = 0,      ///< A design.
    PWModelTypeLiveDatabase = 1,  ///< A diagram of a database that exists; the host carries out its changes.
};

enum PWModelCaseSensitivity : std::int32_t {
    PWModelCaseSensitive = 0,
    PWModelCaseInsensitive = 1,
};

enum PWModelObjectType : std::int32_t {
    PWModelObjectTypeTable = 1,
    PWModelObjectTypePrimaryKey = 2,
    PWModelObjectTypeRelation = 3,
    PWModelObjectTypeIndex = 4,
    PWModelObjectTypeIndexField = 5,
    PWModelObjectTypeUnique = 6,
    PWModelObjectTypeUniqueField = 7,
    PWModelObjectTypeField = 8,
    PWModelObjectTypeDBSchema = 9,
    PWModelObjectTypeView = 10,
    PWModelObjectTypeCheck = 11,
    PWModelObjectTypeTrigger = 12,
    PWModelObjectTypeTriggerField = 13,
    PWModelObjectTypeExclude = 14,
    PWModelObjectTypeExcludeElement = 15,
    PWModelObjectTypeRule = 16,
};

/// What the last synchronisation found out about an object.
enum PWModelSyncStatus : std::int32_t {
    PWModelSyncStatusNotCompared = 0,
    PWModelSyncStatusIdentical = 1,
    PWModelSyncStatusOneSideOnly = 2,
    PWModelSyncStatusDifferent = 3,
};

enum PWCardinality : std::int32_t {
    PWCardinalityNone = 0,
    PWCardinalityExactlyOne = 1,
    PWCardinalityMany = 2,
    PWCardinalityOneOrMore = 3,
    PWCardinalityZeroOrOne = 4,
    PWCardinalityZeroOrMore = 5,
};

enum PWDiagramObjectType : std::int32_t {
    PWDiagramObjectTypeNone = 0,  ///< The type of an empty selection.
    PWDiagramObjectTypeTable = 1,
    PWDiagramObjectTypeView = 2,
    PWDiagramObjectTypeLayer = 3,
    PWDiagramObjectTypeRelation = 4,  ///< A foreign-key connector, but also the plugs at the ends of any connector.
    PWDiagramObjectTypeViewRelation = 5,
    PWDiagramObjectTypeNote = 6,
    PWDiagramObjectTypeLabel = 7,
    PWDiagramObjectTypeLinkedName = 8,
    PWDiagramObjectTypeImage = 9,
    PWDiagramObjectTypeShape = 10,
    PWDiagramObjectTypeDrawingLine = 11,   ///< Exists only while a line is drawn.
    PWDiagramObjectTypeDraggedField = 12,  ///< Exists only while a column is dragged.
    PWDiagramObjectTypeMixed = 99,         ///< The type of a selection of several types.
};

enum PWDiagramNotation : std::int32_t {
    PWDiagramNotationDefault = 0,
    PWDiagramNotationSimple = 1,
    PWDiagramNotationIDEF1X = 2,
    PWDiagramNotationUML = 3,
    PWDiagramNotationCrowsFoot = 4,
    PWDiagramNotationClassic = 5,
};

namespace plotweave {

/// A database version as one number: MySQL 5.7.0 is `version(5, 7)`, 50700.
constexpr int version(int major, int minor = 0, int patch = 0) {
    return major * 10000 + minor * 100 + patch;
}

/// Whether a number, such as one read from a file, names a database that the library knows.
constexpr bool isKnownDatabaseType(std::int32_t type) {
    return type >= DatabaseTypeGeneric && type <= DatabaseTypeMariaDB;
}

constexpr bool isMySQLFamily(DatabaseType type) {
    return type == DatabaseTypeMySQL || type == DatabaseTypeMariaDB;
}

}  // namespace plotweave
