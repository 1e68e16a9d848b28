#include <gtest/gtest.h>

#include <google/protobuf/text_format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/DiagramRules.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/PWDiagramObject.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "support/Design.h"
#include "support/FileRoundTrip.h"
#include "support/TempFolder.h"

// The files that earlier versions saved load whole: every schema, table, column, view, relation, diagram and object on
// a diagram that the version that wrote a file read from it, and every value as the rules read the one written. Each
// folder's README tells how its files were made.

namespace plotweave::test {
namespace {

const std::filesystem::path kData = PLOTWEAVE_TEST_DATA;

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
    // A derived name is one that no other object of the file holds, so that each keeps its own.
    {"diagrams-of-one-name-and-its-copy",
     {"diagram Main\n  1 orders\ndiagram Main Copy 1\n", "diagram Main Copy 2\n  1 orders\ndiagram Main Copy 1\n"}},
    // The writing version read a column of its sibling's name under the default name.
    {"column-renamed-as-sibling", {"id name Field 1\n", "id name name_copy_1\n"}},
    {"column-renamed-as-sibling-beside-its-copy", {"at a Field 1 a_copy_1\n", "at a a_copy_2 a_copy_1\n"}},
};

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

/// The fields and entries that lead from a record to a message in it.
using Route = std::vector<std::pair<const FieldDescriptor*, int>>;

/// A value of a record that the saved one holds otherwise: where it is, and the messages that hold either.
struct Difference {
    std::string path;
    Route route;  ///< To the holders.
    const Message* written;
    const Message* saved;
    const FieldDescriptor* field;
    int index;  ///< In a list, else -1.
};

std::string textOf(const Message& message, const FieldDescriptor& field, int index) {
    std::string text;
    google::protobuf::TextFormat::PrintFieldValueToString(message, &field, index, &text);
    return text;
}

/// Every value in which `saved` differs from `written`, field by field; a list of another length differs as a whole.
void differences(const Message& written, const Message& saved, const std::string& path, const Route& route,
                 std::vector<Difference>& found) {
    const auto* descriptor = written.GetDescriptor();
    const auto* w = written.GetReflection();
    const auto* r = saved.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        const std::string at = path + "." + field->name();
        const bool holds = field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
        if (!field->is_repeated()) {
            if (!holds && textOf(written, *field, -1) != textOf(saved, *field, -1)) {
                found.push_back({at, route, &written, &saved, field, -1});
            } else if (holds && (w->HasField(written, field) || r->HasField(saved, field))) {
                Route inside = route;
                inside.emplace_back(field, -1);
                differences(w->GetMessage(written, field), r->GetMessage(saved, field), at, inside, found);
            }
            continue;
        }
        const int count = w->FieldSize(written, field);
        if (count != r->FieldSize(saved, field)) {
            found.push_back({at + " (of " + std::to_string(count) + " entries)", route, &written, &saved, field, -1});
            continue;
        }
        for (int k = 0; k < count; ++k) {
            const std::string entry = at + "[" + std::to_string(k) + "]";
            if (!holds && textOf(written, *field, k) != textOf(saved, *field, k)) {
                found.push_back({entry, route, &written, &saved, field, k});
            } else if (holds) {
                Route inside = route;
                inside.emplace_back(field, k);
                differences(w->GetRepeatedMessage(written, field, k), r->GetRepeatedMessage(saved, field, k), entry,
                            inside, found);
            }
        }
    }
}

Message* follow(Message& record, const Route& route) {
    Message* at = &record;
    for (const auto& [field, index] : route) {
        at = index < 0 ? at->GetReflection()->MutableMessage(at, field)
                       : at->GetReflection()->MutableRepeatedMessage(at, field, index);
    }
    return at;
}

/// The value that the object keeps as its own where a file holds none: that of the same place once `written` without
/// the value (or, for a colour, without the whole colour) has been loaded and saved again.
std::string ownValue(const GModel& written, const Difference& d, bool wholeMessage) {
    GModel without = written;
    Route route = d.route;
    if (wholeMessage) {
        const auto [field, index] = route.back();
        route.pop_back();
        follow(without, route)->GetReflection()->ClearField(follow(without, route), field);
        route.emplace_back(field, index);
    } else {
        follow(without, route)->GetReflection()->ClearField(follow(without, route), d.field);
    }
    PWModel model(PWModelTypeDocument, PWModelLevelPhysical);
    if (failed(model.load(without))) return "(no load)";
    GModel saved;
    model.save(saved);
    return textOf(*follow(saved, route), *d.field, d.index);
}

double writtenNumber(const Difference& d) {
    const auto* reflection = d.written->GetReflection();
    return d.field->cpp_type() == FieldDescriptor::CPPTYPE_DOUBLE ? reflection->GetDouble(*d.written, d.field)
                                                                  : reflection->GetInt32(*d.written, d.field);
}

template <class Number>
std::string asText(Number number) {
    GColor scratch;  // Printed as the record prints a value of its type.
    std::string text;
    if constexpr (std::is_floating_point_v<Number>) {
        scratch.set_r(number);
        google::protobuf::TextFormat::PrintFieldValueToString(scratch, GColor::descriptor()->field(0), -1, &text);
    } else {
        text = std::to_string(number);
    }
    return text;
}

/// What the rules make of the number or setting that `d` finds written, as the record prints it; empty where they
/// give no value of their own, so that the saved one differs from the written one unexplained.
std::string readAs(const GModel& record, const Difference& d) {
    const std::string kind = d.field->containing_type()->name();
    const std::string& name = d.field->name();
    const double value = writtenNumber(d);
    if (kind == "GColor") {
        const GColor& colour = static_cast<const GColor&>(*d.written);
        if (std::isnan(colour.r()) || std::isnan(colour.g()) || std::isnan(colour.b()) || std::isnan(colour.a()))
            return ownValue(record, d, true);
        return asText(std::clamp(value, 0.0, 255.0));
    }
    if (name == "opacity" || name == "Opacity") {
        return std::isnan(value) ? ownValue(record, d, false) : asText(std::clamp(value, 0.0, 1.0));
    }
    if (kind == "GModelField" && name == "length") return asText(rules::readableColumnLength(value));
    if (kind == "GModelField" && name == "decimal") return asText(rules::readableColumnDecimal(value));
    if (name.ends_with("Cardinality")) return asText(rules::readableCardinality(value));
    if (kind == "GModel" && name == "serverEdition") return asText(rules::readableServerEdition(value));
    if (kind == "GModel" && name == "modelCaseSensitivity") return asText(rules::readableCaseSensitivity(value));
    if (kind == "GDiagram" && (name == "paperWidth" || name == "paperHeight")) {
        const GDiagram& diagram = static_cast<const GDiagram&>(*d.written);
        const _PWSize pages = rules::readableSheetDimension({diagram.paperwidth(), diagram.paperheight()});
        return asText(name == "paperWidth" ? pages.width : pages.height);
    }
    if (kind == "GPaper" && name.ends_with("Margin")) return asText(std::max(value, 0.0));
    return {};
}

/// Each file of each version's folder, as "folder/name".
std::vector<std::string> files() {
    std::vector<std::string> names;
    for (const std::filesystem::path file : earlierModelFiles()) {
        names.push_back(file.parent_path().filename().string() + "/" + file.stem().string());
    }
    std::ranges::sort(names);
    return names;
}

class EarlierFiles : public testing::TestWithParam<std::string> {};

TEST_P(EarlierFiles, LoadWholeAndSaveWhatLoadsTheSame) {
    const std::filesystem::path file = kData / GetParam();
    const std::string name = file.filename().string();
    std::string expected = readFile(file.string() + ".objects");
    ASSERT_FALSE(expected.empty());
    if (const auto derived = kDerived.find(name); derived != kDerived.end()) {
        const std::size_t at = expected.rfind(derived->second.read);
        ASSERT_NE(at, std::string::npos);
        expected.replace(at, derived->second.read.size(), derived->second.now);
    }

    PWModel model(PWModelTypeDocument, PWModelLevelPhysical);
    ASSERT_EQ(model.load((file.string() + ".model").c_str()), PWStatusSuccess) << model.getLastStatusMessage();
    EXPECT_EQ(listing(model), expected);
    EXPECT_EQ(snapshotOfReloaded(model), snapshot(model));

    GModel written;
    std::ifstream in(file.string() + ".model", std::ios::binary);
    ASSERT_TRUE(written.ParseFromIstream(&in));
    GModel saved;
    ASSERT_EQ(model.save(saved), PWStatusSuccess);
    // Every value is saved as the rules read the one written.
    std::vector<Difference> found;
    differences(written, saved, "", {}, found);
    for (const Difference& d : found) {
        const bool scalar = !d.field->is_repeated() || d.index >= 0;
        const std::string wrote = scalar ? textOf(*d.written, *d.field, d.index) : "another list";
        const std::string read = scalar ? textOf(*d.saved, *d.field, d.index) : "a list of another length";
        std::string expected;
        if (scalar && d.field->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
            // A name that the rules refuse is read under a derived one, which the listing holds.
            if (d.field->name() == "name" && kDerived.contains(name)) expected = read;
        } else if (scalar) {
            expected = readAs(written, d);
        }
        EXPECT_EQ(read, expected) << d.path << " was written " << wrote;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, EarlierFiles, testing::ValuesIn(files()), [](const auto& info) {
    std::string name = info.param;
    std::ranges::replace(name, '-', '_');
    std::ranges::replace(name, '/', '_');
    return name;
});

}  // namespace
}  // namespace plotweave::test
