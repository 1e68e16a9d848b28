/*
 * Checks what copying and cutting hand to the host, using the bytes and the SQL script that the
 * fixture keeps from the copy message. The tests parse those bytes back into a record, look for
 * statements in the script, and cover an empty selection, a missing diagram and objects that
 * cannot be saved. The last test works on a copied record alone, with the functions that rename
 * references inside it.
 */
#include <gmock/gmock.h>

#include "clipboard/ClipboardFixture.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/Renaming.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/view/PWModelView.h"

namespace plotweave::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

TEST_F(Clipboard, CopySendsTheSelectionAsARecordAndAsSQL) {
    open(DatabaseTypeSQLServer);
    const std::string before = snapshot(*model);
    EXPECT_EQ(model->copy(), PWStatusSuccess);
    EXPECT_EQ(host.count(PWMessageCopy), 1);
    EXPECT_EQ(host.codes().front(), PWMessageBeforeMacro);
    EXPECT_EQ(host.codes().back(), PWMessageAfterMacro);
    // Copying may send messages, wrapped as a macro, but must leave the model as it was.
    EXPECT_EQ(snapshot(*model), before);

    const GModel record = copiedRecord();
    EXPECT_EQ(record.table_size(), 2);
    EXPECT_EQ(record.view_size(), 1);
    EXPECT_EQ(record.dbschema_size(), 1);
    EXPECT_EQ(record.relation_size(), 1);
    EXPECT_EQ(record.diagram_size(), 1);
    EXPECT_EQ(record.databasetype(), DatabaseTypeSQLServer);
    EXPECT_EQ(record.databaseversion(), model->getDatabaseVersion());
    EXPECT_EQ(record.modellevel(), PWModelLevelPhysical);
    // The order matters: the customer table comes before the table whose foreign key points to it,
    // and the view comes after both. The next check makes sure that no GO line separates the
    // statements.
    EXPECT_THAT(script, ContainsRegex(R"(CREATE TABLE \[shop\]\.\[customer\].*;.*CREATE TABLE .*VIEW .*;)"));
    EXPECT_THAT(script, Not(HasSubstr("\nGO")));
}

TEST_F(Clipboard, AnAbsurdArrayDoesNotFloodTheSQL) {
    design.orders->modelFieldWithName("total")->setDimension(1'000'000);
    model->copy();
    EXPECT_THAT(script, HasSubstr("int4[][]"));
    // Two brackets for each of a million dimensions would take two million characters, so this
    // limit fails unless the dimensions are cut short.
    EXPECT_LT(script.size(), 10'000U);
}

TEST_F(Clipboard, AForeignKeyIsCopiedOnlyWithBothOfItsTables) {
    diagram->unselectObject(diagram->findDiagramTableByModelTable(design.customer));
    model->copy();
    // The order table is still selected, but its foreign key points to the customer table, which
    // is not, so the record has to do without the relation.
    EXPECT_EQ(copiedRecord().table_size(), 1);
    EXPECT_EQ(copiedRecord().relation_size(), 0);
}

TEST_F(Clipboard, CuttingNothingStillReplacesTheClipboardAndRecordsNoStep) {
    diagram->unselectAll();
    EXPECT_EQ(model->cmdCut(), PWStatusSuccess);
    // With a diagram but no selection, the clipboard receives a record that still names the
    // diagram. Without an active diagram both the bytes and the script are empty; joining them
    // checks both at once.
    EXPECT_EQ(copiedRecord().diagram(0).name(), diagram->getName());
    model->setActiveDiagram(nullptr);
    EXPECT_EQ(model->cmdCut(), PWStatusSuccess);
    EXPECT_EQ(bytes + script, "");
    EXPECT_EQ(model->getUndoCount(), 0);
}

TEST_F(Clipboard, AnObjectThatCannotBeSavedStopsACut) {
    for (PWModelObject* object : std::initializer_list<PWModelObject*>{
             design.orders->modelCheckAtIndex(0), design.orders->getModelDBSchema(), design.view, design.relation}) {
        const std::string name = object->nameText();
        // The name is taken away without a command, so the undo count below stays at 0 unless the
        // cut records something. It is put back at the end of the round, so one object at a time
        // is at fault.
        plotweave::InPlaceRename::putBack(*object, nullptr);
        EXPECT_EQ(model->cmdCut(), PWStatusModelSaveError) << name;
        EXPECT_EQ(model->getLastStatus(), PWStatusModelSaveError) << name;
        plotweave::InPlaceRename::putBack(*object, name.c_str());
    }
    EXPECT_EQ(host.count(PWMessageCopy), 0);
    EXPECT_EQ(model->getUndoCount(), 0);
    EXPECT_TRUE(diagram->findDiagramTableByModelTable(design.orders));
}

TEST_F(Clipboard, ReferencesInARecordAreRenamedOnlyWhereNameAndSchemaMatch) {
    model->copy();
    GModel record = copiedRecord();
    const auto rename = [&record](const char* schema) {
        PWModel::replaceGDiagramTableName(record, "orders", "sales", schema);
        PWModel::replaceGDiagramViewName(record, "big_orders", "big_sales", schema);
        PWModel::replaceGModelRelationTableName(record, "orders", "sales", schema);
        PWModel::replaceGModelRelationTableName(record, "customer", "client", schema);
    };
    // The schema differs in case alone. That must not count as a match, and the record has to
    // serialise to the very bytes it was read from.
    rename("SHOP");
    EXPECT_EQ(record.SerializeAsString(), bytes);

    rename("shop");
    PWModel::replaceGDiagramRelationName(record, "fk_orders_customer", "fk");
    // The box of the customer table keeps its name, because that rename was asked of the relations
    // only. Boxes and relations refer to tables separately, so a full rename needs both functions.
    EXPECT_THAT(record.diagram(0).DebugString(),
                ContainsRegex(R"(modelTableName: "customer".*modelTableName: "sales".*"big_sales".*Name: "fk")"));
    EXPECT_EQ(record.relation(0).sourcetablename(), "sales");
    EXPECT_EQ(record.relation(0).targettablename(), "client");
}

}  // namespace
}  // namespace plotweave::test
