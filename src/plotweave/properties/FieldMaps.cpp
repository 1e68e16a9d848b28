/*
 * Finds the group of column types that a column, or a pair of columns, belongs to, and hands out
 * the properties of that group. The builder for a database fills a map through addDataTypes, which
 * files the position of each new group under its type names; a lookup then goes from a type name
 * to positions and from there to a group. PWModelField::getRelatedProperties is the way in for a
 * single column: it picks the map by the model's database and passes on the version and edition.
 */
#include "plotweave/properties/FieldMaps.h"

#include <algorithm>
#include <iterator>

#include "plotweave/model/PWModel.h"
#include "plotweave/properties/FieldBuilding.h"

using namespace plotweave;

using namespace plotweave::column_properties;

void PWModelObjectPropertiesRelatedMapsField::setupModelObjectPropertiesRelatedMaps() {
    // The builders are told apart by position, so their order here must stay as it is.
    const Builders<PWModelObjectPropertiesRelatedMapsField> builders{
        pwSetupModelObjectPropertiesRelatedMapsField_MYSQL,     pwSetupModelObjectPropertiesRelatedMapsField_PostgreSQL,
        pwSetupModelObjectPropertiesRelatedMapsField_Oracle,    pwSetupModelObjectPropertiesRelatedMapsField_SQLite,
        pwSetupModelObjectPropertiesRelatedMapsField_SQLServer, pwSetupModelObjectPropertiesRelatedMapsField_MariaDB,
    };
    builders.run(this, databaseType());
}

PWModelObjectPropertiesRelatedMapsField* pwGetModelObjectPropertiesRelatedMapsField(DatabaseType type) {
    return sharedMap<PWModelObjectPropertiesRelatedMapsField>(type);
}

void PWModelObjectPropertiesRelatedMapsField::getRelatedProperties(Properties& out, ConditionParam param) const {
    appendProperties(out, getIndexOfEquivalentTypes(param), param);
}

void PWModelObjectPropertiesRelatedMapsField::getIndexesOfType(std::vector<int>& out, const std::string& name) const {
    if (name.empty()) return;
    // The map itself ignores case, so this test is what keeps a name such as "INT" from being
    // found. Entries that `out` held before the call are sorted in with the new ones.
    if (name == pwToLower(name)) std::ranges::copy(groupsOf(name), std::back_inserter(out));
    std::ranges::sort(out);
}

int PWModelObjectPropertiesRelatedMapsField::getIndexOfEquivalentTypes(ConditionParam param) const {
    const auto [a, b] = Columns(param);
    if (!a) return kNoGroup;
    const bool sameName = !b || pwEqualStringsCI(a->getType(), b->getType());
    const std::span<const int> groups = groupsOf(textOrEmpty(a->getType()));
    const std::span<const int> otherGroups = sameName ? groups : groupsOf(textOrEmpty(b->getType()));

    int firstPlain = kNoGroup;
    for (const int group : groups) {
        // The search needs ascending lists. With {0, 3} for one name and {3, 5} for the other,
        // group 0 is passed over and group 3 is tried.
        if (!std::ranges::binary_search(otherGroups, group)) continue;
        const auto equivalent = groupAt(group).getPropertiesCondition()->getConditionalEquivalentFunctionPtr();
        // This returns at once, even if a plain group was met earlier. For a single column or two
        // equal names the function is not asked, and its group is passed over.
        if (equivalent && !sameName && equivalent(param)) return group;
        if (!equivalent && firstPlain == kNoGroup) firstPlain = group;
    }
    return firstPlain;
}

bool PWModelObjectPropertiesRelatedMapsField::isDataTypeEquivalent(ConditionParam param) const {
    const auto [a, b] = Columns(param);
    // Equal names are enough, even if no group lists them.
    return a && b && (pwEqualStringsCI(a->getType(), b->getType()) || getIndexOfEquivalentTypes(param) != kNoGroup);
}

void PWModelObjectPropertiesRelatedMapsField::getEquivalentTypes(std::vector<std::string>& out,
                                                                 ConditionParam param) const {
    const int group = getIndexOfEquivalentTypes(param);
    // Without a group, `out` keeps its content. The cast holds because addDataTypes creates the
    // groups as PWModelObjectPropertiesMapField.
    if (group != kNoGroup)
        out = *static_cast<const PWModelObjectPropertiesMapField&>(groupAt(group)).getEquivalentTypes();
}

void PWModelObjectPropertiesRelatedMapsField::addDataTypes(const std::string* names, int count) {
    // The size must be read before the group is appended: only then is it the position that the
    // new group gets. As it grows with each group, the lists stay ascending.
    for (int i = 0; i < count; ++i) m_groupsByName[names[i]].push_back(getSize());
    appendGroup<PWModelObjectPropertiesMapField>().addDataTypes(names, count);
}

void PWModelObjectPropertiesRelatedMapsField::addDataTypesAndProperties(const std::string* names, int count,
                                                                        const Property* properties, int propertyCount) {
    addDataTypes(names, count);
    // This acts on the last group, so it must directly follow the call that appends it.
    setLastItemRelatedProperties(properties, propertyCount);
}

std::span<const int> PWModelObjectPropertiesRelatedMapsField::groupsOf(std::string_view name) const {
    const auto found = m_groupsByName.find(name);
    // The span returned below points into the stored list, so it must not be kept across a call of
    // addDataTypes.
    if (name.empty() || found == m_groupsByName.end()) return {};
    return found->second;
}

std::size_t PWModelObjectPropertiesRelatedMapsField::IgnoringCase::operator()(std::string_view name) const {
    std::size_t hash = 0;
    // Names that differ only in case must hash alike, or the lookup would miss them: "ab" and "AB"
    // both give 97 * 31 + 98 = 3105. The cast keeps characters above 127 from turning negative.
    for (const char c : name) hash = hash * 31 + static_cast<unsigned char>(toAsciiLower(c));
    return hash;
}

bool PWModelObjectPropertiesRelatedMapsField::IgnoringCase::operator()(std::string_view a, std::string_view b) const {
    return pwEqualStringsCI(a, b);
}

void pwSetupModelObjectPropertiesRelatedMapsField_SQLite(PWModelObjectPropertiesRelatedMapsField* map) {
    const Properties plain = {kLength, kDecimal, kNotNull, kDefault, kCollation};
    // Among the four types, auto-increment belongs to "integer" alone.
    install(map, {kDefaultType, kLength, kDecimal, kNotNull, kDefault, kCollation, kAutoInc},
            {
                {{"integer"}, {kLength, kDecimal, kNotNull, kDefault, kCollation, kAutoInc}},
                {{"text"}, plain},
                {{"real"}, plain},
                {{"blob"}, plain},
            });
}

void PWModelField::getRelatedProperties(Properties& out) const {
    const PWModel* model = getModel();
    // A column outside a model has no known database, so nothing is added.
    if (!model) return;
    if (const auto* map = pwGetModelObjectPropertiesRelatedMapsField(model->getDatabaseType())) {
        // The parameter's pointers are not const, but a lookup changes nothing.
        map->getRelatedProperties(
            out, {model->getDatabaseVersion(), model->getServerEdition(), const_cast<PWModelField*>(this)});
    }
}
