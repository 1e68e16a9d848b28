#include "plotweave/model/NameRules.h"

#include <algorithm>
#include <span>
#include <utility>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/Children.h"
#include "plotweave/model/ModelIndex.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"

namespace plotweave {
namespace {

constexpr unsigned bit(DatabaseType type) {
    return 1U << type;
}
constexpr unsigned kGeneric = bit(DatabaseTypeGeneric);
constexpr unsigned kMySQL = bit(DatabaseTypeMySQL) | bit(DatabaseTypeMariaDB);
constexpr unsigned kPostgreSQL = bit(DatabaseTypePostgreSQL);
constexpr unsigned kOracle = bit(DatabaseTypeOracle);
constexpr unsigned kSQLite = bit(DatabaseTypeSQLite);
constexpr unsigned kSQLServer = bit(DatabaseTypeSQLServer);
constexpr unsigned kEvery = ~0U;

enum Scope {
    Schemas,         ///< Of the model.
    TablesAndViews,  ///< Of the schema.
    OfOwner,         ///< The children of the table, or for rules also of the view, that the request names.
    OfSchema,        ///< The children of every table of the schema. These probes come last.
};

/// One place where some databases look for a name.
struct Probe {
    unsigned databases;
    Scope scope;
    PWModelObjectType kind = PWModelObjectTypeTable;
};

constexpr Probe kSchemaProbes[] = {
    {kEvery, Schemas},
};
constexpr Probe kTableProbes[] = {
    {kEvery, TablesAndViews},
    {kSQLServer, OfSchema, PWModelObjectTypeCheck},
    {kPostgreSQL, OfSchema, PWModelObjectTypeExclude},
    {kSQLServer, OfSchema, PWModelObjectTypeRelation},
    {kPostgreSQL | kSQLite, OfSchema, PWModelObjectTypeIndex},
    {kSQLServer, OfSchema, PWModelObjectTypeTrigger},
    {kPostgreSQL | kSQLServer, OfSchema, PWModelObjectTypeUnique},
};
constexpr Probe kRelationProbes[] = {
    {kPostgreSQL | kSQLite, OfOwner, PWModelObjectTypeRelation},
    {kPostgreSQL, OfOwner, PWModelObjectTypeCheck},
    {kSQLServer, TablesAndViews},
    {kGeneric | kMySQL | kOracle | kSQLServer, OfSchema, PWModelObjectTypeRelation},
    {kOracle | kSQLServer, OfSchema, PWModelObjectTypeCheck},
    {kSQLServer, OfSchema, PWModelObjectTypeTrigger},
    {kOracle | kSQLServer, OfSchema, PWModelObjectTypeUnique},
};
constexpr Probe kCheckProbes[] = {
    {kPostgreSQL | kSQLite, OfOwner, PWModelObjectTypeCheck},
    {kPostgreSQL, OfOwner, PWModelObjectTypeRelation},
    {kSQLServer, TablesAndViews},
    {kOracle | kSQLServer, OfSchema, PWModelObjectTypeCheck},
    {kOracle | kSQLServer, OfSchema, PWModelObjectTypeRelation},
    {kSQLServer, OfSchema, PWModelObjectTypeTrigger},
    {kOracle | kSQLServer, OfSchema, PWModelObjectTypeUnique},
};
constexpr Probe kExcludeProbes[] = {
    {kPostgreSQL, TablesAndViews},
    {kPostgreSQL, OfSchema, PWModelObjectTypeExclude},
    {kPostgreSQL, OfSchema, PWModelObjectTypeIndex},
    {kPostgreSQL, OfSchema, PWModelObjectTypeUnique},
};
constexpr Probe kIndexProbes[] = {
    {kMySQL | kSQLServer, OfOwner, PWModelObjectTypeIndex},
    {kSQLServer, OfOwner, PWModelObjectTypeUnique},
    {kPostgreSQL | kSQLite, TablesAndViews},
    {kPostgreSQL | kOracle | kSQLite, OfSchema, PWModelObjectTypeIndex},
    {kPostgreSQL, OfSchema, PWModelObjectTypeExclude},
    {kPostgreSQL, OfSchema, PWModelObjectTypeUnique},
};
constexpr Probe kRuleProbes[] = {
    {kPostgreSQL, OfOwner, PWModelObjectTypeRule},
};
constexpr Probe kTriggerProbes[] = {
    {kPostgreSQL, OfOwner, PWModelObjectTypeTrigger},
    {kSQLServer, TablesAndViews},
    {kMySQL | kOracle | kSQLite | kSQLServer, OfSchema, PWModelObjectTypeTrigger},
    {kSQLServer, OfSchema, PWModelObjectTypeCheck},
    {kSQLServer, OfSchema, PWModelObjectTypeRelation},
    {kSQLServer, OfSchema, PWModelObjectTypeUnique},
};
constexpr Probe kUniqueProbes[] = {
    {kSQLite, OfOwner, PWModelObjectTypeUnique},
    {kPostgreSQL | kSQLServer, TablesAndViews},
    {kSQLServer, OfOwner, PWModelObjectTypeIndex},
    {kPostgreSQL | kOracle | kSQLServer, OfSchema, PWModelObjectTypeUnique},
    {kOracle | kSQLServer, OfSchema, PWModelObjectTypeCheck},
    {kPostgreSQL, OfSchema, PWModelObjectTypeExclude},
    {kOracle | kSQLServer, OfSchema, PWModelObjectTypeRelation},
    {kPostgreSQL | kOracle, OfSchema, PWModelObjectTypeIndex},
    {kSQLServer, OfSchema, PWModelObjectTypeTrigger},
};
constexpr Probe kFieldProbes[] = {
    {kEvery, OfOwner, PWModelObjectTypeField},
};

std::span<const Probe> probesFor(PWModelObjectType kind) {
    switch (kind) {
        case PWModelObjectTypeDBSchema: return kSchemaProbes;
        case PWModelObjectTypeTable:
        case PWModelObjectTypeView: return kTableProbes;
        case PWModelObjectTypeRelation: return kRelationProbes;
        case PWModelObjectTypeCheck: return kCheckProbes;
        case PWModelObjectTypeExclude: return kExcludeProbes;
        case PWModelObjectTypeIndex: return kIndexProbes;
        case PWModelObjectTypeRule: return kRuleProbes;
        case PWModelObjectTypeTrigger: return kTriggerProbes;
        case PWModelObjectTypeUnique: return kUniqueProbes;
        case PWModelObjectTypeField: return kFieldProbes;
        default: return {};
    }
}

bool applies(const Probe& probe, DatabaseType type) {
    return isKnownDatabaseType(type) ? (probe.databases & bit(type)) != 0 : probe.databases == kEvery;
}

bool isInTheWay(const PWModelObject& object, const NameRequest& request) {
    if (&object == request.asker || !object.hasName(request.name.c_str())) return false;
    // Where the database compares the names of the two kinds under different rules, as Oracle does a foreign key's in
    // either letter case and a check's exactly, they are one name only where both rules say so: either way round.
    if (object.getIsCaseSensitive() || !isCaseSensitiveName(object.getModel(), request.kind)) return true;
    return pwEqualStringsCS(TextView(request.name.c_str()), TextView(object.getName()));
}

PWModelObject* findChild(PWModelObject& owner, PWModelObjectType kind, const NameRequest& request) {
    for (PWModelObject* child : childrenOf(owner, kind)) {
        if (isInTheWay(*child, request)) return child;
    }
    return nullptr;
}

PWModelObject* findTableOrView(const PWModel& model, const std::string& name, const std::string& schema,
                               const NameRequest& request) {
    for (const auto kind : {PWModelObjectTypeTable, PWModelObjectTypeView}) {
        if (auto* found = findInSchema(model, kind, name.c_str(), schema.c_str(), request.asker)) return found;
    }
    return nullptr;
}

PWModelObject* findOwnersChild(const PWModel& model, PWModelObjectType kind, const NameRequest& request) {
    const std::string& schema = request.ownerSchema ? *request.ownerSchema : request.schema;
    PWModelObject* owner = findTableOrView(model, request.table, schema, request);
    return owner ? findChild(*owner, kind, request) : nullptr;
}

PWModelObject* findSchema(const PWModel& model, const NameRequest& request) {
    for (PWModelObject* schema : ModelIndex::of(model).named(PWModelObjectTypeDBSchema, request.name)) {
        if (isInTheWay(*schema, request)) return schema;
    }
    return nullptr;
}

/// For every scope but `OfSchema`, whose probes compete with each other.
PWModelObject* findByProbe(const PWModel& model, const Probe& probe, const NameRequest& request) {
    if (probe.scope == Schemas) return findSchema(model, request);
    if (probe.scope == OfOwner) return findOwnersChild(model, probe.kind, request);
    return findTableOrView(model, request.name, request.schema, request);
}

/// The schema of its own that an index or a trigger names, empty for one that has its table's, and for other kinds.
const std::string& ownSchemaOf(const PWModelObject& child) {
    static const std::string none;
    switch (child.getObjectType()) {
        case PWModelObjectTypeIndex: return static_cast<const PWModelIndex&>(child).attributes().schema;
        case PWModelObjectTypeTrigger: return static_cast<const PWModelTrigger&>(child).attributes().schema;
        default: return none;
    }
}

/// Whether a child of `table` has its name in the schema that `request` asks about: that of its table, or for an index
/// or trigger of a schema of its own that one, as its rename and load ask there.
bool namesInSchema(const PWModelObject& child, const PWModelTable& table, const NameRequest& request) {
    if (const std::string& own = ownSchemaOf(child); !own.empty()) {
        return pwEqualStrings(own, request.schema, child.getIsCaseSensitive());
    }
    return isSchemaFoundAs(table.getModelDBSchema(), request.schema.c_str());
}

/// The table that asks for a name in a schema where it does not lie, and so would go there with its children, or that
/// of a child asking so, or null.
PWModelTable* movingTable(const PWModel& model, const NameRequest& request) {
    if (!request.asker) return nullptr;
    const PWModelObject* asker = request.asker;
    // A child that lies in its table's schema asks elsewhere as its table would go there: with its siblings, but for
    // those of a schema of their own, which stay where they are.
    if (asker->getObjectType() != PWModelObjectTypeTable) {
        if (!ownSchemaOf(*asker).empty()) return nullptr;
        asker = ModelIndex::tableOf(*asker);
        if (!asker) return nullptr;
    }
    auto& table = const_cast<PWModelTable&>(static_cast<const PWModelTable&>(*asker));
    if (table.getModel() != &model) return nullptr;
    const PWModelDBSchema* schema = table.getModelDBSchema();
    if (schema ? schema->nameText() == request.schema : request.schema.empty()) return nullptr;
    return isSchemaFoundAs(schema, request.schema.c_str()) ? nullptr : &table;
}

/// The first table of the schema that has a child of `kind` in the way; with `any`, the table of the first such child
/// that the index lists, which ends the search there. The children of `moving` count as the schema's: they are in the
/// way of its new name there as they are where it lies now.
PWModelTable* findTableWithChild(const PWModel& model, PWModelObjectType kind, const NameRequest& request, bool any,
                                 PWModelTable* moving) {
    PWModelTable* first = nullptr;
    const TextView schema(request.schema.c_str());
    for (const PWModelObject* child : ModelIndex::of(model).namedIn(kind, request.name, schema)) {
        PWModelTable* table = ModelIndex::tableOf(*child);
        if (!table || !isInTheWay(*child, request)) continue;
        if (!namesInSchema(*child, *table, request)) continue;
        if (any) return table;
        if (!first || ModelIndex::rankOf(*table) < ModelIndex::rankOf(*first)) first = table;
    }
    if (!moving) return first;
    for (const PWModelObject* child : childrenOf(*moving, kind)) {
        const bool ownSchema = !ownSchemaOf(*child).empty();
        if (!isInTheWay(*child, request) || (ownSchema && !namesInSchema(*child, *moving, request))) continue;
        if (any) return moving;
        if (!first || ModelIndex::rankOf(*moving) < ModelIndex::rankOf(*first)) first = moving;
        break;
    }
    return first;
}

/// `findClash`, or with `any` an object in the way that the probes meet first, which is found without ranking the
/// tables of a schema whose children share the name: whether a name is taken, and of which kinds the tables and views
/// in the way are, since those probes come first.
PWModelObject* findClash(const PWModel& model, const NameRequest& request, bool any) {
    // Among the children of a schema's tables, the earlier table counts before the earlier probe.
    PWModelTable* firstTable = nullptr;
    PWModelObjectType firstKind{};
    // Asked for only once a probe of the schema's children is met: most requests end before.
    PWModelTable* moving = nullptr;
    bool movingAsked = false;
    for (const Probe& probe : probesFor(request.kind)) {
        if (!applies(probe, model.getDatabaseType())) continue;
        if (probe.scope != OfSchema) {
            if (PWModelObject* found = findByProbe(model, probe, request)) return found;
            continue;
        }
        if (!std::exchange(movingAsked, true)) moving = movingTable(model, request);
        if (PWModelTable* table = findTableWithChild(model, probe.kind, request, any, moving)) {
            if (firstTable && ModelIndex::rankOf(*firstTable) <= ModelIndex::rankOf(*table)) continue;
            firstTable = table;
            firstKind = probe.kind;
            if (any) break;
        }
    }
    return firstTable ? findChild(*firstTable, firstKind, request) : nullptr;
}

}  // namespace

NewChildNames::NewChildNames(const PWModel& model, PWModelObjectType kind, std::vector<std::string> held)
    : m_model(model), m_kind(kind), m_held(std::move(held)) {}

std::string NewChildNames::next(const std::string& owner, const std::string& schema) {
    const std::string prefix = m_kind == PWModelObjectTypeRule ? "Rule " : "Trigger ";
    return m_numbers.next(owner + '\0' + schema, prefix, [&](const std::string& name) {
        return succeeded(rules::childName(&m_model, m_kind, name.c_str(), owner, schema, nullptr)) &&
               std::ranges::none_of(m_held, [&](const std::string& held) { return pwEqualStringsCI(held, name); });
    });
}

PWModelObject* findInSchema(const PWModel& model, PWModelObjectType kind, const char* name, const char* schemaName,
                            const PWModelObject* ignored) {
    for (PWModelObject* object : ModelIndex::of(model).namedIn(kind, TextView(name), TextView(schemaName))) {
        if (object != ignored && object->hasName(name) && isSchemaFoundAs(schemaOf(*object), schemaName)) return object;
    }
    return nullptr;
}

PWModelDBSchema* schemaOf(const PWModelObject& object) {
    return object.getObjectType() == PWModelObjectTypeTable
               ? static_cast<const PWModelTable&>(object).getModelDBSchema()
               : static_cast<const PWModelView&>(object).getModelDBSchema();
}

bool isSchemaNamed(const PWModelDBSchema* schema, const char* name) {
    return pwEmptyString(name) ? !schema : schema && schema->hasName(name);
}

bool isSchemaFoundAs(const PWModelDBSchema* schema, const char* name) {
    return pwEmptyString(name) ? !schema || schema->nameText().empty() : schema && schema->hasName(name);
}

PWModelObject* findClash(const PWModel& model, const NameRequest& request) {
    return findClash(model, request, /*any=*/false);
}

PWModelObject* findAnyClash(const PWModel& model, const NameRequest& request) {
    return findClash(model, request, /*any=*/true);
}

bool isNameOfAnother(const PWModelObject& object, const std::string& name) {
    if (!object.getModel() || name.empty()) return false;
    const PWModelTable* table = ModelIndex::tableOf(object);
    const std::string schema = object.getObjectType() == PWModelObjectTypeIndex
                                   ? static_cast<const PWModelIndex&>(object).namespaceName()
                                   : object.getModelDBSchemaName();
    return findAnyClash(*object.getModel(),
                        {object.getObjectType(), name, table ? table->nameText() : "", schema, &object});
}

namespace {

/// The name up to its first zero byte: names are compared up to there, so a number behind one would never make a
/// difference.
std::string wantedName(const NameRequest& request) {
    return request.name.substr(0, request.name.find('\0'));
}

bool isTaken(const PWModel& model, const NameRequest& request, const std::string& name) {
    return findAnyClash(model, {request.kind, name, request.table, request.schema, request.asker,
                                request.ownerSchema}) != nullptr;
}

/// Whether what is in the way of a name depends on the table that the request names.
bool dependsOnOwner(const PWModel& model, PWModelObjectType kind) {
    return std::ranges::any_of(probesFor(kind), [&](const Probe& probe) {
        return probe.scope == OfOwner && applies(probe, model.getDatabaseType());
    });
}

}  // namespace

std::string availableName(const PWModel& model, const NameRequest& request, const std::string& separator) {
    const std::string wanted = wantedName(request);
    std::string name = wanted;
    for (int number = 1; isTaken(model, request, name); ++number) name = wanted + separator + std::to_string(number);
    return name;
}

std::string TakenNumbers::availableName(const PWModel& model, const NameRequest& request,
                                        const std::string& separator) {
    const std::string wanted = wantedName(request);
    if (!isTaken(model, request, wanted)) return wanted;
    // The same numbers are taken wherever the same probes meet the same names.
    std::string key{static_cast<char>(request.kind)};
    for (const std::string* part : {&separator, &request.name, &request.schema}) key.append(*part).push_back('\0');
    if (dependsOnOwner(model, request.kind)) key.append(request.table);
    return m_numbers.next(key, wanted + separator,
                          [&](const std::string& name) { return !isTaken(model, request, name); });
}

}  // namespace plotweave
