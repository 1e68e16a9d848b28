#pragma once

// The stretch of SQL text that some tokens and records cover together.

#include <algorithm>

#include "common/quillet_storage.h"
#include "common/quillet_text.h"

namespace quillet {

inline QuilletToken textOf(QuilletToken token) {
    return token;
}

/// Expressions, join nodes and clauses.
template <class Record>
QuilletToken textOf(const Record* record) {
    return record ? record->token : QuilletToken{};
}

inline QuilletToken unite(QuilletToken a, QuilletToken b) {
    if (b.length == 0) return a;
    if (a.length == 0) return b;
    return tokenBetween(std::min(a.text, b.text), std::max(endOf(a), endOf(b)));
}

inline QuilletToken textOf(const QuilletToken3& group) {
    return unite(QuilletGetFirstToken3(&group), QuilletGetLastToken3(&group));
}

inline QuilletToken textOf(QToken* list) {
    return list ? list->span : QuilletToken{};
}

inline QuilletToken textOf(QSelectCol* list) {
    QSelectCol* last = lastOf(list);
    while (list != last && list->token.length == 0) list = list->next;
    while (list != last && last->token.length == 0) last = last->previous;
    return list ? unite(list->token, last->token) : QuilletToken{};
}

/// From the first to the last of the parts that have a text. Error recovery can leave any expression without one.
template <class... Parts>
QuilletToken cover(const Parts&... parts) {
    QuilletToken text{};
    ((text = unite(text, textOf(parts))), ...);
    return text;
}

}  // namespace quillet
