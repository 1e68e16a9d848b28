#pragma once

#include <limits>
#include <string_view>

#include "plotweave/base/PWTypes.h"

// The access methods that PostgreSQL has built in for its indexes. Indexes, exclusion constraints and the conversion of
// an index's method between databases all read this one table.

namespace plotweave {

struct PostgreSQLIndexMethod {
    std::string_view name;   ///< The server's word, which it also reports.
    std::string_view title;  ///< How a design spells it, and a conversion sets it.
    int since;               ///< The first version that has it.
    bool takesExclusion;     ///< Whether an exclusion constraint can use it.
    bool takesFillFactor;    ///< Whether it leaves free room in its pages.
    bool sortsEntries;       ///< Whether its entries take a sort order and a NULLS placement.
    /// The first versions whose indexes of this method take the storage parameters "buffering" and "fastupdate";
    /// `kNever` for a method that takes none.
    int bufferingSince;
    int fastUpdateSince;
    /// The method that has replaced it, from version `replacedSince` on, and "" for none. The server takes the old word
    /// and makes an index of the new method.
    std::string_view replacedBy = {};
    int replacedSince = 0;

    static constexpr int kNever = std::numeric_limits<int>::max();

    bool isOn(int serverVersion) const { return serverVersion >= since; }
    bool takesBuffering(int serverVersion) const { return serverVersion >= bufferingSince; }
    bool takesFastUpdate(int serverVersion) const { return serverVersion >= fastUpdateSince; }
};

/// The built-in method whose name or title the design's `method` is, letter case aside. Null for no method, and for one
/// that is not built in.
const PostgreSQLIndexMethod* postgreSQLIndexMethod(std::string_view method);
/// The same, or the one that has replaced it on a server of that version. The server may still be too old for the
/// method found (see `isOn`).
const PostgreSQLIndexMethod* postgreSQLIndexMethod(std::string_view method, int serverVersion);

}  // namespace plotweave
