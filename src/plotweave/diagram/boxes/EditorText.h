#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the user types into the in-place editors of a box.

namespace plotweave {

/// `[*]name[: type[(length[, decimals])]]`
struct ColumnText {
    bool primaryKey = false;
    std::string name;
    std::optional<std::string> type;
    std::optional<int> length;
    std::optional<int> decimals;

    friend bool operator==(const ColumnText&, const ColumnText&) = default;
};

/// The last colon is the one that counts. Blanks around the parts are dropped, but a text without a colon keeps its
/// own. A length or decimal count that is no number reads as 0.
ColumnText parseColumnText(std::string_view text);

/// `[schema.]name`; a part that is not given is empty.
struct TitleText {
    std::string schema;
    std::string name;

    friend bool operator==(const TitleText&, const TitleText&) = default;
};

/// Leading dots are skipped and the next one counts, unless nothing follows it.
TitleText parseTitleText(std::string_view text);

}  // namespace plotweave
