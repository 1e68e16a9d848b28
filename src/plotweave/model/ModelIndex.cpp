#include "plotweave/model/ModelIndex.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "plotweave/base/PWStrings.h"
#include "plotweave/base/Ranges.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"

namespace plotweave {
namespace {

constexpr PWModelObjectType kIndexedChildren[] = {PWModelObjectTypeIndex, PWModelObjectTypeUnique,
                                                  PWModelObjectTypeCheck, PWModelObjectTypeExclude,
                                                  PWModelObjectTypeTrigger};

bool isIndexed(PWModelObjectType kind) {
    return kind == PWModelObjectTypeTable || kind == PWModelObjectTypeView || kind == PWModelObjectTypeRelation ||
           kind == PWModelObjectTypeDBSchema || contains(kIndexedChildren, kind);
}

/// In the order of `kIndexedChildren`, straight from the table's lists, which filing does not change.
template <class Visit>
void forEachIndexedChild(PWModelObject& object, Visit visit) {
    if (object.getObjectType() != PWModelObjectTypeTable) return;
    const auto& table = static_cast<const PWModelTable&>(object);
    const auto visitAll = [&visit](const auto* children) {
        for (PWModelObject* child : *children) visit(*child);
    };
    visitAll(table.getIndexes());
    visitAll(table.getUniques());
    visitAll(table.getChecks());
    visitAll(table.getExcludes());
    visitAll(table.getTriggers());
}

std::string nameKey(PWModelObjectType kind, std::string_view name) {
    std::string key(name.size() + 1, static_cast<char>(kind));
    std::transform(name.begin(), name.end(), key.begin(), toAsciiLower);
    return key;
}

std::set<std::string> readingKeys(const PWModelView& view) {
    std::set<std::string> keys;
    for (const PWParsedObject* item : *view.getParsedTables()) keys.insert(pwToLower(item->getTableName()));
    return keys;
}

template <class Object>
auto placeOf(const std::vector<Object*>& bucket, const Object& object) {
    return std::lower_bound(bucket.begin(), bucket.end(), ModelIndex::rankOf(object),
                            [](const Object* entry, std::uint32_t rank) { return ModelIndex::rankOf(*entry) < rank; });
}

template <class Buckets, class Object>
void file(Buckets& buckets, typename Buckets::key_type key, Object& object) {
    auto& bucket = buckets[std::move(key)];
    bucket.insert(placeOf(bucket, object), &object);
}

template <class Buckets, class Object>
void unfile(Buckets& buckets, const typename Buckets::key_type& key, Object& object) {
    const auto entry = buckets.find(key);
    entry->second.erase(placeOf(entry->second, object));
    if (entry->second.empty()) buckets.erase(entry);
}

template <class Buckets>
const typename Buckets::mapped_type& lookUp(const Buckets& buckets, const typename Buckets::key_type& key) {
    static const typename Buckets::mapped_type none;
    const auto entry = buckets.find(key);
    return entry == buckets.end() ? none : entry->second;
}

}  // namespace

ModelIndex& ModelIndex::of(const PWModel& model) {
    return *model.m_index;
}

bool ModelIndex::holds(const PWModelObject& object) {
    return object.m_indexRank != 0;
}

std::uint32_t ModelIndex::rankOf(const PWModelObject& object) {
    return object.m_indexRank;
}

PWModelTable* ModelIndex::tableOf(const PWModelObject& object) {
    PWModelObject* table = object.getObjectType() == PWModelObjectTypeRelation
                               ? static_cast<const PWModelRelation&>(object).getSourceTable()
                               : object.m_container;
    return table && holds(*table) && table->getObjectType() == PWModelObjectTypeTable
               ? static_cast<PWModelTable*>(table)
               : nullptr;
}

void ModelIndex::add(PWModelObject& object) {
    if (holds(object) || !isIndexed(object.getObjectType())) return;
    object.m_indexRank = ++m_lastRank;
    addName(object);
    if (object.getObjectType() == PWModelObjectTypeRelation) addEnds(static_cast<PWModelRelation&>(object));
    if (object.getObjectType() == PWModelObjectTypeView) addReadings(static_cast<PWModelView&>(object));
    forEachIndexedChild(object, [this](PWModelObject& child) { add(child); });
}

void ModelIndex::remove(PWModelObject& object) {
    if (!holds(object)) return;
    forEachIndexedChild(object, [this](PWModelObject& child) { remove(child); });
    if (object.getObjectType() == PWModelObjectTypeRelation) removeEnds(static_cast<PWModelRelation&>(object));
    if (object.getObjectType() == PWModelObjectTypeView) removeReadings(static_cast<PWModelView&>(object));
    removeName(object);
    object.m_indexRank = 0;
}

void ModelIndex::addName(PWModelObject& object) {
    file(m_byName, nameKey(object.getObjectType(), object.nameText()), object);
}

void ModelIndex::removeName(PWModelObject& object) {
    unfile(m_byName, nameKey(object.getObjectType(), object.nameText()), object);
    if (!object.nameText().empty()) forgetNumbering();
}

void ModelIndex::updateEnds(PWModelRelation& relation) {
    if (!holds(relation)) return;
    if (m_ends.at(&relation).source != relation.getSourceTable()) forgetNumbering();
    removeEnds(relation);
    addEnds(relation);
}

void ModelIndex::addReadings(PWModelView& view) {
    if (!holds(view)) return;
    for (const std::string& key : readingKeys(view)) file(m_byReading, key, view);
}

void ModelIndex::removeReadings(PWModelView& view) {
    if (!holds(view)) return;
    for (const std::string& key : readingKeys(view)) unfile(m_byReading, key, view);
}

void ModelIndex::addEnds(PWModelRelation& relation) {
    const Ends ends = m_ends[&relation] = {relation.getSourceTable(), relation.getTargetTable()};
    file(m_bySource, ends.source, relation);
    file(m_byTarget, ends.target, relation);
}

void ModelIndex::removeEnds(PWModelRelation& relation) {
    const Ends ends = m_ends.extract(&relation).mapped();
    unfile(m_bySource, ends.source, relation);
    unfile(m_byTarget, ends.target, relation);
}

const std::vector<PWModelObject*>& ModelIndex::named(PWModelObjectType kind, std::string_view name) const {
    return lookUp(m_byName, nameKey(kind, name));
}

const std::vector<PWModelRelation*>& ModelIndex::relationsFrom(const PWModelTable* table) const {
    return lookUp(m_bySource, table);
}

const std::vector<PWModelRelation*>& ModelIndex::relationsTo(const PWModelTable* table) const {
    return lookUp(m_byTarget, table);
}

const std::vector<PWModelView*>& ModelIndex::viewsNaming(const std::string& name) const {
    return lookUp(m_byReading, pwToLower(name));
}

}  // namespace plotweave
