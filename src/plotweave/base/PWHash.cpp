/*
 * Hashes a record through its serialised bytes, so records count as the same when those bytes
 * match. Partial serialisation also accepts records that lack required fields. The pointers must
 * not be null.
 */
#include "plotweave/base/PWHash.h"

#include <functional>

#include "plotweave/base/plotweave.pb.h"

std::int64_t PWHash(const std::string& text) {
    return static_cast<std::int64_t>(std::hash<std::string>{}(text));
}
std::int64_t PWHash(const GDiagram* record) {
    return PWHash(record->SerializePartialAsString());
}
std::int64_t PWHash(const GModelTable* record) {
    return PWHash(record->SerializePartialAsString());
}
std::int64_t PWHash(const GModelView* record) {
    return PWHash(record->SerializePartialAsString());
}
std::int64_t PWHash(const GModelRelation* record) {
    return PWHash(record->SerializePartialAsString());
}
