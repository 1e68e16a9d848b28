/*
 * Exercises the primary key and the indexes of the fixture's table t (a, b, c). Both suite names
 * are aliases of the same fixture, so a test starts from a fresh PostgreSQL model unless it calls
 * start with another type. Plain setters arrange the state, and the cmd calls are checked as steps
 * of the history. The later index tests move indexes into schemas of their own and compare the
 * model with a reloaded copy, so that editing and loading agree on which names are taken.
 */
#include <memory>
#include <string>
#include <vector>

#include "model/table/TableFixture.h"
#include "plotweave/base/plotweave.pb.h"
#include "plotweave/undo/Recording.h"

namespace plotweave::test {
namespace {

using ::testing::ElementsAre;

using PrimaryKey = TableFixture;
using Index = TableFixture;

TEST_F(PrimaryKey, PlacesItsColumns) {
    EXPECT_FALSE(table->hasPrimaryKeyConstraint());
    c->setModelFieldPrimaryKey(true);
    // Position 7 is past the end of a key that holds only c, so a goes last: c, a. Putting b at 0
    // then gives b, c, a.
    a->setPrimaryKey(7);
    b->setPrimaryKey(0);
    // c is in the key already, so this must neither add it twice nor move it.
    c->setModelFieldPrimaryKey(true);
    EXPECT_THAT(keyColumns(), ElementsAre("b", "c", "a"));
    // Moving b to 2 gives c, a, b; the -1 for c then takes it out and leaves a, b.
    b->setPrimaryKey(2);
    c->setPrimaryKey(-1);
    EXPECT_THAT(keyColumns(), ElementsAre("a", "b"));

    // The order of the list does not matter, as b, a completes the key a, b. The second list has
    // the right length but the wrong column.
    const std::vector<PWModelField*> all{b, a};
    const std::vector<PWModelField*> others{a, c};
    EXPECT_TRUE(table->isCompletePrimaryKey(&all));
    EXPECT_FALSE(table->isCompletePrimaryKey(&others));
}

TEST_F(PrimaryKey, AColumnThatJoinsOrLeavesBecomesNotNullInTheSameStep) {
    a->setModelFieldPrimaryKey(true);
    // Without an argument the call toggles: b is outside the key and joins it, while a, further
    // down, is inside and leaves. With true it is no toggle, so b stays where it is and no step is
    // made.
    expectOneStep([&] { return b->cmdSetModelFieldPrimaryKey(); });
    EXPECT_TRUE(b->getNotNull());
    expectNoStep(PWStatusSuccess, [&] { return b->cmdSetModelFieldPrimaryKey(true); });
    expectOneStep([&] { return a->cmdSetModelFieldPrimaryKey(); });
    EXPECT_TRUE(a->getNotNull());
    EXPECT_THAT(keyColumns(), ElementsAre("b"));

    CMDList commands;
    c->cmdSetModelFieldPrimaryKey(true, &commands);
    // One request gives two commands, since c changes in its key membership and in not null. Both
    // must reach the list, or rolling it back would undo only half.
    EXPECT_EQ(commands.size(), 2U);
    rollBack(model.get(), commands);
}

TEST_F(PrimaryKey, IsReplacedWhole) {
    PWModelPrimaryKey* key = table->getModelPrimaryKey();
    const std::unique_ptr<PWModelPrimaryKey> wanted(key->copy());
    wanted->setName("pk");
    wanted->setFillFactor(70);
    // The copied key is empty, so the wanted key holds b alone.
    wanted->setModelFieldPrimaryKey(b, 0, true);
    expectOneStep([&] { return key->cmdSetModelPrimaryKey(wanted.get()); });
    expectNoStep(PWStatusModelPrimaryKeyError, [&] { return key->cmdSetModelPrimaryKey(nullptr); });

    // Source and target are the same object here, so name and columns must survive being copied
    // onto themselves.
    EXPECT_EQ(key->cmdSetModelPrimaryKey(key), PWStatusSuccess);
    EXPECT_STREQ(key->getName(), "pk");
    EXPECT_THAT(keyColumns(), ElementsAre("b"));
    expectOneStep([&] { return table->cmdSetPrimaryKeyName(""); });
}

TEST_F(PrimaryKey, AKeyWithoutANameHasNoneAgainAfterUndo) {
    // No name at all, which the file keeps apart from an empty one.
    table->getModelPrimaryKey()->setName(nullptr);
    expectOneStep([&] { return table->cmdSetPrimaryKeyName("pk"); });
    // expectOneStep ends with the edit redone, so one undo returns to the state before it, where
    // the name is null.
    model->undo();
    EXPECT_EQ(table->getModelPrimaryKey()->getName(), nullptr);
}

TEST_F(Index, ColumnsKnowTheirIndexes) {
    PWModelIndex* first = addIndex("first", a);
    addIndex("second", b);
    // The loop fills positions 2 to 31, with a in each index but the last and c in the last alone.
    for (int number = 3; number <= 32; ++number) addIndex("i" + std::to_string(number), number == 32 ? c : a);
    // An index at position n sets bit n. a is at 0 and 2 to 30, which is 0x7FFFFFFD; the gap is
    // bit 1, the index of b.
    EXPECT_EQ(a->getContainInIndex(), 0x7FFFFFFD);
    EXPECT_EQ(b->getContainInIndex(), 2);
    EXPECT_EQ(c->getContainInIndex(), 1 << kLastIndexBit);
    // Removing position 0 moves the later indexes down by one, so the mask of b goes from 2 to 1.
    table->cmdDeleteModelIndex(first);
    EXPECT_EQ(b->getContainInIndex(), 1);
}

TEST_F(Index, IsReplacedWholeButKeepsItsName) {
    PWModelIndex* index = addIndex("ix", a);
    PWModelIndex wanted(model.get(), "another", nullptr);
    wanted.setComment("why");
    wanted.setMethod("gist");
    wanted.addModelIndexField(b, PWModelFieldOrderDescending);
    wanted.addModelIndexField("lower(c)");
    expectOneStep([&] { return index->cmdSetModelIndex(&wanted); });
    EXPECT_STREQ(index->getName(), "ix");
    EXPECT_EQ(a->getContainInIndex(), 0);
    EXPECT_EQ(b->getContainInIndex(), 1);

    expectNoStep(PWStatusModelIndexError, [&] { return index->cmdSetModelIndex(nullptr); });
    EXPECT_EQ(index->cmdSetModelIndex(index), PWStatusSuccess);
    ASSERT_EQ(index->numberOfModelIndexFields(), 2);
    // Entries must point back to the index that holds them, not to wanted, which lives only as
    // long as this test.
    EXPECT_EQ(index->modelIndexFieldAtIndex(1)->getModelIndex(), index);
}

TEST_F(Index, ItsNameIsTestedInTheSchemaOfItsTable) {
    addIndex("outside", a);
    PWModelField* column = addColumn("x", addTable("u", "s"));
    addIndex("inside", column);
    PWModelIndex* index = addIndex("ix", column);
    EXPECT_EQ(index->rename("inside", nullptr), PWStatusModelIndexAlreadyExist);
    EXPECT_TRUE(index->setName("outside"));
    // The argument is the index's own current name: it must not count as taken.
    EXPECT_TRUE(index->setName(index->getName()));
    EXPECT_STREQ(index->getName(), "outside");
}

/// An index of a schema of its own has its name to itself there, as load reads it: the indexes of its table's schema
/// do not count, nor does it count for them.
TEST_F(Index, OneOfASchemaOfItsOwnIsNamedThereAsLoadReadsIt) {
    PWModelIndex* apart = addIndex("other", a);
    addIndex("ix", addColumn("x", addTable("u")));
    // The schema is set before the name, because "ix" is taken by the index of u in the schema
    // that both tables share.
    apart->setSchema("elsewhere");
    EXPECT_TRUE(apart->setName("ix"));
    EXPECT_EQ(snapshotOfReloaded(*model), snapshot(*model));
}

/// Indexes of one schema of their own share its names, whatever tables they are of: a rename there, a move there and
/// load all find a name of that schema taken.
TEST_F(Index, ThoseOfOneSchemaOfTheirOwnShareItsNames) {
    start(DatabaseTypeOracle);
    // The first "ix" leaves for its own schema at once, which frees the name for the third index
    // below.
    addIndex("ix", a)->setSchema("elsewhere");
    PWModelIndex* second = addIndex("other", addColumn("x", addTable("u")));
    PWModelIndex* third = addIndex("ix", addColumn("y", addTable("w")));
    second->setSchema("elsewhere");
    EXPECT_EQ(second->rename("ix", nullptr), PWStatusModelIndexAlreadyExist);
    EXPECT_STREQ(second->getName(), "other");
    // The status is reset so that the one read after setSchema can only come from that call.
    model->succeed();
    third->setSchema("elsewhere");
    EXPECT_EQ(model->getLastStatus(), PWStatusModelIndexAlreadyExist);
    EXPECT_EQ(third->getSchema(), "");
    EXPECT_EQ(snapshotOfReloaded(*model), snapshot(*model));

    GModel record;
    ASSERT_EQ(model->save(record), PWStatusSuccess);
    for (GModelTable& entry : *record.mutable_table()) {
        // setSchema refuses this state, so the clash is written straight into the record. Load
        // must take it, keep the schema and give the index another name.
        if (entry.name() == "w") entry.mutable_index(0)->set_schema("elsewhere");
    }
    auto reloaded = makeModel(DatabaseTypeOracle);
    ASSERT_EQ(reloaded->load(record), PWStatusSuccess);
    const PWModelIndex* readAgain = reloaded->modelTableWithNameAndSchema("w", nullptr)->modelIndexAtIndex(0);
    EXPECT_EQ(readAgain->getSchema(), "elsewhere");
    EXPECT_STRNE(readAgain->getName(), "ix");
    EXPECT_EQ(snapshotOfReloaded(*reloaded), snapshot(*reloaded));
}

/// Where index names are the table's own, one of a schema of its own still has its table's other indexes beside it,
/// whichever of the two asks.
TEST_F(Index, OneOfASchemaOfItsOwnKeepsItsTablesIndexesBesideIt) {
    start(DatabaseTypeMySQL);
    PWModelIndex* plain = addIndex("plain", a);
    PWModelIndex* apart = addIndex("apart", b);
    apart->setSchema("elsewhere");
    // Each index asks in turn, so the name is refused from the table's schema and from the
    // separate one alike.
    EXPECT_EQ(plain->rename("apart", nullptr), PWStatusModelIndexAlreadyExist);
    EXPECT_EQ(apart->rename("plain", nullptr), PWStatusModelIndexAlreadyExist);
    EXPECT_STREQ(apart->getName(), "apart");
    EXPECT_EQ(snapshotOfReloaded(*model), snapshot(*model));
}

}  // namespace
}  // namespace plotweave::test
