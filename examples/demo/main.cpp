// An example host: designs a small shop and writes all that the library can make of it into a folder.

#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "Gallery.h"
#include "Host.h"
#include "Shop.h"

using namespace demo;
using plotweave::version;

namespace {

void writePictures(PWDiagram& diagram, const OutputFolder& folder) {
    const _PWSize pages = diagram.getSheetDimension();
    render<PWOutputPNG>(diagram, folder.file("shop.png").c_str());
    render<PWOutputSVG>(diagram, folder.file("shop.svg").c_str());
    render<PWOutputPDF>(diagram, 0, 0, 1, pages.width * pages.height, folder.file("shop.pdf").c_str());
}

/// Converts a copy of the design to each database, and exports that.
void writeScripts(PWModel& shop, const OutputFolder& folder) {
    constexpr struct {
        const char* name;
        DatabaseType type;
        int version;
    } kTargets[] = {
        {"mysql", DatabaseTypeMySQL, version(8)},
        {"mariadb", DatabaseTypeMariaDB, version(10, 11)},
        {"postgresql", DatabaseTypePostgreSQL, version(15)},
        {"oracle", DatabaseTypeOracle, version(19)},
        {"sqlserver", DatabaseTypeSQLServer, version(15)},
        {"sqlite", DatabaseTypeSQLite, version(3, 40)},
    };
    for (const auto& target : kTargets) {
        const auto copy = newModel();
        check(shop, shop.saveLoadToModel(copy.get(), PWModelLevelPhysical, target.type, ServerEditionOrdinary,
                                         target.version));
        const std::string path = folder.file("shop." + std::string(target.name) + ".sql");
        check(*copy,
              copy->exportSQL(path.c_str(), target.version, ServerEditionOrdinary, /*defaultSchemaName=*/"",
                              /*useDBSchemaName=*/false, /*withDrop=*/false, /*dropCascade=*/false,
                              /*withPrimaryKey=*/true, /*withForeignKeys=*/true, /*withUniques=*/true,
                              /*withIndexes=*/true, /*withCharsetCollation=*/true, /*withAutoIncValue=*/false,
                              /*withTriggers=*/true, /*withChecks=*/true, /*withExcludes=*/true, /*withRules=*/true));
    }
}

/// Edits the design, and writes the script that brings a database of the saved design up to date.
void writeSynchronisation(PWModel& shop, const std::string& savedDesign, const OutputFolder& folder) {
    PWModelTable& customer = *shop.modelTableWithNameAndSchema("customer", nullptr);
    addColumn(customer, {"phone", "varchar", 30, 0, Column::Optional});
    check(shop, customer.modelFieldWithName("name")->cmdSetModelFieldLength(200));
    PWModelTable& coupon = addTable(shop, "coupon", {{"code", "varchar", 16, 0, Column::Key}, {"customer_id", "int4"}});
    addForeignKey(coupon, "customer_id", customer);

    // A real host fills the target model, and learns the server's defaults, from the database's catalogue.
    PWSyncModel sync(&shop, DatabaseTypePostgreSQL, shop.getDatabaseVersion(), ServerEditionOrdinary, "public");
    PWModel& database = *sync.getTargetModel();
    check(database, database.load(savedDesign.c_str()));
    check(database, database.createModelDBSchema(nullptr, "public"));
    sync.addServerUserValue("postgres");
    sync.addCatalogTablespaceValue("", "pg_default");
    check(shop, sync.compare());

    std::ofstream script(folder.file("shop.sync.sql"));
    for (const PWSQLQuery& statement : sync.getSyncSQLs()) script << statement.sql << ";\n";
    if (!script.flush()) throw std::runtime_error("cannot write the synchronisation script");
}

}  // namespace

int main(int argc, char** argv) try {
    const OutputFolder folder(argc > 1 ? argv[1] : ".");
    const auto shop = newModel();
    designShop(*shop);
    PWDiagram& diagram = drawShop(*shop);

    const std::string savedDesign = folder.file("shop.model");
    check(*shop, shop->save(savedDesign.c_str()));
    writePictures(diagram, folder);
    writeScripts(*shop, folder);
    writeSynchronisation(*shop, savedDesign, folder);
    writeGallery(folder);
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}
