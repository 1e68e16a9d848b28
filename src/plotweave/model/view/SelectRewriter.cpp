#include "plotweave/model/view/SelectRewriter.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/view/PWModelView.h"

namespace plotweave {
namespace {

bool isColumn(const PWParsedObject& reference) {
    return reference.getObjectType() == PWParsedObjectTypeField;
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
    const FormerName owner{table.nameText(), table.getModelDBSchemaName()};
    const Uses uses = usesOf(owner);
    const auto renameIn = [&](const PWParsedObject& column) {
        const Part& field = column.fieldPart();
        const bool matches =
            m_view.compareFieldName(oldName, field.text, field.quoted()) && belongsTo(column, owner, uses);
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

void SelectRewriter::renameTable(const FormerName& former, const std::string& newName) {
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

void SelectRewriter::moveTable(const FormerName& former, const std::string& newSchemaName) {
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

SelectRewriter::Uses SelectRewriter::usesOf(const FormerName& table) const {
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

bool SelectRewriter::spells(const Part& part, const FormerName& table) const {
    return table.exactCase ? table.name == part.text
                           : m_view.compareSchemaTableName(table.name, part.text, part.quoted());
}

/// Unlike a FROM item, a column without a schema does not thereby lie in the view's.
bool SelectRewriter::admitsSchema(const PWParsedObject& column, const std::string& schemaName) const {
    return !column.schemaPart().present() || m_view.isTableSchemaMatchParsedObject(&column, schemaName);
}

/// An unqualified column always counts: the text does not say whose it is.
bool SelectRewriter::belongsTo(const PWParsedObject& column, const FormerName& table, const Uses& uses) const {
    const Part& qualifier = column.tablePart();
    if (!qualifier.present()) return true;
    if (!admitsSchema(column, table.schemaName)) return false;
    if (uses.unaliased && spells(qualifier, table)) return true;
    return std::ranges::any_of(uses.aliases, [&](const std::string& alias) {
        return m_view.compareSchemaTableName(alias, qualifier.text, qualifier.quoted());
    });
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
