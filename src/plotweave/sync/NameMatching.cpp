/*
 * Decides which object of one model stands for which of another: by name and, for tables and
 * views, by schema as well. A default schema fills in for a missing one, and the group searches
 * all go through one template.
 */
#include "plotweave/sync/NameMatching.h"

#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"

using namespace plotweave;

namespace {

// Looks at the kind alone, so a table that lies in no schema counts too and gets the default from
// matchingSchema.
bool isNamedWithSchema(const PWModelObject& object) {
    return object.getObjectType() == PWModelObjectTypeTable || object.getObjectType() == PWModelObjectTypeView;
}

}  // namespace

std::string plotweave::matchingSchema(const PWModelObject& object, const std::string& defaultSchema) {
    const std::string own = isNamedWithSchema(object) ? object.getModelDBSchemaName() : "";
    return own.empty() ? defaultSchema : own;
}

bool plotweave::isCounterpart(const PWModelObject& candidate, const PWModelObject& object, bool caseSensitive,
                              const std::string& defaultSchema) {
    const std::string& name = object.nameText();
    // Without the test for an empty name, two unnamed objects would compare as equal.
    if (name.empty() || !pwEqualStrings(candidate.nameText(), name, caseSensitive)) return false;
    // With the default "public", "orders" without a schema matches "public.orders" but not
    // "sales.orders".
    return !isNamedWithSchema(object) || pwEqualStrings(matchingSchema(candidate, defaultSchema),
                                                        matchingSchema(object, defaultSchema), caseSensitive);
}

int findConsolidatedRelationsByName(const std::vector<NameGroup<PWModelRelation>>* groups, const char* name,
                                    bool caseSensitive) {
    return findGroupByName(groups, name, caseSensitive);
}

int findConsolidatedUniquesByName(const std::vector<NameGroup<PWModelUnique>>* groups, const char* name,
                                  bool caseSensitive) {
    return findGroupByName(groups, name, caseSensitive);
}

int findConsolidatedIndexsByName(const std::vector<NameGroup<PWModelIndex>>* groups, const char* name,
                                 bool caseSensitive) {
    return findGroupByName(groups, name, caseSensitive);
}
