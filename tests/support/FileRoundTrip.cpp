/*
 * Checks that a saved model survives being loaded and saved again. The record is loaded into a new
 * model, which is saved in turn; the two records are compared first by their counts of objects,
 * which make a short message, and then byte for byte. Longer runs repeat this check between or
 * after the steps that change a model. Throughout, an empty string means that no fault was found.
 */
#include "support/FileRoundTrip.h"

#include <gtest/gtest.h>

#include <google/protobuf/util/message_differencer.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sstream>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/model/PWModel.h"
#include "support/Design.h"

namespace plotweave::test {

// The five kinds listed at the start are present even at 0, while the others appear once a table,
// diagram or shape brings them in. Columns, connectors and shapes are totals over the whole
// record.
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
        counts["layers"] += diagram.group_size();
        for (const GDiagramShape& shape : diagram.shape()) {
            ++counts[shape.has_table() || shape.has_view() ? "boxes" : "shapes"];
        }
    }
    return counts;
}

namespace {

std::string describe(const std::map<std::string, int>& counts) {
    std::ostringstream out;
    for (const auto& [kind, count] : counts) out << kind << ' ' << count << "; ";
    return out.str();
}

}  // namespace

// The active diagram is left out of the comparison. A record given to `loadFault` has to lack it
// too, as one from here does, because the record read back lacks it and the bytes would differ.
GModel fileOf(PWModel& model) {
    GModel record;
    EXPECT_EQ(model.save(record), PWStatusSuccess) << model.getLastStatusMessage();
    EXPECT_TRUE(record.IsInitialized()) << record.InitializationErrorString();
    record.clear_activediagramindex();
    return record;
}

namespace {

/// Whether `read` holds what `written` holds and, beyond it, only connectors, each with at most the place of its name.
/// Empty where every kind is read as often as it was written.
std::string countsDiffer(const std::map<std::string, int>& written, const std::map<std::string, int>& read) {
    if (read == written) return {};
    return "written: " + describe(written) + "\nread:    " + describe(read);
}

// Takes copies because it changes them: a missing kind is read as 0, and both kinds are erased
// before the rest is compared. Going from 1 connector and 0 shapes to 3 and 2 passes, as 2 places
// fit 2 new connectors; 3 new shapes would not.
bool addsOnlyConnectors(std::map<std::string, int> written, std::map<std::string, int> read) {
    const int connectors = read["connectors"] - written["connectors"];
    const int places = read["shapes"] - written["shapes"];
    if (connectors < 0 || places < 0 || places > connectors) return false;
    written.erase("connectors");
    written.erase("shapes");
    read.erase("connectors");
    read.erase("shapes");
    return read == written;
}

std::string loadFault(const GModel& written, PWModelType type, bool mayComplete) {
    auto reopened = makeModel(DatabaseTypeGeneric);
    // Set before loading, and the same type decides below whether added connectors are allowed.
    reopened->setModelType(type);
    GModel loaded = written;  // Load may take what it reads out of the record.
    if (const PWStatus status = reopened->load(loaded); failed(status))
        return "load answers " + std::to_string(status) + " (" + reopened->getLastStatusMessage() + ")";
    const GModel read = fileOf(*reopened);
    if (countsOf(read) != countsOf(written)) {
        // The diagram of a live database shows each relation wherever it shows both tables, so loading one gives the
        // relations that a file's diagram left out their connectors; the file it saves then comes back as it is.
        if (mayComplete && type == PWModelTypeLiveDatabase && addsOnlyConnectors(countsOf(written), countsOf(read))) {
            // The completed record now counts as the written one and has to come back with the
            // same counts and bytes. Passing false ends the recursion after this one repeat.
            return loadFault(read, type, /*mayComplete=*/false);
        }
        return countsDiffer(countsOf(written), countsOf(read));
    }
    return differenceOf(written, read);
}

}  // namespace

// Compares counts alone, and for a live database forgives added connectors without loading
// anything again.
std::string lostObjects(const std::map<std::string, int>& written, const std::map<std::string, int>& read,
                        PWModelType type) {
    if (type == PWModelTypeLiveDatabase && addsOnlyConnectors(written, read)) return {};
    return countsDiffer(written, read);
}

std::string differenceOf(const GModel& written, const GModel& read) {
    // Equal bytes settle it without the slower comparison. The partial form is used because it
    // also accepts a record that lacks required fields.
    if (read.SerializePartialAsString() == written.SerializePartialAsString()) return {};
    std::string difference;
    google::protobuf::util::MessageDifferencer differencer;
    differencer.ReportDifferencesToString(&difference);
    differencer.Compare(written, read);
    // The opening words keep the result from being empty even if the differencer has nothing to
    // report.
    return "the second save differs:\n" + difference;
}

// Looks only directly inside the folders whose names begin with "files-". The paths are sorted
// because a directory iterator gives no fixed order.
std::vector<std::string> earlierModelFiles() {
    std::vector<std::string> found;
    for (const auto& folder : std::filesystem::directory_iterator(PLOTWEAVE_TEST_DATA)) {
        if (!folder.path().filename().string().starts_with("files-")) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path().extension() == ".model") found.push_back(entry.path().string());
        }
    }
    std::ranges::sort(found);
    return found;
}

std::string loadFault(const GModel& written, PWModelType type) {
    return loadFault(written, type, /*mayComplete=*/true);
}

// The seed picks the database by its remainder by 7 and the schema by its remainder by 3, so 21
// seeds in a row from 0 cover every pairing. Seed 9 gives PostgreSQL (9 % 7 = 2) without a schema
// (9 % 3 = 0).
std::unique_ptr<PWModel> seededDesign(unsigned seed) {
    constexpr DatabaseType kTypes[] = {DatabaseTypeGeneric, DatabaseTypeMySQL,  DatabaseTypePostgreSQL,
                                       DatabaseTypeOracle,  DatabaseTypeSQLite, DatabaseTypeSQLServer,
                                       DatabaseTypeMariaDB};
    auto model = makeModel(kTypes[seed % std::size(kTypes)]);
    buildDesign(*model, seed % 3 == 0 ? "" : "shop");
    return model;
}

// A fault that the step itself reports comes before the check of the file. Without `checkEach`
// only the last step is followed by that check, and with 0 steps nothing is checked.
std::string firstFault(PWModel& model, int steps, bool checkEach, const std::function<std::string()>& step) {
    for (int taken = 1; taken <= steps; ++taken) {
        if (std::string fault = step(); !fault.empty()) return fault;
        if (!checkEach && taken < steps) continue;
        if (std::string fault = loadFault(fileOf(model), model.getModelType()); !fault.empty()) return fault;
    }
    return {};
}

// Runs the sequence quickly first and, only on a fault, again with a check after each step, to
// report the earliest. The sequence therefore has to do the same for the same seed. The seed is
// named even if the second run finds nothing.
std::string faultOfSeed(unsigned seed, const std::function<std::string(unsigned seed, bool checkEach)>& sequence) {
    if (sequence(seed, false).empty()) return {};
    return "seed " + std::to_string(seed) + ": " + sequence(seed, true);
}

}  // namespace plotweave::test
