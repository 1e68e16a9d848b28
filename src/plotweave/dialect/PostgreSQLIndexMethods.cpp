/*
 * Looks up PostgreSQL's index methods in one constant table, by name or by title and without
 * regard to letter case. The lookup that takes a server version starts from the plain one and then
 * swaps a replaced method for its successor. Both hand out pointers into the static table, so the
 * results stay valid and nobody frees them.
 */
#include "plotweave/dialect/PostgreSQLIndexMethods.h"

#include <algorithm>

#include "plotweave/base/PWStrings.h"

namespace plotweave {
namespace {

// clang-format off
constexpr int kNever = PostgreSQLIndexMethod::kNever;
constexpr PostgreSQLIndexMethod kMethods[] = {
    // name     title      since          exclusion  fill factor  sorts  buffering      fastupdate
    {"btree",  "B-Tree",  0,             true,      true,        true,  kNever,        kNever},
    {"hash",   "Hash",    0,             true,      true,        false, kNever,        kNever},
    {"gist",   "GiST",    0,             true,      true,        false, version(9, 2), kNever},
    {"rtree",  "R-Tree",  0,             true,      true,        false, kNever,        kNever,        "gist", version(8, 2)},
    {"gin",    "GIN",     version(8, 2), false,     false,       false, kNever,        version(8, 4)},
    {"spgist", "SP-GiST", version(9, 2), true,      true,        false, kNever,        kNever},
    {"brin",   "BRIN",    version(9, 5), false,     false,       false, kNever,        kNever},
};
// clang-format on

}  // namespace

const PostgreSQLIndexMethod* postgreSQLIndexMethod(std::string_view method) {
    const auto* found = std::ranges::find_if(kMethods, [method](const PostgreSQLIndexMethod& known) {
        return pwEqualStringsCI(method, known.name) || pwEqualStringsCI(method, known.title);
    });
    return found == std::end(kMethods) ? nullptr : found;
}

const PostgreSQLIndexMethod* postgreSQLIndexMethod(std::string_view method, int serverVersion) {
    const PostgreSQLIndexMethod* found = postgreSQLIndexMethod(method);
    // For "rtree" this gives the "rtree" row below version(8, 2) and the "gist" row from there on.
    // Only one step is followed, and the successor needs a row of its own, or the result is null.
    if (!found || found->replacedBy.empty() || serverVersion < found->replacedSince) return found;
    return postgreSQLIndexMethod(found->replacedBy);
}

}  // namespace plotweave
