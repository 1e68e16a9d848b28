/*
 * Runs one set of typed tests over unique, check, exclude, rule and trigger constraints, then
 * tests what is peculiar to unique, exclude and trigger. A struct for each kind carries the types,
 * member pointers and statuses through which the shared tests reach differently named methods.
 * Records are filled by reflection, loaded into a constraint and saved again, and their texts are
 * compared. The fixture gives each typed test a fresh table holding one constraint called "name".
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/dialect/PWSQL.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "support/Design.h"
#include "support/SmallDesign.h"

namespace plotweave::test {
namespace {

/// Gives every field a value other than its default. Each list gets one entry, on the column "b".
void fill(google::protobuf::Message& record) {
    using Field = google::protobuf::FieldDescriptor;
    // Reflection reaches the fields without naming them, so a new field of a handled type is
    // tested at once. Handled are single bool, int32 and string fields and lists of messages; the
    // default branch suits nothing but the last.
    const auto* reflection = record.GetReflection();
    for (int i = 0; i < record.GetDescriptor()->field_count(); ++i) {
        const Field* field = record.GetDescriptor()->field(i);
        // An entry must name a column that the table has, so "fieldName" gets "b", and "fieldExpr"
        // stays empty to keep the entry a column. Other strings hold their own field's name: the
        // record's name becomes "name", just what the fixture calls its constraint.
        const std::string text = field->name() == "fieldName" ? "b" : field->name() == "fieldExpr" ? "" : field->name();
        switch (field->cpp_type()) {
            case Field::CPPTYPE_BOOL:
                reflection->SetBool(&record, field,
                                    record.GetTypeName() != "GModelCheck" || field->name() != "enabled");
                break;
            case Field::CPPTYPE_INT32: reflection->SetInt32(&record, field, field->number()); break;
            case Field::CPPTYPE_STRING: reflection->SetString(&record, field, text); break;
            default: fill(*reflection->AddMessage(&record, field));
        }
    }
}

// Carries what differs between the kinds as compile-time constants, so that a test written once
// calls the right method and expects the right status for a taken name or a null source.
template <class ObjectType, class RecordType, auto createMember, auto setAllMember, PWStatus taken, PWStatus noSource>
struct Kind {
    using Object = ObjectType;
    using Record = RecordType;
    static constexpr auto create = createMember;
    static constexpr auto cmdSetAll = setAllMember;
    static constexpr PWStatus kNameTaken = taken;
    static constexpr PWStatus kNullSource = noSource;
};

struct Unique : Kind<PWModelUnique, GModelUnique, &PWModelTable::createModelUnique, &PWModelUnique::cmdSetModelUnique,
                     PWStatusModelUniqueNameIsNotAvailable, PWStatusModelUniqueError> {
    static constexpr const char* kWord = "unique";
};
struct Check : Kind<PWModelCheck, GModelCheck, &PWModelTable::createModelCheck, &PWModelCheck::cmdSetModelCheck,
                    PWStatusModelCheckNameIsNotAvailable, PWStatusModelCheckError> {
    static constexpr const char* kWord = "check";
};
struct Exclude
    : Kind<PWModelExclude, GModelExclude, &PWModelTable::createModelExclude, &PWModelExclude::cmdSetModelExclude,
           PWStatusModelExcludeNameIsNotAvailable, PWStatusModelExcludeError> {
    static constexpr const char* kWord = "exclude";
};
struct Rule : Kind<PWModelRule, GModelRule, &PWModelTable::createModelRule, &PWModelRule::cmdSetModelRule,
                   PWStatusModelRuleAlreadyExist, PWStatusModelRuleError> {
    static constexpr const char* kWord = "rule";
};
struct Trigger
    : Kind<PWModelTrigger, GModelTrigger, &PWModelTable::createModelTrigger, &PWModelTrigger::cmdSetModelTrigger,
           PWStatusModelTriggerAlreadyExist, PWStatusModelTriggerError> {
    static constexpr const char* kWord = "trigger";
};

// Calls the creating method through the kind's member pointer. The check is EXPECT because ASSERT
// cannot stand in a function that returns a value, so after a failure the caller may get null.
template <class K>
typename K::Object* create(PWModelTable* table, const char* name) {
    typename K::Object* object = nullptr;
    EXPECT_EQ((table->*K::create)(&object, name), PWStatusSuccess);
    return object;
}

// Members are initialized in the order they are written, so the table exists when the constraint
// is created in it. The tests write this-> because the base depends on the template parameter.
template <class K>
class EveryConstraintKind : public testing::Test, public SmallDesign {
protected:
    static typename K::Record filledRecord() {
        typename K::Record record;
        fill(record);
        return record;
    }

    static std::string saved(const typename K::Object& object) {
        typename K::Record record;
        EXPECT_EQ(object.save(&record), PWStatusSuccess);
        return record.DebugString();
    }

    PWModelTable* table = addTable("t", "s");
    typename K::Object* object = create<K>(table, "name");
};

using Kinds = testing::Types<Unique, Check, Exclude, Rule, Trigger>;
TYPED_TEST_SUITE(EveryConstraintKind, Kinds);

TYPED_TEST(EveryConstraintKind, EveryFieldSurvivesLoadingCopyingAndSaving) {
    const auto record = this->filledRecord();
    ASSERT_EQ(this->object->load(&record), PWStatusSuccess);
    // The twin comes from the loaded constraint, so its text matches the record only if copy takes
    // over what load has read.
    const std::unique_ptr<typename TypeParam::Object> twin(this->object->copy());
    EXPECT_EQ(this->saved(*this->object), record.DebugString());
    EXPECT_EQ(this->saved(*twin), record.DebugString());
}

TYPED_TEST(EveryConstraintKind, SettingAllIsUndoneAndRedoneAndKeepsTheName) {
    const std::string before = this->saved(*this->object);
    auto record = this->filledRecord();
    record.set_name("other");
    {
        // The definition lives in this block only: undo and redo run after it is gone and must not
        // lean on it. It is called "other", a name that the command must leave behind.
        const std::unique_ptr<typename TypeParam::Object> definition(this->object->copy());
        definition->load(&record);
        ASSERT_EQ(std::invoke(TypeParam::cmdSetAll, this->object, definition.get(), nullptr), PWStatusSuccess);
    }
    record.set_name("name");
    EXPECT_EQ(this->saved(*this->object), record.DebugString());
    this->model.undo();
    EXPECT_EQ(this->saved(*this->object), before);
    this->model.redo();
    EXPECT_EQ(this->saved(*this->object), record.DebugString());
}

TYPED_TEST(EveryConstraintKind, SettingAllFromItselfOrFromNothingLosesNothing) {
    const auto record = this->filledRecord();
    this->object->load(&record);
    this->model.resetHistory();
    EXPECT_EQ(std::invoke(TypeParam::cmdSetAll, this->object, nullptr, nullptr), TypeParam::kNullSource);
    EXPECT_EQ(this->model.getLastStatus(), TypeParam::kNullSource);
    EXPECT_EQ(this->model.getUndoCount(), 0);
    // Source and destination are one object here, so a method that emptied its lists before
    // reading the source would lose the entries.
    EXPECT_EQ(std::invoke(TypeParam::cmdSetAll, this->object, this->object, nullptr), PWStatusSuccess);
    EXPECT_EQ(this->model.getUndoCount(), 1);
    EXPECT_EQ(this->saved(*this->object), record.DebugString());
}

TYPED_TEST(EveryConstraintKind, RenameRefusesOnlyTheNameOfAnother) {
    create<TypeParam>(this->table, "taken");
    EXPECT_EQ(this->object->rename("taken", nullptr), TypeParam::kNameTaken);
    // A constraint's own name does not count as taken.
    EXPECT_TRUE(this->object->setName(this->object->getName()));
    EXPECT_STREQ(this->object->getName(), "name");
}

TYPED_TEST(EveryConstraintKind, ANullNameIsNoName) {
    // The rules split the kinds: one that needs a name refuses null and keeps "name", one that may
    // be nameless turns null into an empty text, so getName does not return null.
    if (!rules::mayBeNameless(this->object->getObjectType())) {
        // Nor can it be left without one.
        EXPECT_EQ(this->object->rename(nullptr, nullptr), PWStatusNewNameCannotBeEmpty);
        EXPECT_STREQ(this->object->getName(), "name");
        return;
    }
    // Without a name the constraint would be one that save refuses.
    ASSERT_TRUE(this->object->setName(nullptr));
    EXPECT_STREQ(this->object->getName(), "");
    EXPECT_EQ(snapshotOfReloaded(this->model), snapshot(this->model));
}

TEST(UniqueConstraint, LoadsOnlyKnownColumnsAndSavesNoEntryWithoutOne) {
    SmallDesign design;
    PWModelUnique* unique = create<Unique>(design.addTable("t"), "u");
    GModelUnique record;
    // "gone" is no column of the table and is passed over without an error, so "b" gets index 0
    // and "a" index 1. The lookup heeds case, hence -1 for "A".
    for (const char* name : {"b", "gone", "a"}) record.add_uniquefield()->set_fieldname(name);
    EXPECT_EQ(unique->load(&record), PWStatusSuccess);
    EXPECT_EQ(unique->numberOfModelUniqueFields(), 2);
    EXPECT_EQ(unique->indexOfModelUniqueField("a"), 1);
    EXPECT_EQ(unique->indexOfModelUniqueField("A"), -1);

    // A record without entries leaves the two columns in place, and index 2, one past the last,
    // deletes nothing.
    record.Clear();
    unique->load(&record);
    unique->delModelUniqueField(2);
    ASSERT_EQ(unique->numberOfModelUniqueFields(), 2);

    // An entry of a unique is a column, so no entry is left without one, and the entry saves as it was.
    unique->modelUniqueFieldAtIndex(1)->setField(nullptr);
    EXPECT_EQ(design.model.getLastStatus(), PWStatusModelFieldNotExist);
    EXPECT_EQ(unique->save(&record), PWStatusSuccess);
    EXPECT_EQ(record.uniquefield_size(), 2);
}

// Elsewhere it is numbered, as an index of a taken name is: a constraint without its name could not be written.
TEST(UniqueConstraint, KeepsAStoredNameThatAnIndexHasOnlyInOracle) {
    for (const DatabaseType type : {DatabaseTypeOracle, DatabaseTypePostgreSQL}) {
        SmallDesign design(type);
        PWModelTable* table = design.addTable("t");
        table->createModelIndex(nullptr, "shared");
        PWModelUnique* unique = create<Unique>(table, nullptr);
        GModelUnique record;
        record.set_name("shared");
        unique->load(&record);
        EXPECT_STREQ(unique->getName(), type == DatabaseTypeOracle ? "shared" : "shared_copy_1");
    }
}

TEST(ExclusionConstraint, AnElementReloadsAsWhatItLastWas) {
    SmallDesign design;
    PWModelTable* table = design.addTable("t");
    PWModelExclude* exclude = create<Exclude>(table, "x");
    // Setting a column turns the element from the expression "lower(a)" into the column "b". The
    // second stays an expression, though its text is also a column's name.
    exclude->addModelExcludeElement("lower(a)", "=")->setField(table->modelFieldWithName("b"));
    exclude->addModelExcludeElement("a", "&&");
    GModelExclude record;
    ASSERT_EQ(exclude->save(&record), PWStatusSuccess);
    EXPECT_FALSE(record.has_indexmethod());

    // Unlike a unique, an exclusion reports the unknown column as an error, yet it still loads the
    // two good elements.
    record.add_excludefield()->set_fieldname("gone");
    EXPECT_EQ(exclude->load(&record), PWStatusModelIndexFieldLoadError);
    ASSERT_EQ(exclude->numberOfModelExcludeElements(), 2);
    // Case is ignored here, so "B" finds "b", but the operator must match too. An expression is
    // not found by its text: "a" with "&&" gives -1.
    EXPECT_EQ(exclude->indexOfModelExcludeElement("B", "="), 0);
    EXPECT_EQ(exclude->indexOfModelExcludeElement("b", "<>"), -1);
    EXPECT_EQ(exclude->indexOfModelExcludeElement("a", "&&"), -1);
    EXPECT_EQ(exclude->modelExcludeElementAtIndex(1)->getExpression(), "a");
}

TEST(Trigger, IsNamedInItsOwnSchemaOrElseInThatOfItsTable) {
    SmallDesign design(DatabaseTypeOracle);
    create<Trigger>(design.addTable("t"), "outside");
    create<Trigger>(design.addTable("t", "s"), "inside");
    PWModelTrigger* trigger = create<Trigger>(design.addTable("u", "s"), nullptr);
    // "inside" belongs to a trigger of another table in the same schema "s", which is enough to
    // refuse it. "outside" is in use only beyond that schema.
    EXPECT_FALSE(trigger->setName("inside"));
    EXPECT_TRUE(trigger->setName("outside"));

    GModelTrigger record;
    record.set_name("inside");
    // Load numbers a taken name where setName refuses it. Once the record gives the schema
    // "elsewhere", the clash in "s" no longer counts and the name stays as stored.
    trigger->load(&record);
    EXPECT_STREQ(trigger->getName(), "inside_COPY_1");
    record.set_schema("elsewhere");
    trigger->load(&record);
    EXPECT_STREQ(trigger->getName(), "inside");
}

TEST(Trigger, IsAConstraintTriggerOnlyAfterEachRowFromVersionNine) {
    struct Case {
        const char* timing;
        bool forEachStatement;
        int version;
        bool allowed;
    };
    SmallDesign design;
    PWModelTrigger* trigger = create<Trigger>(design.addTable("t"), "g");
    // The first two rows differ only in the case of the timing, which must not matter. Each later
    // row breaks a single condition: the timing, the row level, then the version.
    for (const Case& c : {Case{"After", false, version(9), true}, Case{"AFTER", false, version(9), true},
                          Case{"Before", false, version(9), false}, Case{"After", true, version(9), false},
                          Case{"After", false, version(8, 4), false}}) {
        trigger->setFiresTiming(c.timing);
        trigger->setIsForEachStatement(c.forEachStatement);
        EXPECT_EQ(trigger->allowUseConstraint(PWSQL(c.version, ServerEditionOrdinary, "")), c.allowed)
            << c.timing << ' ' << c.forEachStatement << ' ' << c.version;
    }
}

}  // namespace
}  // namespace plotweave::test
