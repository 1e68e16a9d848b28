/*
 * Tests a foreign key relation between two tables: renaming, creating, deriving cardinalities,
 * changing tables with undo, and saving and loading. The fixture builds both tables and the
 * relation "fk", and the tests change them through the model's commands or plain setters. Results
 * are read back from the relation, the model's last status and undo count, and the diagram, whose
 * connector must follow the relation whenever one of its tables changes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "support/Design.h"
#include "support/RelationLists.h"
#include "support/SmallDesign.h"
#include "support/TestHost.h"

namespace plotweave::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// TestHost stands before SmallDesign among the bases, so it is destroyed after the model that may
// still report to it. The members depend on their order as well: addRelation, run last, needs both
// tables.
class ForeignKey : public testing::Test, protected TestHost, public SmallDesign {
protected:
    PWModelRelation* addRelation(const char* name) {
        PWModelRelation* added = nullptr;
        EXPECT_EQ(model.cmdCreateModelRelation(&added, name, nullptr, source, target, false), PWStatusSuccess);
        return added;
    }

    PWModelField* column(const char* name) const { return source->modelFieldWithName(name); }

    PWModelTable* source = addTable("source", "s", {"k1", "k2", "u1", "u2", "i"});
    PWModelTable* target = addTable("target");
    PWModelRelation* relation = addRelation("fk");
};

TEST_F(ForeignKey, RenameTellsTheHostUnlessItIsRefused) {
    addRelation("taken");
    // Listening starts once both relations exist, so the updates seen below come from the renames
    // alone.
    listenTo(model);
    EXPECT_EQ(relation->rename("", nullptr), PWStatusNewNameCannotBeEmpty);
    EXPECT_EQ(relation->rename("taken", nullptr), PWStatusModelRelationAlreadyExist);
    EXPECT_STREQ(model.getLastStatusMessage(), "PWModelForeignKeyAlreadyExist");
    EXPECT_THAT(updateKinds(), IsEmpty());
    EXPECT_TRUE(relation->setName(relation->getName()));
    EXPECT_THAT(updateKinds(), ElementsAre(PWUpdateRelationRenamed));
}

TEST_F(ForeignKey, ARelationWithoutATableIsRefusedAndAddsNothing) {
    // With "%s" as the format for every key, the message is the bare argument: the relation's name
    // or, when that is null or empty, the two table names around an arrow, a missing table leaving
    // its side blank.
    model.registerLocalizedFormatFunction([](const char*) { return "%s"; });
    model.resetHistory();
    const struct {
        const char* name;
        PWModelTable* source;
        PWModelTable* target;
        PWStatus status;
        const char* text;
    } cases[] = {
        {"lost", source, nullptr, PWStatusModelRelationTarTableNotExist, "lost"},
        {nullptr, nullptr, target, PWStatusModelRelationSrcTableNotExist, " -> target"},
        {"", nullptr, nullptr, PWStatusModelRelationSrcTableNotExist, " -> "},
    };
    for (const auto& c : cases) {
        // The output pointer starts at an existing relation to show that a refused creation does
        // not overwrite it, not even with null.
        PWModelRelation* added = relation;
        CMDList commands;
        EXPECT_EQ(model.cmdCreateModelRelation(&added, c.name, nullptr, c.source, c.target, true, &commands), c.status);
        EXPECT_EQ(model.getLastStatus(), c.status);
        EXPECT_STREQ(model.getLastStatusMessage(), c.text);
        EXPECT_EQ(added, relation);
        EXPECT_THAT(commands, IsEmpty());
    }
    EXPECT_THAT(model.getModelRelations(), ElementsAre(relation));
    EXPECT_EQ(model.getUndoCount(), 0);
}

TEST_F(ForeignKey, CardinalitiesFollowFromKeysAndNullability) {
    column("k1")->setModelFieldPrimaryKey(true);
    column("k2")->setModelFieldPrimaryKey(true);
    column("u1")->setNotNull(true);
    PWModelUnique* unique = nullptr;
    source->createModelUnique(&unique, "u");
    for (const char* name : {"u1", "u2"}) unique->addModelUniqueField(column(name), PWModelFieldOrderNone, "");
    PWModelIndex* index = nullptr;
    source->createModelIndex(&index, "x");
    index->addModelIndexField(column("i"));
    index->setUnique(true);

    // The source end is at most one when the columns cover a whole key, in any order; part of a
    // key is not enough. The target end is exactly one when no column may be null. So "k2", "k1"
    // cover the primary key and give zero or one and exactly one, while "u1" alone is half of the
    // unique but not null, giving zero or more and exactly one. No columns at all count as no key
    // and nothing nullable.
    const std::pair<std::vector<const char*>, std::pair<PWCardinality, PWCardinality>> cases[] = {
        {{"k2", "k1"}, {PWCardinalityZeroOrOne, PWCardinalityExactlyOne}},
        {{"k1", "u2"}, {PWCardinalityZeroOrMore, PWCardinalityZeroOrOne}},
        {{"u2", "u1"}, {PWCardinalityZeroOrOne, PWCardinalityZeroOrOne}},
        {{"u1"}, {PWCardinalityZeroOrMore, PWCardinalityExactlyOne}},
        {{"i"}, {PWCardinalityZeroOrOne, PWCardinalityZeroOrOne}},
        {{}, {PWCardinalityZeroOrMore, PWCardinalityExactlyOne}},
    };
    for (const auto& [names, expected] : cases) {
        relation->setSourceFields({});
        for (const char* name : names) relation->addSourceField(column(name));
        relation->setValidTableCardinality();
        EXPECT_EQ(std::pair(relation->getSourceTableCardinality(), relation->getTargetTableCardinality()), expected)
            << testing::PrintToString(names);
    }
}

TEST_F(ForeignKey, OneEndOfTheCardinalityIsUndoneByItself) {
    relation->setModelRelationCardinality(PWCardinalityMany, PWCardinalityExactlyOne);
    // True picks the source end, false the target end. The source already is Many, so only the
    // second call changes anything and one undo step is expected.
    model.resetHistory();
    relation->cmdSetCardinality(true, PWCardinalityMany);
    relation->cmdSetCardinality(false, PWCardinalityZeroOrOne);
    EXPECT_EQ(model.getUndoCount(), 1);
    model.undo();
    EXPECT_EQ(relation->getSourceTableCardinality(), PWCardinalityMany);
    EXPECT_EQ(relation->getTargetTableCardinality(), PWCardinalityExactlyOne);
}

TEST_F(ForeignKey, ANewTableAtEitherEndMovesTheConnectorInTheSameStep) {
    PWModelTable* other = addTable("other");
    PWDiagram* diagram = nullptr;
    model.createDiagram(&diagram, "d");
    int x = 0;
    for (PWModelTable* table : {source, target, other}) {
        diagram->createDiagramTableFromModelTable(nullptr, nullptr, table, {x += 300, 100}, true, true);
    }
    const auto boxOf = [&](PWModelTable* table) { return diagram->findDiagramTableByModelTable(table); };
    const auto connector = [&] { return diagram->findDiagramRelationByModelRelation(relation); };
    // Kept to compare by address: undo must bring back this very connector, not an equal one made
    // anew.
    const PWDiagramRelation* original = connector();
    ASSERT_NE(original, nullptr);

    for (const bool atSource : {true, false}) {
        // With an empty history, a count of 1 proves that the relation and its connector changed
        // in one step. A single undo then restores both, ready for the pass at the other end.
        model.resetHistory();
        const std::unique_ptr<PWModelRelation> definition(relation->copy());
        atSource ? definition->setSourceTable(other) : definition->setTargetTable(other);
        ASSERT_EQ(relation->cmdSetModelRelation(definition.get()), PWStatusSuccess);
        EXPECT_EQ(atSource ? connector()->getSourceDTable() : connector()->getTargetDTable(), boxOf(other));
        EXPECT_THAT(model.relationsOf(other), ElementsAre(relation));
        EXPECT_EQ(model.getUndoCount(), 1);

        model.undo();
        EXPECT_EQ(connector(), original);
        EXPECT_THAT(model.relationsOf(other), IsEmpty());
    }

    relation->setComment("kept");
    EXPECT_EQ(relation->cmdSetModelRelation(relation), PWStatusSuccess);
    EXPECT_EQ(relation->cmdSetModelRelation(nullptr), PWStatusModelRelationError);
    EXPECT_STREQ(relation->getComment(), "kept");
    EXPECT_EQ(connector(), original);
}

// The plain form keeps the connectors true as a plain change of one end does: a connector between the boxes of the old
// tables would be one that the file's diagram cannot read.
TEST_F(ForeignKey, ANewTableThroughThePlainFormMovesTheConnectorToo) {
    PWModelTable* other = addTable("other");
    PWDiagram* diagram = drawAll(model);
    const std::unique_ptr<PWModelRelation> definition(relation->copy());
    definition->setTargetTable(other);
    // Starts false so that the check below proves the call itself reported the change of table as
    // structural.
    bool structural = false;
    ASSERT_EQ(relation->setModelRelation(definition.get(), structural), PWStatusSuccess);
    EXPECT_TRUE(structural);
    const PWDiagramRelation* connector = diagram->findDiagramRelationByModelRelation(relation);
    ASSERT_NE(connector, nullptr);
    EXPECT_EQ(connector->getTargetDTable(), diagram->findDiagramTableByModelTable(other));
    EXPECT_EQ(snapshotOfReloaded(model), snapshot(model));
}

TEST_F(ForeignKey, EveryFieldSurvivesSavingAndLoading) {
    // The source columns are given as "u2", "u1", against their order in the table, so a save that
    // sorted them would show.
    relation->setAttributes({{column("u2"), column("u1")},
                             target->getFields()->toVector(),
                             PWCardinalityMany,
                             PWCardinalityExactlyOne,
                             false,
                             true,
                             true,
                             true,
                             true,
                             "CASCADE",
                             "SET NULL"});
    relation->setComment("");
    GModelRelation record;
    ASSERT_EQ(relation->save(&record), PWStatusSuccess);
    EXPECT_EQ(record.ondelete(), "CASCADE");
    EXPECT_FALSE(record.has_targetdbschemaname());

    // Starts without tables, so both ends must come from the record, looked up by name in the
    // model passed to load.
    PWModelRelation loaded(&model, "fk", nullptr, nullptr);
    loaded.load(&record, &model);
    GModelRelation again;
    ASSERT_EQ(loaded.save(&again), PWStatusSuccess);
    EXPECT_EQ(again.DebugString(), record.DebugString());
    EXPECT_EQ(loaded.getSourceTable(), source);
}

/// A host reads the column lists and changes them only through the setters, which ask the rules: a list changed
/// behind them could name a column that load then drops.
TEST(ForeignKeyColumns, AreHandedOutToRead) {
    using Source = decltype(std::declval<PWModelRelation&>().getSourceFields());
    using Target = decltype(std::declval<PWModelRelation&>().getTargetFields());
    // Checked while compiling: the vector is const, so a caller cannot add to it or replace an
    // entry. declval gives a non-const relation, so a writable overload would be chosen here and
    // stop the build.
    static_assert(std::is_same_v<Source, const std::vector<PWModelField*>*>);
    static_assert(std::is_same_v<Target, const std::vector<PWModelField*>*>);
}

/// A relation finds the tables that its record names in its own model: none, or another with tables of those names,
/// would give it tables that it cannot keep.
TEST_F(ForeignKey, ReadsItsTablesFromItsOwnModelOnly) {
    GModelRelation record;
    ASSERT_EQ(relation->save(&record), PWStatusSuccess);
    SmallDesign other;
    other.addTable("source", "s", {"k1"});
    other.addTable("target");
    PWModelRelation loaded(&model, "fk", nullptr, nullptr);
    // The cast gives both entries the type PWModel*, without which the list's type could not be
    // deduced. The second model has tables of the same names, so a match by name alone would
    // succeed.
    for (PWModel* elsewhere : {static_cast<PWModel*>(nullptr), &other.model}) {
        // Resets the last status, so that the check below sees what this load reports and not the
        // failure of the pass before.
        model.succeed();
        EXPECT_EQ(loaded.load(&record, elsewhere), PWStatusModelInvalidFileFormat);
        EXPECT_EQ(model.getLastStatus(), PWStatusModelInvalidFileFormat);
        EXPECT_EQ(loaded.getSourceTable(), nullptr);
        EXPECT_TRUE(loaded.getSourceFields()->empty());
    }
}

TEST_F(ForeignKey, WhatIsMissingIsPassedOverOnLoadingAndRefusedOnSaving) {
    GModelRelation record;
    relation->save(&record);
    // Of the two added columns "gone" is dropped and "i" kept. The missing target table leaves
    // that end null, and load still succeeds; it is save that refuses, with a message naming the
    // relation, its table and its schema.
    record.add_sourcetablefieldname("gone");
    record.add_sourcetablefieldname("i");
    record.set_targettablename("gone");
    PWModelRelation loaded(&model, "fk", nullptr, nullptr);
    EXPECT_EQ(loaded.load(&record, &model), PWStatusSuccess);
    EXPECT_THAT(*loaded.getSourceFields(), ElementsAre(column("i")));
    EXPECT_EQ(loaded.save(&record), PWStatusModelSaveError);
    EXPECT_STREQ(model.getLastStatusMessage(),
                 "model relation referenced table is null in relation fk in table source of schema s.");

    // Puts a null column straight into the list, past the setters. Save refuses it at the level
    // the model starts with, but accepts the same relation once the model is conceptual.
    rawTargetColumns(*relation).push_back(nullptr);
    EXPECT_EQ(relation->save(&record), PWStatusModelSaveError);
    EXPECT_STREQ(model.getLastStatusMessage(), "model relation target field error.");
    model.setModelLevel(PWModelLevelConceptual);
    EXPECT_EQ(relation->save(&record), PWStatusSuccess);
}

}  // namespace
}  // namespace plotweave::test
