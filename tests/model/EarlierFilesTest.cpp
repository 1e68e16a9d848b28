#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/PWDiagramObject.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "support/Design.h"
#include "support/TempFolder.h"

// The files that earlier versions saved load whole: every schema, table, column, view, relation, diagram and object on
// a diagram that the version that wrote a file read from it. The folder's README tells how each was made.

namespace plotweave::test {
namespace {

const std::filesystem::path kFolder = std::filesystem::path(PLOTWEAVE_TEST_DATA) / "files-2c437cf";

/// What a model holds, by kind and name, as the generator of the files lists it.
std::string listing(PWModel& model) {
    std::ostringstream out;
    for (PWModelDBSchema* schema : model.getModelDBSchemas()) out << "schema " << schema->getName() << '\n';
    for (PWModelTable* table : model.getModelTables()) {
        out << "table " << table->getModelDBSchemaName() << '.' << table->getName() << ':';
        for (PWModelField* column : *table->getFields()) out << ' ' << column->getName();
        out << '\n';
    }
    for (PWModelView* view : model.getModelViews()) {
        out << "view " << view->getModelDBSchemaName() << '.' << view->getName() << '\n';
    }
    for (PWModelRelation* relation : model.getModelRelations()) {
        out << "relation " << relation->getName() << ": " << relation->getSourceTable()->getName() << " -> "
            << relation->getTargetTable()->getName() << '\n';
    }
    for (PWDiagram* diagram : model.getDiagrams()) {
        out << "diagram " << diagram->getName() << '\n';
        std::vector<std::string> objects;
        for (const auto* list : {diagram->getShapes(), diagram->getRelations()}) {
            for (PWDiagramObject* object : *list) {
                objects.push_back("  " + std::to_string(object->getObjectType()) + ' ' + object->getName() + '\n');
            }
        }
        std::ranges::sort(objects);
        for (const std::string& object : objects) out << object;
    }
    return out.str();
}

/// A name that today's rules refuse is read under a derived one: the line as the writing version read it, and as it
/// is read now.
struct Derived {
    std::string read;
    std::string now;
};

const std::map<std::string, Derived> kDerived = {
    {"diagrams-of-one-name", {"diagram Main\n  1 orders\n", "diagram Main Copy 1\n  1 orders\n"}},
    {"diagram-made-without-name", {"diagram \n", "diagram Diagram 1\n"}},
    {"diagram-renamed-as-another", {"diagram Main\n  1 audit\n", "diagram Main Copy 1\n  1 audit\n"}},
    // The writing version read a column of its sibling's name under the default name.
    {"column-renamed-as-sibling", {"id name Field 1\n", "id name name_copy_1\n"}},
};

std::vector<std::string> files() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kFolder)) {
        if (entry.path().extension() == ".model") names.push_back(entry.path().stem().string());
    }
    std::ranges::sort(names);
    return names;
}

class EarlierFiles : public testing::TestWithParam<std::string> {};

TEST_P(EarlierFiles, LoadWholeAndSaveWhatLoadsTheSame) {
    const std::string& name = GetParam();
    std::string expected = readFile((kFolder / (name + ".objects")).string());
    ASSERT_FALSE(expected.empty());
    if (const auto derived = kDerived.find(name); derived != kDerived.end()) {
        const std::size_t at = expected.rfind(derived->second.read);
        ASSERT_NE(at, std::string::npos);
        expected.replace(at, derived->second.read.size(), derived->second.now);
    }

    PWModel model(PWModelTypeDocument, PWModelLevelPhysical);
    ASSERT_EQ(model.load((kFolder / (name + ".model")).c_str()), PWStatusSuccess) << model.getLastStatusMessage();
    EXPECT_EQ(listing(model), expected);
    EXPECT_EQ(snapshotOfReloaded(model), snapshot(model));
}

INSTANTIATE_TEST_SUITE_P(Files, EarlierFiles, testing::ValuesIn(files()), [](const auto& info) {
    std::string name = info.param;
    std::ranges::replace(name, '-', '_');
    return name;
});

}  // namespace
}  // namespace plotweave::test
