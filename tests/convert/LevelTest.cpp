/*
 * Checks what a design keeps, loses or has renamed when its model changes level or database. Most
 * tests start from one PostgreSQL design and take one of two paths: a conversion into a second
 * model, which must leave the first untouched, or a conversion in place, which must be a single
 * step that undo and redo can cross. For the path in place, the test first sets the new level or
 * database, and then has the objects adapted to it. Results are compared as snapshots of the whole
 * model or as single attributes. The last test needs no design and converts the method of a lone
 * index.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plotweave/convert/PropertyConversion.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "support/Design.h"
#include "support/Names.h"
#include "support/Printers.h"

namespace plotweave::test {
namespace {

using testing::ElementsAre;

// Each test gets a fresh design in PostgreSQL, at the physical level and with its diagram. convert
// leaves that model alone and returns another, while adapt changes it, so pointers taken from
// design show the result of adapt but not of convert.
class Level : public testing::Test {
protected:
    /// Converts through a copy, which must leave `source` as it was.
    static std::unique_ptr<PWModel> convert(PWModel& source, PWModelLevel level,
                                            DatabaseType type = DatabaseTypeOracle) {
        const std::string before = snapshot(source);
        auto target = makeModel(type);
        // The Azure edition is asked for in each conversion, whatever the target, so that tests
        // can see where it is dropped and where it stays.
        EXPECT_EQ(source.saveLoadToModel(target.get(), level, type, ServerEditionAzure, target->getDatabaseVersion()),
                  PWStatusSuccess);
        EXPECT_EQ(snapshot(source), before);
        // One sum checks both models: neither the reading nor the filling may leave a step to
        // undo.
        EXPECT_EQ(source.getUndoCount() + target->getUndoCount(), 0);
        EXPECT_FALSE(target->getModified());
        return target;
    }

    /// Runs the level conversion in place, and sees that it is one step that can be undone and redone.
    void adapt() {
        // Taken after the test has set the level or the database, so undo must return to objects
        // not yet adapted, under the new settings.
        const std::string before = snapshot(*model);
        model->cmdConvertObjectsToCurrentPWModelLevel();
        const std::string after = snapshot(*model);
        model->undo();
        EXPECT_EQ(snapshot(*model), before);
        model->redo();
        EXPECT_EQ(snapshot(*model), after);
    }

    // Must stay the first of the three members: the initializers of design and diagram dereference
    // it.
    std::unique_ptr<PWModel> model = makeModel(DatabaseTypePostgreSQL);
    Design design = buildDesign(*model);
    PWDiagram* diagram = drawAll(*model);
};

TEST_F(Level, LogicalKeepsColumnsKeysAndIndexes) {
    // No type is passed, so convert asks for Oracle. A logical model belongs to no database, and
    // the request gives way to the generic type, version 1 and the ordinary edition.
    const auto logical = convert(*model, PWModelLevelLogical);
    EXPECT_EQ(logical->getDatabaseType(), DatabaseTypeGeneric);
    EXPECT_EQ(logical->getDatabaseVersion(), version(1));
    EXPECT_EQ(logical->getServerEdition(), ServerEditionOrdinary);
    // The schema shop survives only as a prefix of the names, and the view big_orders has become
    // the third table. That is why the counts of views and schemas below must both be zero.
    ASSERT_THAT(namesOf(logical->getModelTables()), ElementsAre("shop.customer", "shop.orders", "shop.big_orders"));
    EXPECT_EQ(logical->numberOfModelViews() + logical->numberOfModelDBSchema(), 0);

    const PWModelTable& customer = *logical->modelTableAtIndex(0);
    const PWModelTable& orders = *logical->modelTableAtIndex(1);
    EXPECT_STREQ(customer.getComment(), "Who buys");
    EXPECT_STREQ(customer.modelFieldWithName("id")->getType(), "INT");
    EXPECT_TRUE(customer.hasPrimaryKeyConstraint());
    EXPECT_EQ(customer.numberOfModelUniques(), 1);
    EXPECT_EQ(orders.numberOfModelIndexes(), 1);
    // Triggers, rules, checks and excludes have no place in a logical model. Counts cannot be
    // negative, so a sum of zero means that each is zero.
    EXPECT_EQ(customer.numberOfModelTriggers() + customer.numberOfModelRules() + orders.numberOfModelChecks() +
                  orders.numberOfModelExcludes(),
              0);
    EXPECT_THAT(namesOf(*logical->modelRelationAtIndex(0)->getSourceFields()), ElementsAre("customer_id"));
    EXPECT_EQ(logical->diagramAtIndex(0)->getDiagramNotation(), PWDiagramNotationDefault);
}

TEST_F(Level, ConceptualKeepsOnlyTablesAndRelations) {
    // Goes down one level at a time. The logical model in between is a temporary that lives until
    // the end of this statement, long enough for the second conversion to read it.
    const auto conceptual = convert(*convert(*model, PWModelLevelLogical), PWModelLevelConceptual);
    ASSERT_EQ(conceptual->numberOfModelTables(), 3);
    for (const PWModelTable* table : conceptual->getModelTables()) {
        EXPECT_EQ(table->numberOfModelFields() + table->numberOfModelIndexes() + table->numberOfModelUniques(), 0);
        EXPECT_EQ(table->getComment(), nullptr);
    }
    ASSERT_EQ(conceptual->numberOfModelRelations(), 1);
    PWModelRelation* relation = conceptual->modelRelationAtIndex(0);
    // The relation still joins its two tables, but the columns it ran over are gone, so both lists
    // of fields must be empty.
    EXPECT_TRUE(relation->getSourceFields()->empty() && relation->getTargetFields()->empty());
    EXPECT_NE(relation->getActiveDiagramRelation(), nullptr);
    // Only the conceptual level draws in crow's foot notation; the way back to the physical level,
    // below, must return to the default.
    EXPECT_EQ(conceptual->diagramAtIndex(0)->getDiagramNotation(), PWDiagramNotationCrowsFoot);

    const auto physical = convert(*conceptual, PWModelLevelPhysical, DatabaseTypeSQLServer);
    EXPECT_EQ(physical->diagramAtIndex(0)->getDiagramNotation(), PWDiagramNotationDefault);
    // SQL Server has an Azure edition, so here the edition that convert asks for is kept, unlike
    // in the logical model.
    EXPECT_EQ(physical->getServerEdition(), ServerEditionAzure);
}

TEST_F(Level, ASchemaIsFoldedIntoAFreeName) {
    // This table has no schema and a dot in its own name, so it already holds the name that
    // customer in shop would fold into. The next one is itself in shop, so its name is folded as
    // well and gets out of the way of orders.
    model->cmdCreateModelTable(nullptr, "shop.customer", "");
    model->cmdCreateModelTable(nullptr, "shop.orders", "shop");
    model->cmdSetModelLevel(PWModelLevelConceptual);
    adapt();
    // shop and customer make shop.customer, which is taken, so a 1 is added. orders finds
    // shop.orders free and needs no number.
    EXPECT_STREQ(design.customer->getName(), "shop.customer1");
    EXPECT_STREQ(design.orders->getName(), "shop.orders");
}

TEST_F(Level, AViewBecomesATableInItsPlace) {
    // Four columns, one for each way to get a name: a plain one, a duplicate, an alias and an
    // expression without an alias.
    design.view->setSelectSQL("SELECT c.id, o.id, o.total AS amount, o.total * 2 FROM customer c, orders o");
    PWDiagramView* viewBox = diagram->findDiagramViewByModelView(design.view);
    // Place, boldness and selection are set to values that a new box would hardly have by itself,
    // so that the comparison below shows they were carried over.
    viewBox->cmdSetObjectRect(PWMakeRect(700, 400, 300, 200));
    viewBox->cmdSetBold(true);
    viewBox->setSelected(true);
    const std::string before = snapshot(*model);

    model->cmdConvertViewToTable(design.view);
    const PWModelTable* table = model->modelTableWithNameAndSchema("big_orders", "shop");
    ASSERT_NE(table, nullptr);
    // The second id becomes id_copy_1, the alias names the third column, and the last takes the
    // text of its expression.
    EXPECT_THAT(namesOf(*table->getFields()), ElementsAre("id", "id_copy_1", "amount", "o.total * 2"));
    const PWDiagramTable* box = diagram->findDiagramTableByModelTable(table);
    ASSERT_NE(box, nullptr);
    // The view's box is read after the conversion that replaced it: it has to outlive the step,
    // since undo puts it back.
    EXPECT_EQ(box->getRect(), viewBox->getRect());
    EXPECT_EQ(box->getObjectColor(), viewBox->getObjectColor());
    EXPECT_TRUE(box->getBold() && box->getSelected());
    model->undo();
    EXPECT_EQ(snapshot(*model), before);
}

/// Below the physical level names compare without case, so a view that has a table's name in another letter case is
/// renamed apart by the change of level, and becomes a table under its new name.
TEST_F(Level, AViewThatATableNamesInAnotherCaseIsRenamedApartAndBecomesATable) {
    PWModelView* clash = nullptr;
    ASSERT_EQ(model->cmdCreateModelView(&clash, "Orders", "shop"), PWStatusSuccess);
    model->resetHistory();
    // The plain setter already renames the view, and does so without a step. Orders and orders are
    // one name at the logical level, hence Orders Copy 1.
    model->setModelLevel(PWModelLevelLogical);
    EXPECT_STREQ(clash->getName(), "Orders Copy 1");
    EXPECT_EQ(model->getUndoCount(), 0);

    adapt();
    EXPECT_EQ(model->numberOfModelViews(), 0);
    // The tables made from views follow the old ones, in the order of the views.
    EXPECT_THAT(namesOf(model->getModelTables()),
                ElementsAre("shop.customer", "shop.orders", "shop.big_orders", "shop.Orders Copy 1"));
}

TEST_F(Level, AnOldServerLosesItsViewsAndTriggers) {
    model->setDatabaseType(DatabaseTypeMySQL);
    // MySQL has views and triggers from version 5.0 on, so 4.1 has neither.
    model->setDatabaseVersion(version(4, 1));
    adapt();
    // At the physical level the view is dropped, not turned into a table: the count stays at the
    // design's two.
    EXPECT_EQ(model->numberOfModelTables(), 2);
    EXPECT_EQ(model->numberOfModelViews() + design.customer->numberOfModelTriggers(), 0);
}

// Sets attributes that SQLite lacks next to some that it has, then switches the database and
// adapts. Both groups are checked, so a conversion that reset too much would fail as surely as one
// that reset too little.
TEST_F(Level, OnlyUnsupportedAttributesAreReset) {
    PWModelField* email = design.customer->modelFieldWithName("email");
    PWModelIndexField* entry = design.orders->modelIndexAtIndex(0)->modelIndexFieldAtIndex(0);
    PWModelTrigger* trigger = design.customer->modelTriggerAtIndex(0);
    design.orders->setIdentitySeed(100);
    design.orders->setFillFactor(70);
    design.orders->addInheritFrom("base");
    design.orders->setAutoIncValue(5);
    design.orders->modelCheckAtIndex(0)->setEnabled(false);
    email->setDimension(2);
    email->setCollation("NOCASE");
    entry->setOpClass("int4_ops");
    entry->setCollation("NOCASE");
    trigger->setIsTruncate(true);
    design.relation->setMatchFull(true);
    design.relation->setOnDelete("CASCADE");
    design.view->setViewOwner("ann");
    model->setDatabaseType(DatabaseTypeSQLite);
    adapt();

    // The expected options are the defaults plus the one value that SQLite keeps. Comparing the
    // whole struct shows in one go that the identity seed, the fill factor and the inherited table
    // were reset.
    TableOptions kept;
    kept.autoIncValue = 5;
    EXPECT_EQ(design.orders->options(), kept);
    EXPECT_TRUE(design.orders->modelCheckAtIndex(0)->getEnabled());
    EXPECT_EQ(design.customer->getComment(), nullptr);
    EXPECT_EQ(email->getDimension(), 0);
    EXPECT_STREQ(email->getCollation(), "NOCASE");
    // Looked up again, since adapt has converted, undone and redone, and the index need not hold
    // the same entry object as before.
    entry = design.orders->modelIndexAtIndex(0)->modelIndexFieldAtIndex(0);
    // Joined, the two strings equal NOCASE only if the operator class is empty and the collation
    // was kept.
    EXPECT_EQ(entry->getOpClass() + entry->getCollation(), "NOCASE");
    EXPECT_FALSE(trigger->getIsTruncate());
    // Only the truncate flag goes; the trigger and its column stay.
    EXPECT_EQ(trigger->numberOfModelTriggerFields(), 1);
    EXPECT_FALSE(design.relation->getMatchFull());
    EXPECT_EQ(design.relation->getOnDelete(), "CASCADE");
    EXPECT_EQ(design.view->options(), ViewOptions{});
    EXPECT_EQ(design.view->numberOfModelRules(), 0);
}

// The design already fits its own database, so there is nothing to convert. Both calls still count
// as steps, and undoing such a step must not touch the model.
TEST_F(Level, AModelInOrderRecordsAStepThatHoldsNoSnapshot) {
    model->cmdConvertObjectsToCurrentPWModelLevel();
    model->cmdConvertObjectsToCurrentPWModelLevel();
    ASSERT_EQ(model->getUndoCount(), 2);
    // Undoing a snapshot would take these back.
    design.orders->modelFieldAtIndex(1)->setLength(7);
    design.orders->modelIndexAtIndex(0)->setMethod("GIN");
    design.relation->setOnDelete("CASCADE");
    const std::string edited = snapshot(*model);
    // The three edits above went through plain setters, which are no steps. A step that restored a
    // snapshot would lose the length 7, the GIN method and the CASCADE rule.
    model->undo();
    EXPECT_EQ(snapshot(*model), edited);
}

// Follows one index through four databases. PostgreSQL's flag becomes Oracle's unique type with
// the flag off, then SQLite's flag with the normal type, then SQL Server's unique type. Each
// conversion starts from the result of the one before, so a uniqueness lost on the way would show
// at the end.
TEST_F(Level, AUniqueIndexStaysUniqueTheWayTheTargetSaysSo) {
    design.orders->modelIndexAtIndex(0)->setUnique(true);
    // Returns the attributes by value, so those of a temporary model can still be read in the last
    // check.
    const auto indexOf = [](const auto& of) { return of->modelTableAtIndex(1)->modelIndexAtIndex(0)->attributes(); };
    const auto oracle = convert(*model, PWModelLevelPhysical, DatabaseTypeOracle);
    EXPECT_EQ(indexOf(oracle).type, PWModelIndexTypeUnique);
    EXPECT_FALSE(indexOf(oracle).unique);
    const auto sqlite = convert(*oracle, PWModelLevelPhysical, DatabaseTypeSQLite);
    EXPECT_EQ(indexOf(sqlite).type, PWModelIndexTypeNormal);
    EXPECT_TRUE(indexOf(sqlite).unique);
    EXPECT_EQ(indexOf(convert(*sqlite, PWModelLevelPhysical, DatabaseTypeSQLServer)).type, PWModelIndexTypeUnique);
}

TEST(IndexMethod, IsTranslatedWhereTheTargetHasAWordForIt) {
    // Each row gives a method in some letter case, the databases on both sides and the target's
    // version. Several rows stand at a boundary: BRIN exists from PostgreSQL 9.5 on, so brin is
    // respelled for 9.5 and left alone for 9.4. Rows that stay within PostgreSQL show that the
    // spelling is put right even when the database does not change.
    const struct {
        DatabaseType from;
        const char* method;
        DatabaseType to;
        int version;
        const char* translated;  ///< Null when the method stays.
    } cases[] = {
        {DatabaseTypeMySQL, "btree", DatabaseTypePostgreSQL, version(15), "B-Tree"},
        {DatabaseTypePostgreSQL, "Hash", DatabaseTypeMariaDB, version(10), "HASH"},
        {DatabaseTypePostgreSQL, "sp-gist", DatabaseTypePostgreSQL, version(15), "SP-GiST"},
        {DatabaseTypePostgreSQL, "brin", DatabaseTypePostgreSQL, version(9, 5), "BRIN"},
        {DatabaseTypePostgreSQL, "brin", DatabaseTypePostgreSQL, version(9, 4), nullptr},
        {DatabaseTypePostgreSQL, "sp-gist", DatabaseTypePostgreSQL, version(9, 1), nullptr},
        {DatabaseTypePostgreSQL, "gin", DatabaseTypePostgreSQL, version(8, 1), nullptr},
        {DatabaseTypePostgreSQL, "r-tree", DatabaseTypePostgreSQL, version(15), "R-Tree"},
        {DatabaseTypePostgreSQL, "brin", DatabaseTypeMariaDB, version(10), nullptr},
        {DatabaseTypePostgreSQL, "gist", DatabaseTypeMySQL, version(8), nullptr},
        {DatabaseTypePostgreSQL, "Hash", DatabaseTypeMySQL, version(4), nullptr},
        {DatabaseTypeMySQL, "", DatabaseTypePostgreSQL, version(15), nullptr},
        {DatabaseTypeMySQL, "HASH", DatabaseTypeSQLServer, version(15), nullptr},
    };
    for (const auto& test : cases) {
        // The index has no table, so the conversion of this property has to manage with the index
        // and the arguments alone.
        PWModelIndex index(nullptr, "ix", nullptr);
        index.setMethod(test.method);
        const bool changed = pwConvertModelObjectProperty(&index, PropertyIndexMethod, PWModelLevelPhysical, test.from,
                                                          0, ServerEditionOrdinary, PWModelLevelPhysical, test.to,
                                                          test.version, ServerEditionOrdinary, nullptr);
        EXPECT_EQ(changed, test.translated != nullptr) << test.method;
        // A method without a translation must keep its exact spelling: brin stays brin in lower
        // case.
        EXPECT_EQ(index.getMethod(), test.translated ? test.translated : test.method);
    }
}

}  // namespace
}  // namespace plotweave::test
