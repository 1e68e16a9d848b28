/*
 * Describes where a record keeps one name part, so that a single set of operations serves
 * expressions, columns and tables alike. A PartFields names five members of a record; fill creates
 * the strings from a token, of and store carry them as a NamePart, and release frees them. The
 * constants bind these operations to real fields, and the arrays let cleanup code loop over the
 * parts of a record. Since store frees nothing and release clears nothing, the caller has to
 * combine them in the right order.
 */
#pragma once

// The five forms of a name part, and where each record keeps them.

#include <array>
#include <cstdint>

#include "common/quillet_storage.h"
#include "common/quillet_text.h"

namespace quillet {

/// Most names are the same normalised and as written; both fields then share one string. Quotes are constants.
struct NamePart {
    char* normalised = nullptr;
    char* formatted = nullptr;
    // Points into the token's text and is not owned, unlike the two strings above.
    const char* start = nullptr;
    uint32_t length = 0;
    const char* quote = nullptr;
};

// Holds pointers to members, not to data, so one constant serves all records of its type.
template <class Record>
struct PartFields {
    char* Record::*normalised;
    char* Record::*formatted;
    const char* Record::*start;
    uint32_t Record::*length;
    const char* Record::*quote;

    /// An absent part for a null record.
    NamePart of(const Record* record) const {
        if (!record) return {};
        return {record->*normalised, record->*formatted, record->*start, record->*length, record->*quote};
    }

    /// Stores the part without freeing the former one.
    void store(Record& record, const NamePart& part) const {
        record.*normalised = part.normalised;
        record.*formatted = part.formatted;
        record.*start = part.start;
        record.*length = part.length;
        record.*quote = part.quote;
    }

    /// Fills a part that is still absent.
    void fill(const QuilletHandle& handle, Record& record, const QuilletToken* token) const {
        if (!isPresent(token)) return;
        char* written = QuilletGetStringFromToken(token);
        const char* opening = quoteText(written[0]);
        // A second string is made only for a quoted name or a handle that folds names. An unquoted
        // id without folding gives normalised and formatted the same pointer, with a null quote.
        char* name = opening || foldsNames(handle) ? QuilletGetNameFromToken(&handle, token) : written;
        store(record, {name, written, token->text, token->length, opening});
    }

    void release(Record& record) const {
        // The two fields may share one string, which must be freed once. The pointers stay set, so
        // a record that lives on needs a store afterwards.
        if (record.*formatted != record.*normalised) freeTexts(record.*formatted);
        freeTexts(record.*normalised);
    }
};

// clang-format off
inline constexpr PartFields<QExpr> kExprParent0{&QExpr::parent0, &QExpr::formattedParent0,
    &QExpr::parent0Start, &QExpr::parent0Length, &QExpr::parent0Quote};
inline constexpr PartFields<QExpr> kExprParent1{&QExpr::parent1, &QExpr::formattedParent1,
    &QExpr::parent1Start, &QExpr::parent1Length, &QExpr::parent1Quote};
inline constexpr PartFields<QExpr> kExprParent2{&QExpr::parent2, &QExpr::formattedParent2,
    &QExpr::parent2Start, &QExpr::parent2Length, &QExpr::parent2Quote};
inline constexpr PartFields<QExpr> kExprName{&QExpr::name, &QExpr::formattedName,
    &QExpr::nameStart, &QExpr::nameLength, &QExpr::nameQuote};

inline constexpr PartFields<QSelectCol> kColumnParent2{&QSelectCol::parent2, &QSelectCol::formattedParent2,
    &QSelectCol::parent2Start, &QSelectCol::parent2Length, &QSelectCol::parent2Quote};
inline constexpr PartFields<QSelectCol> kColumnName{&QSelectCol::name, &QSelectCol::formattedName,
    &QSelectCol::nameStart, &QSelectCol::nameLength, &QSelectCol::nameQuote};
inline constexpr PartFields<QSelectCol> kColumnAlias{&QSelectCol::alias, &QSelectCol::formattedAlias,
    &QSelectCol::aliasStart, &QSelectCol::aliasLength, &QSelectCol::aliasQuote};

inline constexpr PartFields<QSelectTab> kTabParent{&QSelectTab::parent, &QSelectTab::formattedParent,
    &QSelectTab::parentStart, &QSelectTab::parentLength, &QSelectTab::parentQuote};
inline constexpr PartFields<QSelectTab> kTabName{&QSelectTab::name, &QSelectTab::formattedName,
    &QSelectTab::nameStart, &QSelectTab::nameLength, &QSelectTab::nameQuote};
inline constexpr PartFields<QSelectTab> kTabAlias{&QSelectTab::alias, &QSelectTab::formattedAlias,
    &QSelectTab::aliasStart, &QSelectTab::aliasLength, &QSelectTab::aliasQuote};
// clang-format on

inline constexpr std::array kExprParts{kExprParent0, kExprParent1, kExprParent2, kExprName};
// Cleanup of columns loops over this list, so a part left out would leak its strings.
inline constexpr std::array kColumnParts{kColumnParent2, kColumnName, kColumnAlias};
inline constexpr std::array kTabParts{kTabParent, kTabName, kTabAlias};

}  // namespace quillet
