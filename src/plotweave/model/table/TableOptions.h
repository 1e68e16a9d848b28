#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "plotweave/base/PWStrings.h"
#include "plotweave/dialect/PWModelObjectProperty.h"

namespace plotweave {

constexpr long long kUnsetOption = -1;

/// The options of a table in every database, in the order of their properties.
struct TableOptions {
    OptionalText tableType;  ///< The storage engine.
    OptionalText charset;
    OptionalText collation;
    long long autoIncValue = kUnsetOption;
    long long identitySeed = 1;
    long long identityInc = 1;
    std::string tablespace;
    std::string storage;
    std::string insertMethod;
    std::string connection;
    bool checksum = false;
    std::string rowFormat;
    long long avgRowLength = kUnsetOption;
    long long maxRows = kUnsetOption;
    long long minRows = kUnsetOption;
    long long keyBlockSize = kUnsetOption;
    std::string packKeys;
    bool delayKeyWrite = false;
    std::string dataDirectory;
    std::string indexDirectory;
    std::string statsAutoRecalc;
    std::string statsPersistent;
    std::string statsSamplePages;
    std::string unions;  ///< The member tables, as one text.
    bool pageChecksum = false;
    bool transactional = false;
    bool unlogged = false;
    std::string owner;
    std::vector<std::string> inheritFrom;  ///< The parent tables, as they are written in SQL.
    bool hasOids = false;
    long long fillFactor = kUnsetOption;
    std::string logging;
    bool compression = false;
    std::string compressionOption;
    std::string cache;
    bool parallel = false;
    long long parallelDegree = kUnsetOption;
    bool rowMovement = false;
    std::string onConflict;
    bool withoutRowID = false;
    std::string lockEscalation;
    bool notForReplication = false;
    bool changeTracking = false;
    bool trackColumnUpdated = false;

    friend bool operator==(const TableOptions&, const TableOptions&) = default;
};

/// The value of an option of any kind.
using TableOptionValue = std::variant<OptionalText, long long, bool, std::vector<std::string>>;

/// Describes one option, for whatever sets, saves or compares options by their property.
struct TableOption {
    enum Case { kIgnoreCase, kExactCase };

    PWModelObjectProperty property;
    const char* recordField;  ///< The name of its field in `GModelTable`.
    std::variant<OptionalText TableOptions::*, std::string TableOptions::*, long long TableOptions::*,
                 bool TableOptions::*, std::vector<std::string> TableOptions::*>
        member;
    /// Whether a change of letter case alone is an edit. It is for names and paths, and not for key words.
    Case editCase = kIgnoreCase;

    TableOptionValue get(const TableOptions& options) const;
    /// A value of another kind counts as false, 0 or empty.
    void set(TableOptions& options, const TableOptionValue& value) const;
};

/// Every option, in the order of the properties.
std::span<const TableOption> tableOptions();
/// Null when `property` is not a table option.
const TableOption* findTableOption(PWModelObjectProperty property);

}  // namespace plotweave
