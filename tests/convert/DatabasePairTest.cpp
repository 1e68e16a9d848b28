// One design, taken from every database to every other.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/DataTypes.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelTable.h"
#include "support/Design.h"
#include "support/Export.h"
#include "support/Server.h"

namespace plotweave::test {
namespace {

// Both halves of the suite's Combine read this list, so it yields 6 x 6 = 36 pairs, among them
// each database with itself. An entry added here adds a row and a column of pairs, and makeShop
// has to be able to build the design for it.
constexpr DatabaseType kDatabases[] = {DatabaseTypeMySQL,  DatabaseTypeMariaDB,   DatabaseTypePostgreSQL,
                                       DatabaseTypeOracle, DatabaseTypeSQLServer, DatabaseTypeSQLite};

/// A column of each type that the model's database offers, sized as its catalogue would report it.
void addSampler(PWModel& model) {
    PWModelTable* table = nullptr;
    model.cmdCreateModelTable(&table, "sampler", "");
    int count = 0;
    const char** types = getSupportedDataTypes(model.getDatabaseType(), count);
    for (int position = 0; position < count; ++position) {
        // Lowered for the comparisons below only; setType gets the spelling of the list itself.
        const std::string type = pwToLower(types[position]);
        PWModelField* column = nullptr;
        table->createModelField(&column, ("c" + std::to_string(position)).c_str());
        column->setType(types[position]);
        // Matches by substring, so varchar, nvarchar and varbinary all get the length 20.
        if (type.find("var") != std::string::npos) column->setLength(20);
        if (type == "enum" || type == "set") column->setEnumValue("'a','b'");
        // The lengths after this line are for SQL Server alone. Other databases go on to the next
        // type here.
        if (model.getDatabaseType() != DatabaseTypeSQLServer) continue;
        if (type == "datetime2" || type == "time") column->setLength(7);
        if (type == "float") column->setLength(53);
    }
}

// Builds the source model of a pair. The design is first trimmed to what each database can hold,
// then gets its unique index, the sampler table and a diagram. Clearing the history comes last, so
// that a single undo in a test takes back the conversion and not a part of this setup.
std::unique_ptr<PWModel> makeShop(DatabaseType type) {
    auto model = makeModel(type);
    const Design design = buildDesign(*model, "");
    // A trigger's body is its author's SQL, and no text is that of every server.
    design.customer->cmdDeleteModelTrigger(design.customer->modelTriggerAtIndex(0));
    // The flag means something only to Oracle, and starts off.
    design.customer->modelUniqueAtIndex(0)->setEnabled(type == DatabaseTypeOracle);

    // PostgreSQL and SQLite state uniqueness as a flag on the index, the others here as the
    // index's type. The conversion has to translate between the two forms.
    const auto addUniqueIndex = [&](const char* name, const char* column) {
        PWModelIndex* index = nullptr;
        design.customer->createModelIndex(&index, name);
        index->addModelIndexField(design.customer->modelFieldWithName(column));
        if (type == DatabaseTypePostgreSQL || type == DatabaseTypeSQLite) {
            index->setUnique(true);
        } else {
            index->setType(PWModelIndexTypeUnique);
        }
    };
    addUniqueIndex("ux_name", "name");
    if (isMySQLFamily(type)) {
        // These hold uniqueness only as indexes.
        const std::unique_ptr<PWModelUnique> unique(design.customer->modelUniqueAtIndex(0));
        // Only detaches the constraint from the table; the unique_ptr frees it at the end of the
        // block. The index that follows takes over its name and column, so email stays unique in
        // MySQL and MariaDB too.
        design.customer->delModelUnique(0);
        addUniqueIndex("uq_email", "email");
    }
    addSampler(*model);
    drawAll(*model);
    model->resetHistory();
    return model;
}

std::string exportScript(PWModel& model) {
    return Export{.qualify = false}.of(model);
}

// Takes the model after conversion. For PostgreSQL, MariaDB and SQLite it runs the exported script
// and tries rows against it; for the others it searches the text. A failed ASSERT_TRUE leaves this
// function alone, and the calling test goes on.
void expectServerEnforcesKeys(PWModel& model) {
    const DatabaseType type = model.getDatabaseType();
    if (type != DatabaseTypePostgreSQL && type != DatabaseTypeMariaDB && type != DatabaseTypeSQLite) {
        // Without a server, the text has to show it.
        EXPECT_THAT(exportScript(model), testing::ContainsRegex("UNIQUE INDEX .ux_name"));
        EXPECT_THAT(exportScript(model), testing::HasSubstr("uq_email"));
        EXPECT_THAT(exportScript(model), testing::Not(testing::HasSubstr("DISABLE")));
        return;
    }
    Database database(type);
    ASSERT_TRUE(database.run(exportScript(model)));
    // These two rows must go in first: the view's result and the four refusals below depend on
    // them.
    EXPECT_TRUE(database.run("INSERT INTO customer VALUES (1, 'ann@example.com', 'Ann')"));
    EXPECT_TRUE(database.run("INSERT INTO orders VALUES (1, 1, 500)"));
    EXPECT_EQ(database.column("SELECT name FROM big_orders"), Row{"Ann"});
    // Each refused row breaks one key and is new in the rest. Here id 1 is taken while the email
    // and the name are not, so nothing but the primary key can refuse it. Likewise the last row
    // has a free id, 2, but names customer 9, who does not exist.
    EXPECT_FALSE(database.run("INSERT INTO customer VALUES (1, 'bob@example.com', 'Bob')")) << "primary key";
    EXPECT_FALSE(database.run("INSERT INTO customer VALUES (2, 'bob@example.com', 'Ann')")) << "unique index";
    EXPECT_FALSE(database.run("INSERT INTO customer VALUES (2, 'ann@example.com', 'Bob')")) << "unique constraint";
    EXPECT_FALSE(database.run("INSERT INTO orders VALUES (2, 9, 500)")) << "foreign key";
}

class DatabasePair : public testing::TestWithParam<std::tuple<DatabaseType, DatabaseType>> {
protected:
    // Declared before target, whose initializer reads it; members are initialized in the order of
    // their declaration.
    const DatabaseType to = std::get<1>(GetParam());
    std::unique_ptr<PWModel> source = makeShop(std::get<0>(GetParam()));
    std::unique_ptr<PWModel> target = makeModel(to);
};

TEST_P(DatabasePair, InPlaceTheExportRunsAndOneUndoRestores) {
    // Set before the first snapshot, so that the version belongs to the state that undo must bring
    // back.
    source->setDatabaseVersion(target->getDatabaseVersion());
    const std::string unconverted = snapshot(*source);
    source->cmdSetDatabaseType(to);
    const std::string converted = snapshot(*source);
    // Has to run before the undo, while source still holds the converted design.
    expectServerEnforcesKeys(*source);
    source->undo();
    EXPECT_EQ(snapshot(*source), unconverted);
    source->redo();
    EXPECT_EQ(snapshot(*source), converted);
}

// Here target starts as an empty model of the other database and receives the converted design,
// while source must not change at all.
TEST_P(DatabasePair, ThroughACopyTheExportRunsAndTheSourceStays) {
    const std::string original = snapshot(*source);
    ASSERT_EQ(source->saveLoadToModel(target.get(), PWModelLevelPhysical, to, ServerEditionOrdinary,
                                      target->getDatabaseVersion()),
              PWStatusSuccess);
    expectServerEnforcesKeys(*target);
    EXPECT_EQ(snapshot(*source), original);
}

TEST(UniqueConstraint, BecomesAUniqueIndexUnderAFreeName) {
    const auto model = makeModel(DatabaseTypeSQLite);
    PWModelTable* customer = buildDesign(*model, "").customer;
    PWModelIndex* taken = nullptr;
    ASSERT_EQ(customer->createModelIndex(&taken, "uq_email_ix"), PWStatusSuccess);
    // Gives the constraint the name that the index already has, which SQLite's rules must allow
    // for the test to go on. In MySQL the constraint has to become an index, and there the two
    // names collide.
    ASSERT_TRUE(customer->modelUniqueAtIndex(0)->setName("uq_email_ix"));
    taken->addModelIndexField(customer->modelFieldWithName("name"));
    model->resetHistory();

    model->cmdSetDatabaseType(DatabaseTypeMySQL);
    ASSERT_EQ(customer->numberOfModelUniques(), 0);
    // The index that was there keeps uq_email_ix, so the one made from the constraint gets the
    // suffix _1.
    const PWModelIndex* carried = customer->modelIndexWithName("uq_email_ix_1");
    ASSERT_NE(carried, nullptr);
    EXPECT_TRUE(carried->isUnique());
    ASSERT_EQ(carried->numberOfModelIndexFields(), 1);
    // Compares pointers: the new index must refer to the table's own email column, not to a copy
    // of it.
    EXPECT_EQ(carried->modelIndexFieldAtIndex(0)->getField(), customer->modelFieldWithName("email"));
    model->undo();
    EXPECT_EQ(customer->numberOfModelUniques(), 1);
    EXPECT_EQ(customer->modelIndexWithName("uq_email_ix_1"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Every, DatabasePair,
                         testing::Combine(testing::ValuesIn(kDatabases), testing::ValuesIn(kDatabases)),
                         [](const auto& pair) {
                             // GoogleTest needs a distinct name for each pair. Source comes before
                             // target, so the two directions between two databases differ.
                             return databaseName(std::get<0>(pair.param)) + "To" +
                                    databaseName(std::get<1>(pair.param));
                         });

}  // namespace
}  // namespace plotweave::test
