/*
 * Turns short text designs into database models and runs the schema comparison on a pair of them.
 * A design is a run of clauses split at semicolons: the first word of a clause picks a Sketcher
 * method and the rest are its arguments. Clauses share the latest table and view, so their order
 * matters, while foreign keys are linked after the whole text is read. Comparison sketches the
 * wanted design as the source and the existing one as the target, then adds what a server would
 * report about the target. Its script() gives back the resulting SQL statements in order.
 */
#include "sync/Sketch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>

#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/table/TableChildren.h"
#include "plotweave/model/view/PWModelView.h"
#include "support/Design.h"

namespace plotweave::test {
namespace {

using Words = std::vector<std::string>;

// Words are put back with single spaces, whatever spacing the design had: {"ck", "a", ">", "0"}
// from 1 gives "a > 0". The result is empty when first is at or past the end.
std::string joined(const Words& words, std::size_t first) {
    std::string text;
    for (std::size_t i = first; i < words.size(); ++i) text += (i == first ? "" : " ") + words[i];
    return text;
}

// Meant for one design each: the links stay in the list after they run, so a second read() would
// run them again.
class Sketcher {
public:
    explicit Sketcher(PWModel& model) : m_model(model), m_type(model.getDatabaseType()) {}

    void read(const std::string& design) {
        using Reader = void (Sketcher::*)(const Words&);
        // An unknown kind makes at() throw std::out_of_range, so a misspelt clause stops the
        // sketch instead of being skipped.
        static const std::map<std::string, Reader> kReaders = {
            {"table", &Sketcher::table},        {"view", &Sketcher::view},       {"key", &Sketcher::key},
            {"index", &Sketcher::index},        {"unique", &Sketcher::unique},   {"check", &Sketcher::check},
            {"exclude", &Sketcher::exclude},    {"rule", &Sketcher::rule},       {"trigger", &Sketcher::trigger},
            {"fk", &Sketcher::foreignKey},      {"comment", &Sketcher::comment}, {"inherits", &Sketcher::inherits},
            {"deselected", &Sketcher::deselect}};
        std::istringstream clauses(design);
        // The split knows no quoting, so SQL text within a clause can't hold a semicolon.
        for (std::string clause; std::getline(clauses, clause, ';');) {
            std::istringstream text(clause);
            std::string kind;
            // A blank clause, as after a trailing semicolon, yields no kind and is passed over.
            // The kind is already consumed here, so words[0] is the first argument.
            if (text >> kind) (this->*kReaders.at(kind))({std::istream_iterator<std::string>(text), {}});
        }
        for (const auto& link : m_links) link();
    }

private:
    // Gives the name first: "hr.emp" becomes {"emp", "hr"}, and plain "emp" becomes {"emp", ""}.
    static std::pair<std::string, std::string> nameAndSchema(const std::string& word) {
        const std::size_t dot = word.find('.');
        if (dot == std::string::npos) return {word, ""};
        return {word.substr(dot + 1), word.substr(0, dot)};
    }

    // A lone dash holds the place of a name, since an empty word can't survive the split at
    // whitespace.
    static std::string nameOf(const std::string& word) { return word == "-" ? "" : word; }

    PWModelField* column(const std::string& name) const { return m_table->modelFieldWithName(name.c_str()); }

    // The marks are tested in order, so ":lob" wins over the others and a word without a mark
    // becomes an integer. For example, "name:text" is VARCHAR2 of length 20 on Oracle and varchar
    // of length 20 elsewhere.
    void setType(PWModelField& field, const std::string& word) const {
        const bool isLong = pwContainStringCS(word, ":long");
        if (pwContainStringCS(word, ":lob")) {
            field.setType(m_type == DatabaseTypeOracle ? "CLOB" : "text");
        } else if (isLong || pwContainStringCS(word, ":text")) {
            field.setType(m_type == DatabaseTypeOracle ? "VARCHAR2" : "varchar");
            field.setLength(isLong ? 80 : 20);
        } else if (pwContainStringCS(word, ":big")) {
            field.setType(m_type == DatabaseTypePostgreSQL ? "int8"
                          : m_type == DatabaseTypeOracle   ? "NUMBER"
                                                           : "bigint");
        } else {
            const bool spelledOut = m_type == DatabaseTypeOracle || m_type == DatabaseTypeSQLite;
            field.setType(m_type == DatabaseTypePostgreSQL ? "int4" : spelledOut ? "INTEGER" : "int");
        }
    }

    // The name ends at the first mark: "qty:big!=0" makes a column qty of the big type, not null,
    // with default "0". A "+" means auto-increment and implies not null. A default can't contain
    // spaces, as the word would end there.
    void addColumn(const std::string& word) const {
        PWModelField* field = nullptr;
        m_table->createModelField(&field, word.substr(0, word.find_first_of(":!+=")).c_str());
        setType(*field, word);
        field->setNotNull(pwContainStringCS(word, "!") || pwContainStringCS(word, "+"));
        field->setAutoInc(pwContainStringCS(word, "+"));
        if (const std::size_t sign = word.find('='); sign != std::string::npos) {
            field->setDefaultType(DefaultValue);
            field->setDefault(word.substr(sign + 1).c_str());
        }
    }

    void table(const Words& words) {
        const auto [name, schema] = nameAndSchema(words[0]);
        // On failure this leaves table() but not read(), which goes on with the next clause.
        ASSERT_EQ(m_model.cmdCreateModelTable(&m_table, name.c_str(), schema.c_str()), PWStatusSuccess) << name;
        m_owner = m_table;
        for (std::size_t i = 1; i < words.size(); ++i) addColumn(words[i]);
    }

    void view(const Words& words) {
        const auto [name, schema] = nameAndSchema(words[0]);
        ASSERT_EQ(m_model.cmdCreateModelView(&m_view, name.c_str(), schema.c_str()), PWStatusSuccess) << name;
        // m_table stays as it was, so a later index or trigger clause still goes to the last
        // table, while comment, rule and deselected go to this view.
        m_owner = m_view;
        m_view->setSelectSQL(joined(words, 1));
    }

    // Several words make one composite key. The columns must already exist in the current table.
    void key(const Words& words) {
        m_table->setModelPrimaryKeyName((m_table->nameText() + "_pkey").c_str());
        for (const std::string& name : words) {
            column(name)->setNotNull(true);
            column(name)->setModelFieldPrimaryKey(true);
        }
    }

    void index(const Words& words) {
        PWModelIndex* index = nullptr;
        m_table->createModelIndex(&index, words[0].c_str());
        for (std::size_t i = 1; i < words.size(); ++i) index->addModelIndexField(column(words[i]));
    }

    // Looks at the leading column alone, because MySQL can't use an index for a foreign key unless
    // the key's column comes first: an index on (a, b) serves a but not b.
    bool hasIndexOn(const std::string& name) const {
        return std::ranges::any_of(*m_table->getIndexes(), [&](const PWModelIndex* index) {
            return index->numberOfModelIndexFields() > 0 &&
                   index->modelIndexFieldAtIndex(0)->getField() == column(name);
        });
    }

    void unique(const Words& words) {
        PWModelUnique* unique = nullptr;
        m_table->createModelUnique(&unique, nameOf(words[0]).c_str());
        unique->setEnabled(true);
        for (std::size_t i = 1; i < words.size(); ++i) {
            unique->addModelUniqueField(column(words[i]), PWModelFieldOrderNone, "");
        }
    }

    void check(const Words& words) {
        PWModelCheck* check = nullptr;
        m_table->createModelCheck(&check, nameOf(words[0]).c_str());
        check->setExpression(joined(words, 1));
    }

    void exclude(const Words& words) {
        PWModelExclude* exclude = nullptr;
        m_table->createModelExclude(&exclude, nameOf(words[0]).c_str());
        exclude->addModelExcludeElement(column(words[1]), "=");
    }

    // Takes a name, an event and optional commands; without the latter the commands are left
    // unset.
    void rule(const Words& words) {
        PWModelRule* rule = nullptr;
        const char* name = words[0].c_str();
        m_owner == m_table ? m_table->createModelRule(&rule, name) : m_view->createModelRule(&rule, name);
        rule->setEventType(words[1]);
        rule->setDoInstead(true);
        if (words.size() > 2) rule->setCommands(joined(words, 2));
    }

    void trigger(const Words& words) {
        PWModelTrigger* trigger = nullptr;
        m_table->createModelTrigger(&trigger, words[0].c_str());
        // SQL Server has no BEFORE triggers.
        trigger->setFiresTiming(m_type == DatabaseTypeSQLServer ? "AFTER" : "BEFORE");
        trigger->setIsUpdate(true);
        trigger->setEnabled(true);
        trigger->addModelTriggerField(column(words[1]));
        // A function built into PostgreSQL, so the design needn't define one.
        trigger->setFunction("suppress_redundant_updates_trigger");
        trigger->setStatement(isMySQLFamily(m_type) ? "SET @seen = NEW." + words[1]
                                                    : "BEGIN SELECT NEW." + words[1] + "; END");
        if (words.size() < 3) return;
        // A third word names a referenced table and makes this a constraint trigger, which
        // PostgreSQL accepts only as AFTER, so the timing set above is replaced.
        trigger->setFiresTiming("AFTER");
        trigger->setIsConstraint(true);
        trigger->setRefTable(words[2]);
    }

    // Takes key name, column, parent table, parent column and the delete action: "fk - dept_id
    // hr.dept id SET NULL". On MySQL an unnamed key in emp gets the index emp_dept_id_ix. An index
    // clause must precede this one to be noticed by hasIndexOn().
    void foreignKey(const Words& words) {
        const std::string key = nameOf(words[0]);
        // Else MySQL adds an index of its own, which outlives the key.
        if (isMySQLFamily(m_type) && !hasIndexOn(words[1]))
            index({(key.empty() ? m_table->nameText() + "_" + words[1] : key) + "_ix", words[1]});
        // Words, key and table are captured by value: the words are a temporary of read(), and
        // m_table will have moved on by the time the link runs.
        m_links.emplace_back([this, words, key, table = m_table] {
            const auto [name, schema] = nameAndSchema(words[2]);
            PWModelTable* parent = m_model.modelTableWithNameAndSchema(name.c_str(), schema.c_str());
            PWModelRelation* relation = nullptr;
            m_model.cmdCreateModelRelation(&relation, key.c_str(), nullptr, table, parent, false);
            relation->addSourceField(table->modelFieldWithName(words[1].c_str()));
            relation->addTargetField(parent->modelFieldWithName(words[3].c_str()));
            relation->setOnDelete(joined(words, 4));
        });
    }

    void comment(const Words& words) { m_owner->changeComment(joined(words, 0).c_str()); }
    void inherits(const Words& words) { m_table->addInheritFrom(words[0]); }
    void deselect(const Words& /*words*/) { m_owner->setSyncSelected(false); }

    PWModel& m_model;
    DatabaseType m_type;
    PWModelTable* m_table = nullptr;
    PWModelView* m_view = nullptr;
    // The latest table or view, null until the first such clause.
    PWModelObject* m_owner = nullptr;
    std::vector<std::function<void()>> m_links;  ///< A foreign key may name a table that comes later.
};

// Gives a target table the owner, character set, collation and default names that a design doesn't
// state. MySQL values go both into the model and into the sync object, under schema and table
// name.
void spellOutDefaults(PWSyncModel& sync, PWModelTable& table, const ServerFacts& server) {
    if (table.getDatabaseType() == DatabaseTypePostgreSQL) table.setOwner(server.user);
    const bool isMySQL = isMySQLFamily(table.getDatabaseType());
    const std::string schema = sync.getSchemaName(&table);
    if (isMySQL) {
        table.setCharset(server.charset.c_str());
        table.setCollation(server.collation.c_str());
        sync.addTableCharsetValue(schema, table.nameText(), server.charset);
        sync.addTableCollationValue(schema, table.nameText(), server.collation);
    }
    for (PWModelField* column : *table.getFields()) {
        // As the server reports them for each column of characters.
        const bool ofCharacters = column->getLength() > 0 || pwEqualStringsCI(column->getType(), "text");
        if (isMySQL && ofCharacters) {
            column->setCharset(server.charset.c_str());
            column->setCollation(server.collation.c_str());
        }
        if (column->getDefaultType() == DefaultNone) continue;
        // SQL Server stores a default as a named constraint; a default on qty in emp is entered as
        // df_emp_qty.
        sync.addFieldDefaultNameValue(schema, table.nameText(), column->nameText(),
                                      "df_" + table.nameText() + "_" + column->nameText());
    }
}

// Version 0 keeps the version that makeModel() chose.
std::unique_ptr<PWModel> modelAt(DatabaseType type, int version) {
    auto model = makeModel(type);
    if (version != 0) model->setDatabaseVersion(version);
    return model;
}

}  // namespace

void setOptions(PWSyncModel& sync, const SyncOptions& o) {
    // The options are matched by position, so this order must follow the parameters of
    // setCompareOptions().
    sync.setCompareOptions(o.tables, o.views, o.identCaseSensitive, o.primaryKey, o.foreignKey, o.unique, o.index,
                           o.check, o.exclude, o.rule, o.trigger, o.charset, o.autoIncValue, o.definer, o.viewRule,
                           o.toBeCreated, o.toBeAltered, o.toBeDropped, o.existInSourceOnly);
}

void sketch(PWModel& model, const std::string& design) {
    Sketcher(model).read(design);
}

Comparison::Comparison(DatabaseType type, const std::string& existing, const std::string& wanted,
                       const ServerFacts& server)
    : source(modelAt(type, server.version)),
      sync(source.get(), type, source->getDatabaseVersion(), ServerEditionOrdinary, server.schema) {
    // The source is what the target should become, so the wanted design goes here although it is
    // the later parameter.
    sketch(*source, wanted);
    target().createModelDBSchema(nullptr, server.schema);
    sketch(target(), existing);
    // Has to follow the sketch, since it walks the tables and columns created there.
    for (PWModelTable* table : target().getModelTables()) spellOutDefaults(sync, *table, server);
    for (PWModelView* view : target().getModelViews()) {
        if (type == DatabaseTypePostgreSQL) view->setViewOwner(server.user);
    }
    sync.addSchemaCharsetValue(server.schema, server.charset);
    sync.addSchemaCollationValue(server.schema, server.collation);
    sync.addServerUserValue(server.user);
    // Entered whatever the database type: pg_default is PostgreSQL's standard tablespace, USERS a
    // customary one on Oracle.
    sync.addCatalogTablespaceValue("", "pg_default");
    sync.addSchemaTablespaceValue(server.schema, "USERS");
    sync.addCatalogCollationValue(server.collation);
}

std::vector<std::string> Comparison::script() {
    // EXPECT rather than ASSERT, which can't be used in a function returning a value; after a
    // failure the statements gathered so far are still returned. Options must be set before this
    // call to have an effect on it.
    EXPECT_EQ(sync.compare(), PWStatusSuccess);
    std::vector<std::string> texts;
    for (const PWSQLQuery& statement : sync.getSyncSQLs()) texts.push_back(statement.sql);
    return texts;
}

}  // namespace plotweave::test
