#pragma once

#include <string>
#include <vector>

#include "plotweave/model/view/FormerName.h"
#include "plotweave/model/view/PWParsedObject.h"

class PWModelObject;
class PWModelView;

namespace plotweave {

struct TextEdit {
    long offset;
    long length;
    std::string text;
};

/// Applies the edits from the back to the front, so that none moves another. An insertion ends up before a replacement
/// at the same offset. An edit that leaves the text, or overlaps one already applied, is passed over.
std::string applyEdits(std::string text, std::vector<TextEdit> edits);

/// Works out what the SELECT of a view must become after objects have changed their names. It touches nothing but
/// the names, and must not outlive the view's present analysis.
class SelectRewriter {
public:
    explicit SelectRewriter(const PWModelView& view) : m_view(view) {}

    /// Renames a column of `table`, which may be a view. Returns whether one of the view's own columns is named after
    /// it.
    bool renameField(const PWModelObject& table, const std::string& oldName, const std::string& newName);
    /// These two change the name, or the schema, of the references to `object` as it was, `former`. They may be
    /// combined.
    void renameTable(const PWModelObject& object, const FormerName& former, const std::string& newName);
    void moveTable(const PWModelObject& object, const FormerName& former, const std::string& newSchemaName);
    /// Puts `schemaName` before each FROM item that has no schema.
    void qualifyTables(const std::string& schemaName);

    std::string result() const;

private:
    using Part = PWParsedObject::Part;

    /// A table or view by a name that the text may give it.
    struct Sought : FormerName {
        /// Whether another table or view has that name in another letter case.
        bool rivalled = false;
    };

    /// The FROM items that mean one table.
    struct Uses {
        std::vector<const PWParsedObject*> items;
        std::vector<std::string> aliases;
        bool unaliased = false;
    };

    Sought sought(const PWModelObject& object, const FormerName& former) const;
    bool hasRivalColumn(const PWModelObject& owner, const std::string& oldName, const std::string& newName) const;
    bool foldsBareNames() const;
    bool givesColumn(const Part& part, const std::string& name, bool rivalled) const;
    bool givesAlias(const Part& part, const std::string& alias) const;
    Uses usesOf(const Sought& table) const;
    bool spells(const Part& part, const Sought& table) const;
    bool admitsSchema(const PWParsedObject& column, const std::string& schemaName) const;
    bool belongsTo(const PWParsedObject& column, const Sought& table, const Uses& uses) const;
    bool mayLieInSchema(const Part& table, const std::string& schemaName) const;

    void replace(const Part& part, const std::string& name);
    void qualify(const PWParsedObject& item, const std::string& schemaName);
    void dropQualifiers(const PWParsedObject& reference);
    void edit(int start, int length, std::string text);

    const PWModelView& m_view;
    std::vector<TextEdit> m_edits;
};

/// A new name as it is to stand in the view's SELECT: quoted if the old one was, and else as the host sees fit.
std::string spellName(const PWModelView& view, const std::string& name, bool quoted);

}  // namespace plotweave
