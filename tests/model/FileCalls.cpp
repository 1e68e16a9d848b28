// The rows of the model's file: saves, and loads into the sequence's model, mid-sequence, of the file that it saves
// now or saved before, of the files that earlier versions wrote, and of such files as earlier versions' setters let a
// model write. A load that answers success has read every object of its file, counted by kind, and what follows works
// on the objects that it read; one that refuses the file has changed nothing and records its status.

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/PublicCalls.h"
#include "plotweave/base/plotweave.pb.h"
#include "support/FileRoundTrip.h"
#include "support/TempFolder.h"

namespace plotweave::test {

namespace {

/// The files of every earlier version's folder.
const std::vector<std::string>& earlierFiles() {
    static const std::vector<std::string> files = earlierModelFiles();
    return files;
}

/// Where the rows write a file to load by its path; each row writes it before it reads it.
const TempFolder& scratch() {
    static const TempFolder folder;
    return folder;
}

/// A file for a load row to read: its bytes, and what load makes of them beyond reading each object.
struct File {
    std::string bytes;
    /// The path that holds the bytes, where they are a file already.
    std::string path;
    /// Schema entries of a name read before, which load leaves out.
    int schemasLeftOut = 0;
    /// The model's own file as it is now, which it saves again byte for byte once it has loaded it.
    bool own = false;
    /// No file is there.
    bool missing = false;
};

File holding(std::string bytes) {
    File file;
    file.bytes = std::move(bytes);
    return file;
}

GModel recordOf(const std::string& bytes) {
    GModel record;
    record.ParsePartialFromString(bytes);
    return record;
}

/// The model's file as its setters in earlier versions let it be written, each of these now and then, where the model
/// has what it takes: two diagrams of one name, a nameless column, a repeated schema, a sheet of no pages, and a column
/// length below the range.
File damaged(Calls& c) {
    GModel record = fileOf(c.model);
    File file;
    if (c.draw.flag()) {
        c.draw.note("(two diagrams of one name)");
        if (record.diagram_size() == 1) *record.add_diagram() = record.diagram(0);
        if (record.diagram_size() > 1) {
            const int earlier = c.draw.below(record.diagram_size() - 1);
            const int later = earlier + 1 + c.draw.below(record.diagram_size() - earlier - 1);
            record.mutable_diagram(later)->set_name(record.diagram(earlier).name());
        }
    }
    if (c.draw.flag() && record.table_size() > 0) {
        c.draw.note("(a nameless column)");
        GModelTable& table = *record.mutable_table(c.draw.below(record.table_size()));
        GModelField& column = *table.add_field();
        column.set_name("");
        column.set_type(table.field_size() > 1 ? table.field(0).type() : "int");
    }
    if (c.draw.flag() && record.dbschema_size() > 0) {
        c.draw.note("(a repeated schema)");
        *record.add_dbschema() = record.dbschema(c.draw.below(record.dbschema_size()));
        file.schemasLeftOut = 1;
    }
    if (c.draw.flag() && record.diagram_size() > 0) {
        c.draw.note("(a sheet of no pages)");
        GDiagram& diagram = *record.mutable_diagram(c.draw.below(record.diagram_size()));
        diagram.set_paperwidth(0);
        diagram.set_paperheight(0);
    }
    if (c.draw.flag() && record.table_size() > 0) {
        c.draw.note("(a column length of -2)");
        GModelTable& table = *record.mutable_table(c.draw.below(record.table_size()));
        if (table.field_size() > 0) table.mutable_field(c.draw.below(table.field_size()))->set_length(-2);
    }
    file.bytes = record.SerializePartialAsString();
    return file;
}

/// A file of any kind for a load to read; `byPath` draws too those that hold no model, which only a path may name.
File drawnFile(Calls& c, bool byPath) {
    switch (c.draw.below(byPath ? 7 : 5)) {
        case 0: c.draw.note("(its own file now)"); return {fileOf(c.model).SerializePartialAsString(), "", 0, true};
        case 1:
            if (!c.saved.empty()) {
                c.draw.note("(the file that it saved last)");
                return holding(c.saved);
            }
            [[fallthrough]];
        case 2: {
            const std::string& path = c.draw.pick(earlierFiles());
            c.draw.note("(" + std::filesystem::path(path).parent_path().filename().string() + "/" +
                        std::filesystem::path(path).filename().string() + ")");
            return {readFile(path), path};
        }
        case 3: return damaged(c);
        case 4: {
            c.draw.note("(a file of a later version)");
            GModel record = fileOf(c.model);
            record.set_modelversion(200);
            return holding(record.SerializePartialAsString());
        }
        case 5: {
            c.draw.note("(the first half of its own file)");
            std::string bytes = fileOf(c.model).SerializePartialAsString();
            bytes.resize(bytes.size() / 2);
            return holding(std::move(bytes));
        }
        default: c.draw.note("(no file)"); return {"", scratch().file("none.model"), 0, false, true};
    }
}

/// Checks what `load` did with `file`, and sets `c.fault` where it went wrong: `before` is the model's file before it.
void checkLoad(Calls& c, const File& file, const GModel& before, PWStatus status) {
    GModel record;
    const bool parses = !file.missing && record.ParsePartialFromString(file.bytes) && record.IsInitialized();
    const PWStatus refusal = !parses                       ? PWStatusModelInvalidFileFormat
                             : record.modelversion() > 199 ? PWStatusModelVersionNotSupported
                                                           : PWStatusSuccess;
    const std::string answered = "load answers " + std::to_string(status) + " (" + c.model.getLastStatusMessage() + ")";
    if (status != refusal) {
        c.fault = answered + ", where it should answer " + std::to_string(refusal);
    } else if (c.model.getLastStatus() != status) {
        c.fault = answered + ", and records " + std::to_string(c.model.getLastStatus());
    } else if (failed(status)) {
        if (std::string changed = differenceOf(before, fileOf(c.model)); !changed.empty())
            c.fault = "a refused load changes the model: " + changed;
        return;
    }
    if (!c.fault.empty() || failed(status)) return;
    // What the calls took out may name objects that the load destroyed.
    c.letGoOfTakenOut();
    c.aim = nullptr;
    const GModel read = fileOf(c.model);
    std::map<std::string, int> expected = countsOf(record);
    expected["schemas"] -= file.schemasLeftOut;
    if (std::string lost = lostObjects(expected, countsOf(read), c.model.getModelType()); !lost.empty()) {
        c.fault = "load does not read every object of the file:\n" + lost;
    } else if (file.own && countsOf(read) == expected) {
        record.clear_activediagramindex();
        if (std::string changed = differenceOf(record, read); !changed.empty()) c.fault = changed;
    }
}

}  // namespace

std::vector<Call> fileCalls() {
    return {
        {"PWModel::save(GModel&)",
         [](Calls& c) {
             GModel record;
             if (const PWStatus status = c.model.save(record); failed(status)) {
                 c.fault = "save answers " + std::to_string(status) + " (" + c.model.getLastStatusMessage() + ")";
                 return;
             }
             c.saved = record.SerializePartialAsString();
         }},
        {"PWModel::save(const char*)",
         [](Calls& c) {
             // Now and then into a folder that is not there, which is refused.
             const bool nowhere = c.draw.below(6) == 0;
             const std::string path = nowhere ? scratch().file("none/drawn.model") : scratch().file("drawn.model");
             if (nowhere) c.draw.note("(a folder that is not there)");
             const PWStatus status = c.model.save(path.c_str());
             if (nowhere != failed(status)) {
                 c.fault = "save answers " + std::to_string(status) + " (" + c.model.getLastStatusMessage() + ")";
             } else if (!nowhere && c.model.getModified()) {
                 c.fault = "the model is still modified once it is saved";
             } else if (!nowhere) {
                 c.saved = readFile(path);
             }
         }},
        // A load is handed the names of a whole file, which may collide among themselves: it is drawn as often as
        // the rows handed a name.
        {"PWModel::load(GModel&)",
         [](Calls& c) {
             const File file = drawnFile(c, false);
             const GModel before = fileOf(c.model);
             GModel record = recordOf(file.bytes);
             checkLoad(c, file, before, c.model.load(record));
         },
         true},
        {"PWModel::load(const char*)",
         [](Calls& c) {
             File file = drawnFile(c, true);
             if (file.path.empty()) writeFile(scratch().file("drawn.model"), file.bytes);
             const GModel before = fileOf(c.model);
             const std::string path = file.path.empty() ? scratch().file("drawn.model") : file.path;
             checkLoad(c, file, before, c.model.load(path.c_str()));
         },
         true},
    };
}

}  // namespace plotweave::test
