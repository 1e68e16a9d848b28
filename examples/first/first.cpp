#include <plotweave/plotweave.h>

#include <iostream>

int main() {
    PWModel model(PWModelTypeDocument, PWModelLevelPhysical);
    model.setDatabaseType(DatabaseTypePostgreSQL);
    model.setDatabaseVersion(plotweave::version(15));

    PWModelTable* table = nullptr;
    PWModelField* id = nullptr;
    model.cmdCreateModelTable(&table, "customer", nullptr);
    table->cmdCreateModelField(&id, "id");
    id->cmdSetModelFieldType("int8");
    id->cmdSetModelFieldPrimaryKey(true);

    table->cmdRename("client", nullptr);
    model.undo();  // It is "customer" again.

    PWSQL sql(model.getDatabaseVersion(), ServerEditionOrdinary, "public");
    sql.inCreateTable = true;  // As the export does: else the key comes out as an ALTER TABLE clause.
    table->getCreateSQL(sql);
    std::cout << sql.getAllSQLs(model.getDatabaseType());

    if (model.save("first.model") != PWStatusSuccess) {
        std::cerr << model.getLastStatusMessage() << '\n';
        return 1;
    }
}
