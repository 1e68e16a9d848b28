// The rows of the table and view designers: each opens a designer on one of the model's tables or views as a host
// opens its editor, makes the row's edit and a drawn number of other edits of the same designer, and closes it with OK
// or Cancel, so that what a file holds afterwards is what one opening of an editor left.

#include <climits>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/PublicCalls.h"
#include "plotweave/designer/PWDesignModelTable.h"
#include "plotweave/designer/PWDesignModelView.h"
#include "plotweave/model/table/FieldOrder.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"

namespace plotweave::test {

namespace {

/// One opening of a designer on `designed`; `child` is the object that the edit being drawn works on, whose working
/// copy a later argument may be.
template <class Designed>
struct Session {
    Calls& c;
    Designed& designed;
    PWModelObject* child = nullptr;
};

/// The designed object's own children of class `Child`.
template <class Child>
std::vector<Child*> ownChildren(const PWModelTable& table) {
    std::vector<Child*> found;
    const auto addAll = [&](const auto* list) {
        for (auto* each : *list) found.push_back(each);
    };
    if constexpr (std::is_same_v<Child, PWModelField>) addAll(table.getFields());
    if constexpr (std::is_same_v<Child, PWModelIndex>) addAll(table.getIndexes());
    if constexpr (std::is_same_v<Child, PWModelUnique>) addAll(table.getUniques());
    if constexpr (std::is_same_v<Child, PWModelCheck>) addAll(table.getChecks());
    if constexpr (std::is_same_v<Child, PWModelExclude>) addAll(table.getExcludes());
    if constexpr (std::is_same_v<Child, PWModelRule>) addAll(table.getRules());
    if constexpr (std::is_same_v<Child, PWModelTrigger>) addAll(table.getTriggers());
    if constexpr (std::is_same_v<Child, PWModelRelation>) table.getModelRelations(found);
    if constexpr (std::is_same_v<Child, PWModelPrimaryKey>) found.push_back(table.getModelPrimaryKey());
    return found;
}

template <class Child>
std::vector<Child*> ownChildren(const PWModelView& view) {
    static_assert(std::is_same_v<Child, PWModelRule>, "a view designer edits rules only");
    std::vector<Child*> found;
    for (PWModelRule* rule : *view.getRules()) found.push_back(rule);
    return found;
}

template <class Child>
constexpr bool kChild = std::is_base_of_v<PWModelObject, Child> && !std::is_same_v<Child, PWModelTable> &&
                        !std::is_same_v<Child, PWModelView>;

/// An argument of a designer's edit: as any call's, but for the children that it works on.
template <class T, class = void>
struct DesignArgument : Argument<T> {
    template <class Designed>
    explicit DesignArgument(Session<Designed>& s) : Argument<T>(s.c) {}
};

/// Mostly one of the designed object's own children, now and then one of another's or none, which the designer
/// refuses; the names drawn after it are its siblings'.
template <class Child>
struct DesignArgument<Child*, std::enable_if_t<kChild<Child> && !std::is_const_v<Child>>> {
    template <class Designed>
    explicit DesignArgument(Session<Designed>& s) {
        if (s.c.draw.below(6) == 0) {
            s.c.draw.note("(not its own)");
            value = s.c.template some<Child>();
        } else {
            value = s.c.draw.pick(ownChildren<Child>(s.designed));
        }
        s.child = value;
        if (value) s.c.callOn(*value);
    }
    Child* get() const { return value; }
    Child* value = nullptr;
};

/// A column that a host's editor offers for `table`'s key or index, or now and then one of another table's.
PWModelField* columnFor(Calls& c, const PWModelTable* table) {
    if (!table || c.draw.below(5) == 0) {
        c.draw.note("(a column of any table)");
        return c.some<PWModelField>();
    }
    return c.draw.pick(*table->getFields());
}

/// Adds a column to the working copy of a child of `table`, as the host's editor does.
template <class Child>
void addColumn(Calls& c, const PWModelTable& table, Child& copy) {
    if constexpr (std::is_same_v<Child, PWModelIndex>) {
        copy.addModelIndexField(columnFor(c, &table), c.draw.kind<PWModelFieldOrder>(3));
    } else if constexpr (std::is_same_v<Child, PWModelUnique>) {
        copy.addModelUniqueField(columnFor(c, &table), c.draw.kind<PWModelFieldOrder>(3), "");
    } else if constexpr (std::is_same_v<Child, PWModelTrigger>) {
        copy.addModelTriggerField(columnFor(c, &table));
    } else if constexpr (std::is_same_v<Child, PWModelExclude>) {
        copy.addModelExcludeElement(columnFor(c, &table), c.draw.flag() ? "=" : "&&");
    } else if constexpr (std::is_same_v<Child, PWModelRelation>) {
        // A pair of columns, one of each end.
        copy.addSourceField(columnFor(c, copy.getSourceTable()));
        copy.addTargetField(columnFor(c, copy.getTargetTable()));
    } else {
        static_cast<void>(c);
        static_cast<void>(table);
        static_cast<void>(copy);
    }
}

/// The working copy that a host's editor fills: a copy of the child edited, with drawn values and now and then a
/// column more, or of another child of its class, or none.
template <class Child>
struct DesignArgument<const Child*, std::enable_if_t<kChild<Child>>> {
    template <class Designed>
    explicit DesignArgument(Session<Designed>& s) {
        Calls& c = s.c;
        const Child* from = nullptr;
        switch (c.draw.below(5)) {
            case 0: c.draw.note("(no copy)"); return;
            case 1:
                c.draw.note("(a copy of another)");
                from = c.template some<Child>();
                break;
            default: from = dynamic_cast<const Child*>(s.child);
        }
        if (!from) return;
        copied.reset(from->copy());
        if (c.draw.flag()) {
            c.draw.note("(as it is)");
            return;
        }
        if constexpr (requires(Child & copy) { copy.setAttributes(copy.attributes()); }) {
            using Attributes = std::remove_cvref_t<decltype(copied->attributes())>;
            if constexpr (kFieldByField<Attributes>) copied->setAttributes(Argument<Attributes>(c).get());
        }
        if constexpr (std::is_same_v<Child, PWModelIndex>) copied->setFillFactor(c.draw.number(101));
        if constexpr (std::is_same_v<Child, PWModelPrimaryKey>) copied->setFillFactor(c.draw.number(101));
        if constexpr (std::is_same_v<Child, PWModelRelation>) {
            copied->setSourceTableCardinality(c.draw.kind<PWCardinality>(6));
            copied->setTargetTableCardinality(c.draw.kind<PWCardinality>(6));
        }
        if constexpr (std::is_same_v<Designed, PWModelTable>) {
            if (c.draw.flag()) {
                c.draw.note("(a column more)");
                addColumn(c, s.designed, *copied);
            }
        }
    }
    const Child* get() const { return copied.get(); }
    std::unique_ptr<Child> copied;
};

/// Where an edit puts what it made. The names drawn after it are those of the children of its kind.
template <class Child>
struct DesignArgument<Child**, std::enable_if_t<kChild<Child>>> : Argument<Child**> {
    template <class Designed>
    explicit DesignArgument(Session<Designed>& s) : Argument<Child**>(s.c) {
        s.c.peers.clear();
        if constexpr (std::is_same_v<Child, PWModelRelation>) {
            for (Child* each : s.c.template all<Child>()) s.c.peers.emplace_back(textOrEmpty(each->getName()));
        } else {
            for (Child* each : ownChildren<Child>(s.designed)) s.c.peers.emplace_back(textOrEmpty(each->getName()));
        }
    }
};

/// An edit of a designer: a call of one of its members on the open designer, with drawn arguments.
template <class Designer, class Designed>
using Edit = std::function<void(Session<Designed>&, Designer&)>;

template <class Designer, class Designed>
struct Edits {
    std::vector<std::pair<std::string, Edit<Designer, Designed>>> rows;

    template <class Result, class... Parameters>
    void add(std::string key, Result (Designer::*member)(Parameters...)) {
        rows.emplace_back(std::move(key), [member](Session<Designed>& s, Designer& designer) {
            s.child = nullptr;
            std::tuple<DesignArgument<Parameters>...> arguments{DesignArgument<Parameters>(s)...};
            std::apply([&](auto&... argument) { static_cast<void>((designer.*member)(argument.get()...)); }, arguments);
        });
    }
    void add(std::string key, Edit<Designer, Designed> edit) { rows.emplace_back(std::move(key), std::move(edit)); }
};

#define PW_EDIT(Class, name, ...) add(#Class "::" #name "(" #__VA_ARGS__ ")", Of<__VA_ARGS__>::in(&Class::name))

/// A type for a column's working copy, one that takes a sign and one that does not among them.
const char* columnType(Calls& c) {
    return c.draw.logged(c.draw.pick<const char*>({nullptr, "", "varchar", "INT", "int4", "decimal", "text", "bogus"}));
}

/// The working copy of a column, which may also be one that a table holds; a host lends it to `setField`.
struct EditedColumn {
    EditedColumn(Session<PWModelTable>& s, PWModelField* column) {
        Calls& c = s.c;
        switch (c.draw.below(6)) {
            case 0: c.draw.note("(no copy)"); return;
            case 1:
                c.draw.note("(a held column)");
                value = c.some<PWModelField>();
                return;
            case 2: {
                c.draw.note("(a copy of another)");
                PWModelField* other = c.some<PWModelField>();
                if (other) copied.reset(other->copy());
                break;
            }
            default:
                if (column) copied.reset(column->copy());
        }
        if (!copied) return;
        value = copied.get();
        if (c.draw.flag()) copied->setType(columnType(c));
        if (c.draw.flag()) copied->setNotNull(c.draw.logged(c.draw.flag()));
        if (c.draw.flag()) copied->setDefaultType(c.draw.kind<PWDefaultType>(4));
        if (c.draw.flag()) copied->setUnsigned(c.draw.logged(c.draw.flag()));
        if (c.draw.flag()) copied->setLength(c.draw.number(300));
    }
    PWModelField* value = nullptr;
    std::unique_ptr<PWModelField> copied;
};

Edits<PWDesignModelTable, PWModelTable> tableEdits() {
    using D = PWDesignModelTable;
    Edits<D, PWModelTable> edits;
    edits.PW_EDIT(PWDesignModelTable, addField, PWModelField**, const char*);
    edits.add("PWDesignModelTable::setField(PWModelField*, PWModelField*)", [](Session<PWModelTable>& s, D& designer) {
        DesignArgument<PWModelField*> column(s);
        EditedColumn edited(s, column.get());
        static_cast<void>(designer.setField(column.get(), edited.value));
    });
    edits.PW_EDIT(PWDesignModelTable, setFieldPrimaryKey, PWModelField*);
    edits.PW_EDIT(PWDesignModelTable, renameField, PWModelField*, const char*);
    edits.PW_EDIT(PWDesignModelTable, deleteField, PWModelField*);
    edits.PW_EDIT(PWDesignModelTable, moveField, PWModelField*, int);
    edits.add("PWDesignModelTable::moveFieldByDistance(PWModelField*, int)", [](Session<PWModelTable>& s, D& designer) {
        DesignArgument<PWModelField*> column(s);
        // Up or down, and now and then far beyond either end.
        const int distance = s.c.draw.outOfRange() ? s.c.draw.logged(s.c.draw.flag() ? INT_MIN : INT_MAX)
                                                   : s.c.draw.logged(s.c.draw.below(9) - 4);
        static_cast<void>(designer.moveFieldByDistance(column.get(), distance));
    });
    edits.add("PWDesignModelTable::guessFieldType(PWModelField*)", [](Session<PWModelTable>& s, D& designer) {
        // A host guesses for a column that it has just added, or renamed, with no type yet.
        DesignArgument<PWModelField*> column(s);
        if (column.get() && s.c.draw.flag()) {
            s.c.draw.note("(without a type)");
            const std::unique_ptr<PWModelField> untyped(column.get()->copy());
            untyped->setType("");
            static_cast<void>(designer.setField(column.get(), untyped.get()));
        }
        static_cast<void>(designer.guessFieldType(column.get()));
    });
    edits.PW_EDIT(PWDesignModelTable, setPrimaryKey, PWModelPrimaryKey*, const PWModelPrimaryKey*);
    edits.add("PWDesignModelTable::addRelation(PWModelRelation**, const char*, const char*, const char*)",
              [](Session<PWModelTable>& s, D& designer) {
                  Calls& c = s.c;
                  DesignArgument<PWModelRelation**> out(s);
                  const std::string name = c.name();
                  // The target by its name and schema, as a host's list of tables names it, or by a name drawn.
                  std::string target;
                  std::string schema;
                  if (PWModelTable* table = c.draw.below(4) ? c.some<PWModelTable>() : nullptr) {
                      target = c.draw.logged(textOrEmpty(table->getName()));
                      schema = c.draw.flag() ? c.draw.logged(table->getModelDBSchemaName()) : c.draw.logged("");
                  } else {
                      target = c.name();
                      schema = c.draw.logged(c.draw.pick<std::string>({"", "other"}));
                  }
                  static_cast<void>(designer.addRelation(out.get(), name.c_str(), target.c_str(), schema.c_str()));
              });
    edits.PW_EDIT(PWDesignModelTable, setRelation, PWModelRelation*, const PWModelRelation*);
    edits.PW_EDIT(PWDesignModelTable, renameRelation, PWModelRelation*, const char*);
    edits.PW_EDIT(PWDesignModelTable, deleteRelation, PWModelRelation*);
    edits.PW_EDIT(PWDesignModelTable, addIndex, PWModelIndex**, const char*);
    edits.PW_EDIT(PWDesignModelTable, setIndex, PWModelIndex*, const PWModelIndex*);
    edits.PW_EDIT(PWDesignModelTable, renameIndex, PWModelIndex*, const char*);
    edits.PW_EDIT(PWDesignModelTable, deleteIndex, PWModelIndex*);
    edits.PW_EDIT(PWDesignModelTable, addUnique, PWModelUnique**, const char*);
    edits.PW_EDIT(PWDesignModelTable, setUnique, PWModelUnique*, const PWModelUnique*);
    edits.PW_EDIT(PWDesignModelTable, renameUnique, PWModelUnique*, const char*);
    edits.PW_EDIT(PWDesignModelTable, deleteUnique, PWModelUnique*);
    edits.PW_EDIT(PWDesignModelTable, addCheck, PWModelCheck**, const char*);
    edits.PW_EDIT(PWDesignModelTable, setCheck, PWModelCheck*, const PWModelCheck*);
    edits.PW_EDIT(PWDesignModelTable, renameCheck, PWModelCheck*, const char*);
    edits.PW_EDIT(PWDesignModelTable, deleteCheck, PWModelCheck*);
    edits.PW_EDIT(PWDesignModelTable, addExclude, PWModelExclude**, const char*);
    edits.PW_EDIT(PWDesignModelTable, setExclude, PWModelExclude*, const PWModelExclude*);
    edits.PW_EDIT(PWDesignModelTable, renameExclude, PWModelExclude*, const char*);
    edits.PW_EDIT(PWDesignModelTable, deleteExclude, PWModelExclude*);
    edits.PW_EDIT(PWDesignModelTable, addRule, PWModelRule**, const char*);
    edits.PW_EDIT(PWDesignModelTable, setRule, PWModelRule*, const PWModelRule*);
    edits.PW_EDIT(PWDesignModelTable, renameRule, PWModelRule*, const char*);
    edits.PW_EDIT(PWDesignModelTable, deleteRule, PWModelRule*);
    edits.PW_EDIT(PWDesignModelTable, addTrigger, PWModelTrigger**, const char*);
    edits.PW_EDIT(PWDesignModelTable, setTrigger, PWModelTrigger*, const PWModelTrigger*);
    edits.PW_EDIT(PWDesignModelTable, renameTrigger, PWModelTrigger*, const char*);
    edits.PW_EDIT(PWDesignModelTable, deleteTrigger, PWModelTrigger*);
    edits.add("PWDesignModelTable::changeComment(const char*)", [](Session<PWModelTable>& s, D& designer) {
        static_cast<void>(designer.changeComment(s.c.draw.text()));
    });
    edits.add("PWDesignModelTable::setSchemaName(const char*)", [](Session<PWModelTable>& s, D& designer) {
        // One of the model's schemas, in either letter case, or one that it does not hold.
        std::vector<std::string> schemas = {"", "other"};
        for (PWModelDBSchema* schema : s.c.model.getModelDBSchemas())
            schemas.emplace_back(textOrEmpty(schema->getName()));
        std::string schema = s.c.draw.pick(schemas);
        if (s.c.draw.flag()) {
            for (char& letter : schema) letter = toAsciiUpper(letter);
        }
        static_cast<void>(designer.setSchemaName(s.c.draw.logged(schema).c_str()));
    });
    edits.PW_EDIT(PWDesignModelTable, setPrimaryKeyName, const char*);
    edits.add("PWDesignModelTable::setTableType(const char*)",
              [](Session<PWModelTable>& s, D& designer) { static_cast<void>(designer.setTableType(s.c.draw.text())); });
    edits.add("PWDesignModelTable::setCharset(const char*)",
              [](Session<PWModelTable>& s, D& designer) { static_cast<void>(designer.setCharset(s.c.draw.text())); });
    edits.add("PWDesignModelTable::setCollation(const char*)",
              [](Session<PWModelTable>& s, D& designer) { static_cast<void>(designer.setCollation(s.c.draw.text())); });
    edits.PW_EDIT(PWDesignModelTable, setAutoIncValue, long long);
    edits.PW_EDIT(PWDesignModelTable, setIdentitySeed, long long);
    edits.PW_EDIT(PWDesignModelTable, setIdentityInc, long long);
    edits.PW_EDIT(PWDesignModelTable, setTableOption, bool, PWModelObjectProperty);
    edits.PW_EDIT(PWDesignModelTable, setTableOption, long long, PWModelObjectProperty);
    edits.PW_EDIT(PWDesignModelTable, setTableOption, const char*, PWModelObjectProperty);
    edits.PW_EDIT(PWDesignModelTable, setTableOption, std::string, PWModelObjectProperty);
    edits.PW_EDIT(PWDesignModelTable, addTableOption, std::string, PWModelObjectProperty);
    edits.PW_EDIT(PWDesignModelTable, clearTableOption, PWModelObjectProperty);
    return edits;
}

/// A SELECT text for a view: one that reads one of the model's tables or views, by its name as it is or in the other
/// letter case, with or without its schema, or a text that does not parse.
std::string selectText(Calls& c) {
    std::vector<PWModelObject*> read;
    for (PWModelTable* table : c.model.getModelTables()) read.push_back(table);
    for (PWModelView* view : c.model.getModelViews()) read.push_back(view);
    PWModelObject* object = c.draw.below(5) ? c.draw.pick(read) : nullptr;
    if (!object) return c.draw.logged(c.draw.pick<std::string>({"", "SELECT", "SELECT 1", c.name()}));
    std::string name = textOrEmpty(object->getName());
    if (c.draw.flag()) {
        for (char& letter : name) letter = toAsciiUpper(letter);
    }
    const std::string schema = object->getModelDBSchemaName();
    const std::string from = (!schema.empty() && c.draw.flag() ? "\"" + schema + "\"." : "") + "\"" + name + "\"";
    return c.draw.logged(c.draw.pick<std::string>({"SELECT * FROM " + from, "SELECT id, a FROM " + from,
                                                   "SELECT t.id FROM " + from + " t JOIN " + from + " u ON 1 = 1"}));
}

Edits<PWDesignModelView, PWModelView> viewEdits() {
    using D = PWDesignModelView;
    Edits<D, PWModelView> edits;
    edits.add("PWDesignModelView::setSelectSQL(std::string)",
              [](Session<PWModelView>& s, D& designer) { designer.setSelectSQL(selectText(s.c)); });
    edits.add("PWDesignModelView::setComment(std::string)", [](Session<PWModelView>& s, D& designer) {
        const char* text = s.c.draw.text();
        static_cast<void>(designer.setComment(text ? text : ""));
    });
    edits.PW_EDIT(PWDesignModelView, addRule, PWModelRule**, const char*);
    edits.PW_EDIT(PWDesignModelView, setRule, PWModelRule*, const PWModelRule*);
    edits.PW_EDIT(PWDesignModelView, renameRule, PWModelRule*, const char*);
    edits.PW_EDIT(PWDesignModelView, deleteRule, PWModelRule*);
    edits.PW_EDIT(PWDesignModelView, setViewOwner, std::string);
    edits.PW_EDIT(PWDesignModelView, setAlgorithm, std::string);
    edits.PW_EDIT(PWDesignModelView, setSecurity, std::string);
    edits.PW_EDIT(PWDesignModelView, setCheckOption, std::string);
    edits.PW_EDIT(PWDesignModelView, setSchemaBound, bool);
    edits.PW_EDIT(PWDesignModelView, setEncrypted, bool);
    edits.PW_EDIT(PWDesignModelView, setForceOnCreate, bool);
    edits.PW_EDIT(PWDesignModelView, setViewMetadata, bool);
    edits.PW_EDIT(PWDesignModelView, setRestrictQuery, bool);
    edits.PW_EDIT(PWDesignModelView, setDefiner, std::string);
    edits.PW_EDIT(PWDesignModelView, setWithCheckOption, bool);
    edits.PW_EDIT(PWDesignModelView, setConstraintName, std::string);
    edits.PW_EDIT(PWDesignModelView, setCheckOptionORA, bool);
    edits.PW_EDIT(PWDesignModelView, setReadOnly, bool);
    return edits;
}

#undef PW_EDIT

/// How a host closes the designer: through the free function, which frees it, or through the designer's own OK or
/// Cancel, after which it frees the designer itself. The view's OK may hand its step to the caller's list, which the
/// caller then records.
enum class Closing { Drawn, Free, Ok, Cancel, AskingWhatChanged };

void close(Calls& c, PWDesignModelTable* designer, Closing closing) {
    if (closing == Closing::Drawn) closing = static_cast<Closing>(1 + c.draw.below(4));
    switch (closing) {
        case Closing::Free: static_cast<void>(cmdDesignModelTable(designer, c.draw.logged(c.draw.flag()))); return;
        case Closing::Ok:
            c.draw.note("(OK)");
            static_cast<void>(designer->okDesignModelTable());
            break;
        case Closing::Cancel:
            c.draw.note("(Cancel)");
            static_cast<void>(designer->cancelDesignModelTable());
            break;
        default: {
            // OK only when something has changed, as a host greys its button out.
            const bool changed = !designer->getCmds()->empty();
            c.draw.note(changed ? "(changed: OK)" : "(unchanged: Cancel)");
            static_cast<void>(cmdDesignModelTable(designer, changed));
            return;
        }
    }
    delete designer;
}

void close(Calls& c, PWDesignModelView* designer, Closing closing) {
    if (closing == Closing::Drawn) closing = static_cast<Closing>(1 + c.draw.below(4));
    const auto ok = [&](auto apply) {
        if (c.draw.flag()) return static_cast<void>(apply(nullptr));
        // A list of the caller's, which it records as a step of its own.
        c.draw.note("(into the caller's steps)");
        CMDList* steps = c.model.startImport();
        static_cast<void>(apply(steps));
        c.model.endImport(c.model.getDatabaseType(), steps, nullptr);
    };
    switch (closing) {
        case Closing::Free: {
            if (c.draw.logged(c.draw.flag())) {
                ok([&](CMDList* steps) { return cmdDesignModelView(designer, true, steps); });
            } else {
                static_cast<void>(cmdDesignModelView(designer, false));
            }
            return;
        }
        case Closing::Ok:
            c.draw.note("(OK)");
            ok([&](CMDList* steps) { return designer->cmdDesignModelView(steps); });
            break;
        case Closing::Cancel:
            c.draw.note("(Cancel)");
            static_cast<void>(designer->cancelDesignModelView());
            break;
        default: {
            const bool changed = !designer->getCmds()->empty();
            c.draw.note(changed ? "(changed: OK)" : "(unchanged: Cancel)");
            if (changed) {
                ok([&](CMDList* steps) { return cmdDesignModelView(designer, true, steps); });
            } else {
                static_cast<void>(cmdDesignModelView(designer, false));
            }
            return;
        }
    }
    delete designer;
}

/// Opens a designer on one of the model's objects of class `Designed`, now and then on none or one that the model does
/// not hold, which opens none; makes `first` and a drawn number of drawn edits; and closes it.
template <class Designer, class Designed, class Open>
Call session(std::string key, Open open, const Edits<Designer, Designed>& edits, int first, Closing closing) {
    return {std::move(key),
            [open, &edits, first, closing](Calls& c) {
                Designed* designed = c.some<Designed>();
                std::unique_ptr<Designed> stray;
                if (!designed && c.draw.flag()) {
                    c.draw.note("(one that the model does not hold)");
                    stray = std::make_unique<Designed>(&c.model, c.name());
                    designed = stray.get();
                }
                Designer* designer = open(designed);
                if (!designer) return c.draw.note("(no designer)");
                c.draw.note("(open on \"" + designed->nameText() + "\")");
                Session<Designed> s{c, *designed};
                const auto edit = [&](int at) {
                    const auto& [name, make] = edits.rows[static_cast<std::size_t>(at)];
                    c.draw.finish();
                    c.draw.note("  " + name);
                    make(s, *designer);
                };
                if (first >= 0) edit(first);
                for (int i = c.draw.below(7); i > 0; --i) edit(c.draw.below(static_cast<int>(edits.rows.size())));
                c.draw.finish();
                close(c, designer, closing);
            },
            // Those that hand a name, which the sequences draw more often.
            first >= 0 && (edits.rows[static_cast<std::size_t>(first)].first.find("const char*") != std::string::npos ||
                           edits.rows[static_cast<std::size_t>(first)].first.find("std::string") != std::string::npos)};
}

}  // namespace

std::vector<Call> designerCalls() {
    static const Edits<PWDesignModelTable, PWModelTable> table = tableEdits();
    static const Edits<PWDesignModelView, PWModelView> view = viewEdits();
    const auto openTable = [](PWModelTable* designed) { return createDesignModelTable(designed); };
    const auto openView = [](PWModelView* designed) { return createDesignModelView(designed); };
    std::vector<Call> calls;
    for (int i = 0; i < static_cast<int>(table.rows.size()); ++i)
        calls.push_back(session(table.rows[static_cast<std::size_t>(i)].first, openTable, table, i, Closing::Drawn));
    for (int i = 0; i < static_cast<int>(view.rows.size()); ++i)
        calls.push_back(session(view.rows[static_cast<std::size_t>(i)].first, openView, view, i, Closing::Drawn));
    calls.push_back(session("PWDesignModelTable::okDesignModelTable()", openTable, table, -1, Closing::Ok));
    calls.push_back(session("PWDesignModelTable::cancelDesignModelTable()", openTable, table, -1, Closing::Cancel));
    calls.push_back(session("cmdDesignModelTable(PWDesignModelTable*, bool)", openTable, table, -1, Closing::Free));
    calls.push_back(session("PWDesignModelView::cmdDesignModelView(CMDList*)", openView, view, -1, Closing::Ok));
    calls.push_back(session("PWDesignModelView::cancelDesignModelView()", openView, view, -1, Closing::Cancel));
    calls.push_back(
        session("cmdDesignModelView(PWDesignModelView*, bool, CMDList*)", openView, view, -1, Closing::Free));
    return calls;
}

}  // namespace plotweave::test
