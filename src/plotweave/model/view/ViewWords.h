#pragma once

#include <string>
#include <vector>

#include "plotweave/base/PWTypes.h"

namespace plotweave {

/// A name or keyword of an SQL text.
struct TextWord {
    std::string text;  ///< Without its quotes, and with a doubled closing quote as one.
    bool quoted = false;
};

/// The words of `text` in order, as the SQL parser's tokenizer for `type` reads them. Literals, comments, operators and
/// punctuation are left out; so a word is a name wherever it stands, in a subquery, a WITH query or a set operation
/// alike, or a keyword.
std::vector<TextWord> wordsOf(const std::string& text, DatabaseType type);

}  // namespace plotweave
