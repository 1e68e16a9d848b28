#pragma once

#include <string>

namespace plotweave {

/// What MySQL and MariaDB give a view that names no algorithm or security.
inline constexpr const char* kMySQLViewAlgorithmDefault = "UNDEFINED";
inline constexpr const char* kMySQLViewSecurityDefault = "DEFINER";

/// What the databases let one say about a view besides its SELECT.
struct ViewOptions {
    // PostgreSQL.
    std::string viewOwner;

    // MySQL and MariaDB.
    std::string algorithm;
    std::string security;
    std::string definer;      ///< user@host
    std::string checkOption;  ///< The word between WITH and CHECK OPTION; "NONE" for no such clause.

    // SQL Server.
    bool schemaBound = false;
    bool encrypted = false;
    bool viewMetadata = false;
    bool withCheckOption = false;

    // Oracle.
    bool forceOnCreate = false;
    bool restrictQuery = false;  ///< Whether the next three are written at all.
    bool readOnly = false;
    bool checkOptionORA = false;
    std::string constraintName;

    friend bool operator==(const ViewOptions&, const ViewOptions&) = default;
};

}  // namespace plotweave
