// Seeded sequences of every public call that changes what a file holds, plain and undoable alike, after which the
// model saves a file that loads whole: every object that it wrote is read, and the loaded model saves the same bytes.

#include <gmock/gmock.h>

#include <google/protobuf/util/message_differencer.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/PublicCalls.h"
#include "plotweave/base/plotweave.pb.h"
#include "support/Design.h"

namespace plotweave::test {
namespace {

/// Every declaration that changes what a file holds has its row, and every row names one.
TEST(PublicCalls, EveryDeclarationThatChangesAFileHasItsRow) {
    EXPECT_THAT(missingCalls(), testing::IsEmpty());
}

/// The calls after which the file does not load whole, or not as it was saved, until they are mended: each is drawn,
/// and makes nothing. The list only shrinks.
const std::set<std::string> kAwaitingMends = {
    // A plain removal, or a change of what a record names, that leaves records naming what the file no longer holds:
    // the boxes, connectors, key, index, unique, trigger and relation entries of what was taken out, and the view
    // connectors of a view that no longer reads the table.
    "PWModelTable::retireModelField(PWModelField*)",
    "PWDiagram::removeDiagramObject(PWDiagramObject*)",
    "PWModelRelation::setSourceTable(PWModelTable*)",
    "PWModelRelation::setTargetTable(PWModelTable*)",
    "PWModelRelation::setSourceFields(std::vector<PWModelField*>)",
    "PWModelRelation::setTargetFields(std::vector<PWModelField*>)",
    // An entry of an index or exclusion of neither a column nor an expression, which load drops or save refuses.
    "PWModelIndex::addModelIndexField(std::string, PWModelFieldOrder, int, std::string, PWModelIndexFieldNullsOrder)",
    "PWModelExclude::addModelExcludeElement(std::string, std::string)",
    "PWModelIndexField::setField(PWModelField*)",
    // A connector's end or route that load lays anew.
    "PWDiagramCardinalPlug::placeEnd(_PWPoint)",
    "PWDiagramRelationBase::setSourceDTable(PWDiagramTableBase*)",
    "PWDiagramRelationBase::setTargetDTable(PWDiagramTableBase*)",
};

/// Every call that awaits a mend has its row.
TEST(PublicCalls, EveryCallThatAwaitsAMendHasItsRow) {
    std::set<std::string> rows;
    for (const Call& call : everyCall()) rows.insert(call.key);
    for (const std::string& key : kAwaitingMends) EXPECT_TRUE(rows.contains(key)) << key;
}

/// The objects of a file, counted by kind.
std::map<std::string, int> countsOf(const GModel& record) {
    std::map<std::string, int> counts = {{"tables", record.table_size()},
                                         {"views", record.view_size()},
                                         {"schemas", record.dbschema_size()},
                                         {"relations", record.relation_size()},
                                         {"diagrams", record.diagram_size()}};
    for (const GModelTable& table : record.table()) counts["columns"] += table.field_size();
    for (const GDiagram& diagram : record.diagram()) {
        counts["connectors"] += diagram.relation_size();
        counts["view connectors"] += diagram.viewrelation_size();
        counts["shapes"] += diagram.group_size();
        for (const GDiagramShape& shape : diagram.shape()) {
            ++counts[shape.has_table() || shape.has_view() ? "boxes" : "shapes"];
        }
    }
    return counts;
}

std::string describe(const std::map<std::string, int>& counts) {
    std::ostringstream out;
    for (const auto& [kind, count] : counts) out << kind << ' ' << count << "; ";
    return out.str();
}

/// The file that `model` saves, the active diagram's index aside.
GModel fileOf(PWModel& model) {
    GModel record;
    EXPECT_EQ(model.save(record), PWStatusSuccess) << model.getLastStatusMessage();
    record.clear_activediagramindex();
    return record;
}

/// Empty when `written` loads into a new model that reads every object of it and saves the same bytes, and else what
/// went wrong.
std::string loadFault(const GModel& written) {
    auto reopened = makeModel(DatabaseTypeGeneric);
    GModel loaded = written;  // Load may take what it reads out of the record.
    if (const PWStatus status = reopened->load(loaded); failed(status))
        return "load answers " + std::to_string(status) + " (" + reopened->getLastStatusMessage() + ")";
    const GModel read = fileOf(*reopened);
    if (countsOf(read) != countsOf(written))
        return "written: " + describe(countsOf(written)) + "\nread:    " + describe(countsOf(read));
    if (read.SerializePartialAsString() == written.SerializePartialAsString()) return {};
    std::string difference;
    google::protobuf::util::MessageDifferencer differencer;
    differencer.ReportDifferencesToString(&difference);
    differencer.Compare(written, read);
    return "the second save differs:\n" + difference;
}

constexpr DatabaseType kTypes[] = {DatabaseTypeGeneric, DatabaseTypeMySQL,  DatabaseTypePostgreSQL,
                                   DatabaseTypeOracle,  DatabaseTypeSQLite, DatabaseTypeSQLServer,
                                   DatabaseTypeMariaDB};
constexpr int kCallsInASequence = 60;

/// The design in a database that the seed picks, drawn on two diagrams, after the seed's sequence of calls. With
/// `checkEach`, the file is tried after each call, so that the first fault names its call.
std::string callSequence(unsigned seed, bool checkEach) {
    Calls calls(makeModel(kTypes[seed % std::size(kTypes)]), seed);
    buildDesign(calls.model, seed % 3 == 0 ? "" : "shop");
    // Two diagrams, so that their names may collide.
    drawAll(calls.model);
    drawAll(calls.model);
    calls.model.resetHistory();
    static const std::vector<const Call*> every = [] {
        std::vector<const Call*> rows;
        for (const Call& call : everyCall()) rows.push_back(&call);
        return rows;
    }();
    static const std::vector<const Call*> named = [] {
        std::vector<const Call*> rows;
        std::ranges::copy_if(every, std::back_inserter(rows), &Call::named);
        return rows;
    }();
    for (int step = 0; step < kCallsInASequence; ++step) {
        // Half of them handed a name, as names collide only among those.
        const Call& call = *calls.draw.pick(calls.draw.flag() ? named : every);
        calls.draw.note(call.key);
        if (kAwaitingMends.contains(call.key)) {
            calls.draw.note("(awaiting a mend)");
        } else {
            call.make(calls);
        }
        calls.draw.finish();
        if (!checkEach && step + 1 < kCallsInASequence) continue;
        if (std::string fault = loadFault(fileOf(calls.model)); !fault.empty())
            return fault + "\nafter the calls" + calls.draw.log();
    }
    return {};
}

class CallSequences : public testing::TestWithParam<unsigned> {};

/// One seed alone: --gtest_filter='Seeds/CallSequences.*/17'.
TEST_P(CallSequences, SaveAFileThatLoadsEveryObjectAndSavesTheSameBytes) {
    if (callSequence(GetParam(), false).empty()) return;
    ADD_FAILURE() << "seed " << GetParam() << ": " << callSequence(GetParam(), true);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CallSequences, testing::Range(1U, 301U));

}  // namespace
}  // namespace plotweave::test
