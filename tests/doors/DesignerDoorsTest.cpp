// The edits of the table and view designers, each handed what is not the designed object's own.

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "doors/Doors.h"
#include "plotweave/base/plotweave.pb.h"
#include "plotweave/designer/PWDesignModelTable.h"
#include "plotweave/designer/PWDesignModelView.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"

namespace plotweave::test {
namespace {

/// Opens a designer on `table`, makes one edit, and closes it with OK, which records whatever the edit recorded.
template <class Edit>
PWStatus designTable(PWModelTable* table, Edit edit) {
    // The table must be one that the model accepts: a refused opening gives null, which the next
    // line would dereference.
    PWDesignModelTable* designer = createDesignModelTable(table);
    // The status is kept before closing, as the designer is not to be used afterwards. Closing
    // with OK even after a refusal lets anything that the refused edit recorded reach the history,
    // where it can be noticed.
    const PWStatus status = edit(*designer);
    cmdDesignModelTable(designer, /*ok=*/true);
    return status;
}

/// What opening a designer answers: the refusal that it recorded, or success once the designer is closed again.
PWStatus opening(Doors& d, PWDesignModelTable* designer) {
    // The reason is read from this model, not from the stranger's, since a stranger may be null or
    // belong to another model.
    if (!designer) return d.own->getLastStatus();
    // Closed with Cancel, so an opening that succeeds leaves no step.
    return cmdDesignModelTable(designer, /*ok=*/false);
}
PWStatus opening(Doors& d, PWDesignModelView* designer) {
    if (!designer) return d.own->getLastStatus();
    return cmdDesignModelView(designer, /*ok=*/false);
}

/// The same with a view designer, closed with Cancel: its OK always records a step.
template <class Edit>
PWStatus designView(PWModelView* view, Edit edit) {
    // As with tables, the view must be one that can be opened, because the result is dereferenced
    // unchecked.
    PWDesignModelView* designer = createDesignModelView(view);
    const PWStatus status = edit(*designer);
    // Asked before closing, as the commands go with the designer. Cancel drops them, so the
    // history could not show that a refused edit had recorded something. Such an edit is reported
    // as a success instead, which a door that expects a refusal then fails on.
    const bool recorded = !designer->getCmds()->empty();
    cmdDesignModelView(designer, /*ok=*/false);
    return recorded ? PWStatusSuccess : status;
}

/// A working copy of this model's object, as a dialog hands it in beside the object to change.
template <class Object>
std::unique_ptr<Object> copyOf(const Object* object) {
    // `copy()` hands over a new object that the caller must free. In the doors below it lives
    // until the door returns, so past the closing of the designer.
    return std::unique_ptr<Object>(object->copy());
}

/// The stranger's rule of a view: that of another model's view, or of one taken out; a never-added view has none, so
/// a table's rule stands in.
PWModelRule* viewRuleOf(const Objects& s) {
    // The view is tested first, then its rules, since `front()` of an empty list is undefined. A
    // null view therefore also ends at `s.rule`.
    return s.view && !s.view->getRules()->empty() ? s.view->getRules()->front() : s.rule;
}

PWModelRule* ownViewRule(Doors& d) {
    // Relies on this model's view having at least one rule.
    return d.mine.view->getRules()->front();
}

/// Null is no column to guess for, which is no fault.
const std::vector<Stranger> kGuessedColumns = {Stranger::Foreign, Stranger::TakenOut, Stranger::NeverAdded};
// Stands where other doors pass true. In the one door that uses it, the stranger is not an
// argument of the call but the view on which the designer itself was made.
constexpr bool kItself = false;

// The table designer, on the table that holds this model's object of the kind. Each set-all is handed a stranger as
// the object to change, with a working copy of the model's own, and as the working copy, for the model's own object.

const std::vector<Door> kTableDesignerDoors = {
    {"createDesignModelTable(PWModelTable*)", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return opening(d, createDesignModelTable(s.table)); }, true, kNotHeld},
    {"PWDesignModelTable::setField(PWModelField*, PWModelField*)",
     PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         // A copy of this model's own column, so the column to change is the one thing wrong with
         // the call and the refusal can be put down to it. The text at the end of the entry names
         // the argument that is the stranger, which tells this door from the next one of the same
         // signature.
         const auto edited = copyOf(d.mine.column);
         return designTable(d.mine.table, [&](auto& t) { return t.setField(s.column, edited.get()); });
     },
     true,
     {},
     "field"},
    {"PWDesignModelTable::setField(PWModelField*, PWModelField*)", PWStatusModelFieldError,
     [](Doors& d, const Objects& s) {
         // The roles are swapped: the column to change is right and the working copy is the
         // stranger. The answer is therefore an error about the column's definition and not a
         // missing column. The strangers are listed explicitly, because another model's column is
         // accepted as a working copy, as the last test shows.
         return designTable(d.mine.table, [&](auto& t) { return t.setField(d.mine.column, s.column); });
     },
     true, kNoDefinition, "edited"},
    {"PWDesignModelTable::setFieldPrimaryKey(PWModelField*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         return designTable(d.mine.table, [&](auto& t) { return t.setFieldPrimaryKey(s.column); });
     }},
    {"PWDesignModelTable::renameField(PWModelField*, const char*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         // The new name is an ordinary one, so the refusal is about the column.
         return designTable(d.mine.table, [&](auto& t) { return t.renameField(s.column, "x"); });
     }},
    {"PWDesignModelTable::deleteField(PWModelField*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         return designTable(d.mine.table, [&](auto& t) { return t.deleteField(s.column); });
     }},
    {"PWDesignModelTable::moveField(PWModelField*, int)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         // Index 0 exists in a table with any column at all, so the position gives no reason to
         // refuse.
         return designTable(d.mine.table, [&](auto& t) { return t.moveField(s.column, 0); });
     }},
    {"PWDesignModelTable::moveFieldByDistance(PWModelField*, int)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         return designTable(d.mine.table, [&](auto& t) { return t.moveFieldByDistance(s.column, 1); });
     }},
    {"PWDesignModelTable::guessFieldType(PWModelField*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         // Kept as a string, because `getType` gives a C string that the next `setType` may
         // replace. The column is dereferenced here, which is one more reason why null is not
         // among the strangers of this door.
         const std::string type = s.column->getType();
         s.column->setType("");
         const PWStatus status = designTable(d.mine.table, [&](auto& t) { return t.guessFieldType(s.column); });
         // The guess would show in the history or in the other model; the type itself is put back.
         s.column->setType(type.c_str());
         // The status was taken before the type was put back, so restoring it cannot affect the
         // answer.
         return status;
     },
     true, kGuessedColumns},

    {"PWDesignModelTable::setPrimaryKey(PWModelPrimaryKey*, const PWModelPrimaryKey*)",
     PWStatusModelPrimaryKeyError,
     [](Doors& d, const Objects& s) {
         const auto edited = copyOf(d.mine.table->getModelPrimaryKey());
         // The stranger's key is reached through its table, and a null table gives a null key. The
         // refusal is a key error, unlike the "not exist" answers for the other kinds.
         PWModelPrimaryKey* key = s.table ? s.table->getModelPrimaryKey() : nullptr;
         return designTable(d.mine.table, [&](auto& t) { return t.setPrimaryKey(key, edited.get()); });
     },
     true,
     {},
     "key"},
    {"PWDesignModelTable::setPrimaryKey(PWModelPrimaryKey*, const PWModelPrimaryKey*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         // The key to change is this model's own, but the definition names a column of the
         // stranger. What is refused is thus the column, so the expected status is that of a
         // missing field and not that of a wrong key.
         const auto edited = definitionNaming<PWModelPrimaryKey>(d.mine, s);
         return designTable(d.mine.table,
                            [&](auto& t) { return t.setPrimaryKey(d.mine.table->getModelPrimaryKey(), edited.get()); });
     },
     true, kKeyColumns, "edited"},

    {"PWDesignModelTable::setRelation(PWModelRelation*, const PWModelRelation*)",
     PWStatusModelRelationNotExist,
     [](Doors& d, const Objects& s) {
         // The copy is complete and names this model's columns, so nothing but the stranger's
         // relation can cause the refusal.
         const auto edited = copyOf(d.mine.relation);
         return designTable(d.mine.table, [&](auto& t) { return t.setRelation(s.relation, edited.get()); });
     },
     true,
     {},
     "relation"},
    {"PWDesignModelTable::setRelation(PWModelRelation*, const PWModelRelation*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         // A definition is built for this door, since a copy of the model's own relation would
         // name proper columns and be accepted. The answer must point at the column, although the
         // relation itself is known.
         const auto edited = definitionNaming<PWModelRelation>(d.mine, s);
         return designTable(d.mine.table, [&](auto& t) { return t.setRelation(d.mine.relation, edited.get()); });
     },
     true, kNamedColumns, "edited"},
    {"PWDesignModelTable::renameRelation(PWModelRelation*, const char*)", PWStatusModelRelationNotExist,
     [](Doors& d, const Objects& s) {
         // Renaming looks up the relation as setting does, so both give the same status for a
         // stranger.
         return designTable(d.mine.table, [&](auto& t) { return t.renameRelation(s.relation, "fk_x"); });
     }},
    {"PWDesignModelTable::deleteRelation(PWModelRelation*)", PWStatusModelRelationNotExist,
     [](Doors& d, const Objects& s) {
         // The designer is closed with OK after the refusal, so a deletion that was refused but
         // still recorded would be carried out.
         return designTable(d.mine.table, [&](auto& t) { return t.deleteRelation(s.relation); });
     }},

    {"PWDesignModelTable::setIndex(PWModelIndex*, const PWModelIndex*)",
     PWStatusModelIndexNotExist,
     [](Doors& d, const Objects& s) {
         // Follows the relation's pair of doors: first a strange index with a proper copy, then
         // the proper index with a copy that names a strange column.
         const auto edited = copyOf(d.mine.index);
         return designTable(d.mine.table, [&](auto& t) { return t.setIndex(s.index, edited.get()); });
     },
     true,
     {},
     "index"},
    {"PWDesignModelTable::setIndex(PWModelIndex*, const PWModelIndex*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         // An index is made of columns, so its working copy is checked for whose columns it names
         // and not just for its own values.
         const auto edited = definitionNaming<PWModelIndex>(d.mine, s);
         return designTable(d.mine.table, [&](auto& t) { return t.setIndex(d.mine.index, edited.get()); });
     },
     true, kNamedColumns, "edited"},
    {"PWDesignModelTable::renameIndex(PWModelIndex*, const char*)", PWStatusModelIndexNotExist,
     [](Doors& d, const Objects& s) {
         return designTable(d.mine.table, [&](auto& t) { return t.renameIndex(s.index, "ix_x"); });
     }},
    {"PWDesignModelTable::deleteIndex(PWModelIndex*)", PWStatusModelIndexNotExist,
     [](Doors& d, const Objects& s) {
         return designTable(d.mine.table, [&](auto& t) { return t.deleteIndex(s.index); });
     }},

    {"PWDesignModelTable::setUnique(PWModelUnique*, const PWModelUnique*)",
     PWStatusModelUniqueNotExist,
     [](Doors& d, const Objects& s) {
         const auto edited = copyOf(d.mine.unique);
         // The designer is opened on the table that the unique itself reports, not on
         // `d.mine.table`. If the two differ, a designer on the wrong table would find the model's
         // own unique to be a stranger as well, and the door would pass for the wrong reason.
         return designTable(d.mine.unique->getModelTable(),
                            [&](auto& t) { return t.setUnique(s.unique, edited.get()); });
     },
     true,
     {},
     "unique"},
    {"PWDesignModelTable::setUnique(PWModelUnique*, const PWModelUnique*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         const auto edited = definitionNaming<PWModelUnique>(d.mine, s);
         // The right table matters even more here: the unique must be found, or the answer would
         // be a missing unique instead of the missing column.
         return designTable(d.mine.unique->getModelTable(),
                            [&](auto& t) { return t.setUnique(d.mine.unique, edited.get()); });
     },
     true, kNamedColumns, "edited"},
    {"PWDesignModelTable::renameUnique(PWModelUnique*, const char*)", PWStatusModelUniqueNotExist,
     [](Doors& d, const Objects& s) {
         // The table comes from this model's unique, never from `s.unique`, which may be null.
         return designTable(d.mine.unique->getModelTable(), [&](auto& t) { return t.renameUnique(s.unique, "uq_x"); });
     }},
    {"PWDesignModelTable::deleteUnique(PWModelUnique*)", PWStatusModelUniqueNotExist,
     [](Doors& d, const Objects& s) {
         return designTable(d.mine.unique->getModelTable(), [&](auto& t) { return t.deleteUnique(s.unique); });
     }},

    {"PWDesignModelTable::setCheck(PWModelCheck*, const PWModelCheck*)",
     PWStatusModelCheckNotExist,
     [](Doors& d, const Objects& s) {
         // The copy is taken before the designer opens, so it shows the check as the model holds
         // it.
         const auto edited = copyOf(d.mine.check);
         return designTable(d.mine.table, [&](auto& t) { return t.setCheck(s.check, edited.get()); });
     },
     true,
     {},
     "check"},
    {"PWDesignModelTable::setCheck(PWModelCheck*, const PWModelCheck*)", PWStatusModelCheckError,
     [](Doors& d, const Objects& s) {
         // A check is handed over as it is, like a column and a rule, because its working copy
         // lends values only. Keys, relations, indexes, uniques, excludes and triggers name
         // columns, so their second door needs a definition made for it.
         return designTable(d.mine.table, [&](auto& t) { return t.setCheck(d.mine.check, s.check); });
     },
     true, kNoDefinition, "edited"},
    {"PWDesignModelTable::renameCheck(PWModelCheck*, const char*)", PWStatusModelCheckNotExist,
     [](Doors& d, const Objects& s) {
         // No working copy is needed for a rename; the name is valid, so the check is what gets
         // refused.
         return designTable(d.mine.table, [&](auto& t) { return t.renameCheck(s.check, "ck_x"); });
     }},
    {"PWDesignModelTable::deleteCheck(PWModelCheck*)", PWStatusModelCheckNotExist,
     [](Doors& d, const Objects& s) {
         return designTable(d.mine.table, [&](auto& t) { return t.deleteCheck(s.check); });
     }},

    {"PWDesignModelTable::setExclude(PWModelExclude*, const PWModelExclude*)",
     PWStatusModelExcludeNotExist,
     [](Doors& d, const Objects& s) {
         // The same order of lookups is expected as for an index: an exclude that the table does
         // not hold is refused whatever the copy says.
         const auto edited = copyOf(d.mine.exclude);
         return designTable(d.mine.table, [&](auto& t) { return t.setExclude(s.exclude, edited.get()); });
     },
     true,
     {},
     "exclude"},
    {"PWDesignModelTable::setExclude(PWModelExclude*, const PWModelExclude*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         // The exclude is found, so the refusal has to come from going through the columns that
         // the definition names.
         const auto edited = definitionNaming<PWModelExclude>(d.mine, s);
         return designTable(d.mine.table, [&](auto& t) { return t.setExclude(d.mine.exclude, edited.get()); });
     },
     true, kNamedColumns, "edited"},
    {"PWDesignModelTable::renameExclude(PWModelExclude*, const char*)", PWStatusModelExcludeNotExist,
     [](Doors& d, const Objects& s) {
         return designTable(d.mine.table, [&](auto& t) { return t.renameExclude(s.exclude, "ex_x"); });
     }},
    {"PWDesignModelTable::deleteExclude(PWModelExclude*)", PWStatusModelExcludeNotExist,
     [](Doors& d, const Objects& s) {
         return designTable(d.mine.table, [&](auto& t) { return t.deleteExclude(s.exclude); });
     }},

    {"PWDesignModelTable::setRule(PWModelRule*, const PWModelRule*)",
     PWStatusModelRuleNotExist,
     [](Doors& d, const Objects& s) {
         const auto edited = copyOf(d.mine.rule);
         // Opened on the table of this model's rule, for the same reason as with uniques. Rules of
         // views have their own doors further down.
         return designTable(d.mine.rule->getModelTable(), [&](auto& t) { return t.setRule(s.rule, edited.get()); });
     },
     true,
     {},
     "rule"},
    {"PWDesignModelTable::setRule(PWModelRule*, const PWModelRule*)", PWStatusModelRuleError,
     [](Doors& d, const Objects& s) {
         // Expects an error about the rule's definition, not a missing rule, since the rule to
         // change is the table's own.
         return designTable(d.mine.rule->getModelTable(), [&](auto& t) { return t.setRule(d.mine.rule, s.rule); });
     },
     true, kNoDefinition, "edited"},
    {"PWDesignModelTable::renameRule(PWModelRule*, const char*)", PWStatusModelRuleNotExist,
     [](Doors& d, const Objects& s) {
         return designTable(d.mine.rule->getModelTable(), [&](auto& t) { return t.renameRule(s.rule, "ru_x"); });
     }},
    {"PWDesignModelTable::deleteRule(PWModelRule*)", PWStatusModelRuleNotExist,
     [](Doors& d, const Objects& s) {
         return designTable(d.mine.rule->getModelTable(), [&](auto& t) { return t.deleteRule(s.rule); });
     }},

    {"PWDesignModelTable::setTrigger(PWModelTrigger*, const PWModelTrigger*)",
     PWStatusModelTriggerNotExist,
     [](Doors& d, const Objects& s) {
         const auto edited = copyOf(d.mine.trigger);
         // The trigger's own table again, so that the stranger is the sole thing that the designer
         // cannot find.
         return designTable(d.mine.trigger->getModelTable(),
                            [&](auto& t) { return t.setTrigger(s.trigger, edited.get()); });
     },
     true,
     {},
     "trigger"},
    {"PWDesignModelTable::setTrigger(PWModelTrigger*, const PWModelTrigger*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         // A trigger can name columns too, so a strange one among them is answered as a missing
         // field.
         const auto edited = definitionNaming<PWModelTrigger>(d.mine, s);
         return designTable(d.mine.trigger->getModelTable(),
                            [&](auto& t) { return t.setTrigger(d.mine.trigger, edited.get()); });
     },
     true, kNamedColumns, "edited"},
    {"PWDesignModelTable::renameTrigger(PWModelTrigger*, const char*)", PWStatusModelTriggerNotExist,
     [](Doors& d, const Objects& s) {
         return designTable(d.mine.trigger->getModelTable(),
                            [&](auto& t) { return t.renameTrigger(s.trigger, "tr_x"); });
     }},
    {"PWDesignModelTable::deleteTrigger(PWModelTrigger*)", PWStatusModelTriggerNotExist,
     [](Doors& d, const Objects& s) {
         // Asked of this model's trigger, so the table is valid even when the stranger is null.
         return designTable(d.mine.trigger->getModelTable(), [&](auto& t) { return t.deleteTrigger(s.trigger); });
     }},
};

// The doors are registered on their way to becoming test cases, so an entry added to the list
// above is run without further change. `ValuesIn` copies the cases, so the temporary list may go.
INSTANTIATE_TEST_SUITE_P(TableDesigner, DoorTest, testing::ValuesIn(casesOf(registerDoors(kTableDesignerDoors))),
                         nameOfCase);

// The view designer, on this model's view. OK records a step even when nothing changed, so not for a view that the
// model does not hold.

const std::vector<Door> kViewDesignerDoors = {
    {"createDesignModelView(PWModelView*)", PWStatusModelViewNotExist,
     [](Doors& d, const Objects& s) { return opening(d, createDesignModelView(s.view)); }, true, kNotHeld},
    {"PWDesignModelView::setRule(PWModelRule*, const PWModelRule*)",
     PWStatusModelRuleNotExist,
     [](Doors& d, const Objects& s) {
         // Copied from the first rule of this model's view, which is also the rule that the next
         // door changes.
         const auto edited = copyOf(ownViewRule(d));
         // The stranger is always a rule, even where the stranger's view is null or has none,
         // since `viewRuleOf` then falls back on `s.rule`.
         return designView(d.mine.view, [&](auto& v) { return v.setRule(viewRuleOf(s), edited.get()); });
     },
     true,
     {},
     "rule"},
    {"PWDesignModelView::setRule(PWModelRule*, const PWModelRule*)", PWStatusModelRuleError,
     [](Doors& d, const Objects& s) {
         // This model's rule is the one to change and the stranger's serves as the working copy,
         // so the expected answer is a rule error and not a missing rule.
         return designView(d.mine.view, [&](auto& v) { return v.setRule(ownViewRule(d), viewRuleOf(s)); });
     },
     true, kNoDefinition, "edited"},
    {"PWDesignModelView::renameRule(PWModelRule*, const char*)", PWStatusModelRuleNotExist,
     [](Doors& d, const Objects& s) {
         return designView(d.mine.view, [&](auto& v) { return v.renameRule(viewRuleOf(s), "ru_x"); });
     }},
    {"PWDesignModelView::deleteRule(PWModelRule*)", PWStatusModelRuleNotExist,
     [](Doors& d, const Objects& s) {
         // Nothing is deleted even if the call wrongly succeeds, because `designView` cancels; the
         // returned status alone gives it away.
         return designView(d.mine.view, [&](auto& v) { return v.deleteRule(viewRuleOf(s)); });
     }},
    {"PWDesignModelView::cmdDesignModelView(CMDList*)", PWStatusModelViewNotExist,
     [](Doors&, const Objects& s) { return PWDesignModelView(s.view).cmdDesignModelView(); }, kItself},
};

// The prefix keeps these cases apart from those of the table designer, which run through the same
// `DoorTest`.
INSTANTIATE_TEST_SUITE_P(ViewDesigner, DoorTest, testing::ValuesIn(casesOf(registerDoors(kViewDesignerDoors))),
                         nameOfCase);

/// A working copy of a column, check or rule lends its values only, so another model's may be one: this model takes
/// the values, the other stays as it was, and nothing of it is kept.
TEST(DesignerDoors, AWorkingCopyOfValuesMayComeFromAnotherModel) {
    Doors d;
    // What the designer takes out of a column before handing it on, as the server would refuse it.
    d.theirs.column->setType("varchar");
    // NOT NULL together with a default of NULL contradicts itself. The designer drops the default,
    // which is why this model's column is expected to end with `DefaultNone`.
    d.theirs.column->setNotNull(true);
    d.theirs.column->setDefaultType(DefaultNull);
    d.theirs.check->setExpression("total > 7");
    d.theirs.rule->setCondition("false");
    PWModelRule* theirViewRule = d.theirs.view->getRules()->front();
    theirViewRule->setCondition("true");
    // Saved after the other model has been given its values, so any difference later comes from
    // the designers.
    GModel before;
    ASSERT_EQ(d.other->save(before), PWStatusSuccess);
    const int steps = d.own->getUndoCount();

    EXPECT_EQ(designTable(d.mine.table,
                          [&](auto& t) {
                              // Two edits in one designer, closed once, make one step. The status
                              // of the first is checked here, as the lambda can return just that
                              // of the second.
                              EXPECT_EQ(t.setField(d.mine.column, d.theirs.column), PWStatusSuccess);
                              return t.setCheck(d.mine.check, d.theirs.check);
                          }),
              PWStatusSuccess);
    // The second step, on the table of this model's rule.
    EXPECT_EQ(designTable(d.mine.rule->getModelTable(), [&](auto& t) { return t.setRule(d.mine.rule, d.theirs.rule); }),
              PWStatusSuccess);
    // Opened and closed by hand, as `designView` would cancel and the change would be lost. This
    // is the third step, and `view` must not be used after the closing call.
    PWDesignModelView* view = createDesignModelView(d.mine.view);
    EXPECT_EQ(view->setRule(ownViewRule(d), theirViewRule), PWStatusSuccess);
    EXPECT_EQ(cmdDesignModelView(view, /*ok=*/true), PWStatusSuccess);

    GModel after;
    ASSERT_EQ(d.other->save(after), PWStatusSuccess);
    // Both saves are compared byte for byte, so a change anywhere in what the other model stores
    // is found.
    EXPECT_TRUE(after.SerializeAsString() == before.SerializeAsString()) << "the other model changed";
    // Destroyed before the results are read: if this model had kept a pointer into the other one,
    // the checks and the save below would run into freed memory. From here on `d.theirs` and
    // `theirViewRule` point to nothing valid.
    d.other.reset();
    // One step for each designer closed with OK: column and check together, the table's rule, and
    // the view's rule.
    EXPECT_EQ(d.own->getUndoCount(), steps + 3);
    EXPECT_STREQ(d.mine.column->getType(), "varchar");
    EXPECT_EQ(d.mine.column->getDefaultType(), DefaultNone);
    EXPECT_EQ(d.mine.check->getExpression(), "total > 7");
    EXPECT_EQ(d.mine.rule->getCondition(), "false");
    EXPECT_EQ(ownViewRule(d)->getCondition(), "true");
    GModel record;
    // Saving goes through the whole model, so it also reaches objects that the checks above do not
    // look at.
    EXPECT_EQ(d.own->save(record), PWStatusSuccess);
}

}  // namespace
}  // namespace plotweave::test
