#include "plotweave/model/view/SelectRewriter.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/ModelIndex.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"

namespace plotweave {
namespace {

bool isColumn(const PWParsedObject& reference) {
    return reference.getObjectType() == PWParsedObjectTypeField;
}

/// A bare name as the database has folded it, and as the analysis has too, means exactly what it reads as. One that
/// differs in letter case alone is still taken for `name` while nothing else answers to it, since a design's names
/// need not be written in the folded case.
bool readsAs(const std::string& folded, const std::string& name, bool rivalled) {
    return folded == name || (!rivalled && pwEqualStringsCI(folded, name));
}

/// The names of the columns of a table, or of a view's own.
std::vector<std::string> columnNamesOf(const PWModelObject& owner) {
    std::vector<std::string> names;
    if (owner.getObjectType() == PWModelObjectTypeTable) {
        for (const PWModelField* field : *static_cast<const PWModelTable&>(owner).getFields()) {
            if (field) names.push_back(field->nameText());
        }
    } else if (owner.getObjectType() == PWModelObjectTypeView) {
        for (const PWParsedObject* column : *static_cast<const PWModelView&>(owner).getParsedFields()) {
            names.push_back(column->getAlias().empty() ? column->getFieldName() : column->getAlias());
        }
    }
    return names;
}

}  // namespace

std::string applyEdits(std::string text, std::vector<TextEdit> edits) {
    std::ranges::sort(edits, [](const TextEdit& a, const TextEdit& b) {
        return std::tie(a.offset, a.length) > std::tie(b.offset, b.length);
    });
    long untouched = std::ssize(text);
    for (const TextEdit& edit : edits) {
        if (edit.offset < 0 || edit.length < 0 || edit.length > untouched - edit.offset) continue;
        text.replace(edit.offset, edit.length, edit.text);
        untouched = edit.offset;
    }
    return text;
}

std::string spellName(const PWModelView& view, const std::string& name, bool quoted) {
    return quoted ? view.formatIdent(name) : view.formatIdentSmart(name);
}

bool SelectRewriter::renameField(const PWModelObject& table, const std::string& oldName, const std::string& newName) {
    const Sought owner = sought(table, {table.nameText(), table.getModelDBSchemaName()});
    const Uses uses = usesOf(owner);
    const bool rivalled = foldsBareNames() && hasRivalColumn(table, oldName, newName);
    const auto renameIn = [&](const PWParsedObject& column) {
        const Part& field = column.fieldPart();
        const bool matches = givesColumn(field, oldName, rivalled) && belongsTo(column, owner, uses);
        if (matches) replace(field, newName);
        return matches;
    };

    bool namesOutput = false;
    for (const PWParsedObject* column : *m_view.getParsedFields()) {
        // An aggregate does not hand the name of its argument on to the view's column.
        if (renameIn(*column) && column->getAlias().empty() && column->getWholeExpression().empty()) namesOutput = true;
    }
    for (const PWParsedObject* column : *m_view.getParsedOthers()) renameIn(*column);
    return namesOutput;
}

void SelectRewriter::renameTable(const PWModelObject& object, const FormerName& formerName,
                                 const std::string& newName) {
    const Sought former = sought(object, formerName);
    const Uses uses = usesOf(former);
    for (const PWParsedObject* item : uses.items) replace(item->tablePart(), newName);

    // While every use has an alias, a qualifier that looks like the table's name means something else.
    if (!uses.unaliased) return;
    for (const PWParsedObject* column : *m_view.getOrderedParsedObjects()) {
        if (isColumn(*column) && spells(column->tablePart(), former) && admitsSchema(*column, former.schemaName)) {
            replace(column->tablePart(), newName);
        }
    }
}

void SelectRewriter::moveTable(const PWModelObject& object, const FormerName& formerName,
                               const std::string& newSchemaName) {
    const Sought former = sought(object, formerName);
    for (const PWParsedObject* reference : *m_view.getOrderedParsedObjects()) {
        const Part& schema = reference->schemaPart();
        if (isColumn(*reference) && !schema.present()) continue;
        if (!spells(reference->tablePart(), former)) continue;
        if (!m_view.isTableSchemaMatchParsedObject(reference, former.schemaName)) continue;

        if (newSchemaName.empty()) {
            // In a view that has a schema, a bare name would mean a table of that schema.
            if (schema.present() && !m_view.getModelDBSchema()) dropQualifiers(*reference);
        } else if (schema.present()) {
            replace(schema, newSchemaName);
        } else {
            qualify(*reference, newSchemaName);
        }
    }
}

void SelectRewriter::qualifyTables(const std::string& schemaName) {
    for (const PWParsedObject* item : *m_view.getParsedTables()) {
        if (!item->schemaPart().present() && mayLieInSchema(item->tablePart(), schemaName)) qualify(*item, schemaName);
    }
}

std::string SelectRewriter::result() const {
    return applyEdits(m_view.getSelectSQL(), m_edits);
}

SelectRewriter::Sought SelectRewriter::sought(const PWModelObject& object, const FormerName& former) const {
    if (!foldsBareNames()) return {former};
    const ModelIndex& index = ModelIndex::of(*m_view.getModel());
    const auto other = [&](const PWModelObject* namesake) { return namesake != &object; };
    return {former, std::ranges::any_of(index.named(PWModelObjectTypeTable, former.name), other) ||
                        std::ranges::any_of(index.named(PWModelObjectTypeView, former.name), other)};
}

/// The renamed column itself may be called as it was in another letter case, and is no rival then.
bool SelectRewriter::hasRivalColumn(const PWModelObject& owner, const std::string& oldName,
                                    const std::string& newName) const {
    return std::ranges::any_of(columnNamesOf(owner), [&](const std::string& name) {
        return name != newName && pwEqualStringsCI(name, oldName);
    });
}

bool SelectRewriter::foldsBareNames() const {
    const DatabaseType type = m_view.getDatabaseType();
    return type == DatabaseTypePostgreSQL || type == DatabaseTypeOracle;
}

bool SelectRewriter::givesColumn(const Part& part, const std::string& name, bool rivalled) const {
    if (foldsBareNames() && !part.quoted()) return readsAs(part.text, name, rivalled);
    return m_view.compareFieldName(name, part.text, part.quoted());
}

/// An alias is no object of the model, and where bare names are folded the analysis has folded both sides.
bool SelectRewriter::givesAlias(const Part& part, const std::string& alias) const {
    return foldsBareNames() ? part.text == alias : m_view.compareSchemaTableName(alias, part.text, part.quoted());
}

SelectRewriter::Uses SelectRewriter::usesOf(const Sought& table) const {
    Uses uses;
    for (const PWParsedObject* item : *m_view.getParsedTables()) {
        if (!spells(item->tablePart(), table) || !m_view.isTableSchemaMatchParsedObject(item, table.schemaName))
            continue;
        uses.items.push_back(item);
        if (item->getAlias().empty()) {
            uses.unaliased = true;
        } else {
            uses.aliases.push_back(item->getAlias());
        }
    }
    return uses;
}

bool SelectRewriter::spells(const Part& part, const Sought& table) const {
    if (table.exactCase) return table.name == part.text;
    if (foldsBareNames() && !part.quoted()) return readsAs(part.text, table.name, table.rivalled);
    return m_view.compareSchemaTableName(table.name, part.text, part.quoted());
}

/// Unlike a FROM item, a column without a schema does not thereby lie in the view's.
bool SelectRewriter::admitsSchema(const PWParsedObject& column, const std::string& schemaName) const {
    return !column.schemaPart().present() || m_view.isTableSchemaMatchParsedObject(&column, schemaName);
}

/// An unqualified column counts wherever the view reads the table: the text does not say whose it is.
bool SelectRewriter::belongsTo(const PWParsedObject& column, const Sought& table, const Uses& uses) const {
    if (uses.items.empty()) return false;
    const Part& qualifier = column.tablePart();
    if (!qualifier.present()) return true;
    if (!admitsSchema(column, table.schemaName)) return false;
    if (uses.unaliased && spells(qualifier, table)) return true;
    return std::ranges::any_of(uses.aliases, [&](const std::string& alias) { return givesAlias(qualifier, alias); });
}

/// Oracle's DUAL looks like a table, but a schema before it breaks the view, unless the schema really has one.
bool SelectRewriter::mayLieInSchema(const Part& table, const std::string& schemaName) const {
    if (m_view.getDatabaseType() != DatabaseTypeOracle || !pwEqualStringsCI(table.text, "DUAL")) return table.present();
    const PWModel& model = *m_view.getModel();
    return model.modelTableWithNameAndSchema(table.text.c_str(), schemaName.c_str()) ||
           model.modelViewWithNameAndSchema(table.text.c_str(), schemaName.c_str());
}

void SelectRewriter::replace(const Part& part, const std::string& name) {
    edit(part.start, part.length, spellName(m_view, name, part.quoted()));
}

void SelectRewriter::qualify(const PWParsedObject& item, const std::string& schemaName) {
    // "db..t" is a table of another database.
    if (!item.getParent0().empty() || !item.getParent1().empty()) return;
    edit(item.tablePart().start, 0, m_view.formatIdentSmart(schemaName) + ".");
}

void SelectRewriter::dropQualifiers(const PWParsedObject& reference) {
    const int start = reference.qualifiersStart();
    edit(start, reference.tablePart().start - start, "");
}

void SelectRewriter::edit(int start, int length, std::string text) {
    if (start >= 0) m_edits.push_back({long{m_view.analysis().selectOffset()} + start, length, std::move(text)});
}

}  // namespace plotweave
