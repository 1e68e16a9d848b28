/*
 * Compares the model's name index with the objects themselves. The check first gathers the tables
 * with their indexes, uniques, checks, excludes and triggers, then the views and relations, and
 * collects the schema names to try. It then looks each object up by kind and name, once across the
 * model and once in each of those schemas, and tests what comes back in both directions. The first
 * mismatch ends the check with a message that names the object.
 */
#include "support/FiledNames.h"

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/ModelIndex.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"

namespace plotweave::test {
namespace {

template <class List>
void append(std::vector<const PWModelObject*>& objects, const List& list) {
    objects.insert(objects.end(), list.begin(), list.end());
}

std::string described(const PWModelObject& object) {
    return "kind " + std::to_string(object.getObjectType()) + " \"" + object.nameText() + "\" in \"" +
           object.getModelDBSchemaName() + "\"";
}

/// Strictly rising, as each object is filed once.
bool byRank(std::span<PWModelObject* const> objects) {
    // Searches for a neighbouring pair that does not rise, so ranks 1, 2, 2 fail at the second
    // pair. An empty list or a single object passes.
    return std::ranges::adjacent_find(objects, [](const PWModelObject* a, const PWModelObject* b) {
               return ModelIndex::rankOf(*a) >= ModelIndex::rankOf(*b);
           }) == objects.end();
}

}  // namespace

testing::AssertionResult filedWhereTheyLie(const PWModel& model) {
    std::vector<const PWModelObject*> objects;
    for (const PWModelTable* table : model.getModelTables()) {
        objects.push_back(table);
        append(objects, *table->getIndexes());
        append(objects, *table->getUniques());
        append(objects, *table->getChecks());
        append(objects, *table->getExcludes());
        append(objects, *table->getTriggers());
    }
    append(objects, model.getModelViews());
    append(objects, model.getModelRelations());
    // Each schema's name, and those of schemas that the registry no longer holds.
    std::set<std::string> schemas = {""};
    for (const PWModelDBSchema* schema : model.getModelDBSchemas()) schemas.insert(schema->nameText());
    for (const PWModelObject* object : objects) schemas.insert(object->getModelDBSchemaName());

    const ModelIndex& index = ModelIndex::of(model);
    for (const PWModelObject* object : objects) {
        const std::string place = object->getModelDBSchemaName();
        const auto named = index.named(object->getObjectType(), object->nameText());
        // Other objects may share the name, so only this one is counted: 0 means that it is
        // missing, 2 that it is filed twice.
        if (std::ranges::count(named, object) != 1 || !byRank(named))
            return testing::AssertionFailure() << described(*object) << " is not filed once by rank in the model";
        for (const std::string& schema : schemas) {
            const auto filed = index.namedIn(object->getObjectType(), object->nameText(), schema);
            // Schemas match without regard to case. An object in "shop" must turn up once under
            // "shop" and "Shop", and not at all under "crm".
            if (std::ranges::count(filed, object) != (pwEqualStringsCI(schema, place) ? 1 : 0) || !byRank(filed)) {
                return testing::AssertionFailure() << described(*object) << " is filed wrongly in \"" << schema << "\"";
            }
            // The reverse direction: an entry left behind by a rename or a move would still be
            // listed here, under a name or schema that its object no longer has.
            for (const PWModelObject* other : filed) {
                if (!pwEqualStringsCI(other->nameText(), object->nameText()) ||
                    !pwEqualStringsCI(other->getModelDBSchemaName(), schema)) {
                    return testing::AssertionFailure()
                           << described(*other) << " is filed under \"" << schema << "\" with " << described(*object);
                }
            }
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace plotweave::test
