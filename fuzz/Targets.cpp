/*
 * Drives the library with outside bytes the way a host would: load or paste, export, paint, save,
 * undo, or parse and rename. Faults show up as sanitizer reports, or as a `std::logic_error` from
 * `require` when a promise is broken. Variations such as the database or the paint type follow
 * from the input's length, so the same bytes take the same path again. Files go to one scratch
 * folder under fixed names, which runs in the same process share, so they must not overlap.
 */
#include "fuzz/Targets.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/control/PWNavigator.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/output/PWVectorOutputs.h"
#include "quillet/quillet.h"
#include "support/Design.h"
#include "support/Export.h"
#include "support/Picture.h"
#include "support/TempFolder.h"
#include "support/TestViewer.h"

using namespace plotweave::test;

namespace plotweave::fuzz {
namespace {

// `promise` is worded as the statement that should hold, so a failure reads "not true: undo takes
// a paste back".
void require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(std::string("not true: ") + promise);
}

std::string scratchFile(std::string_view name) {
    // Created by the first call and kept until the program ends, so that paths handed out earlier
    // stay usable.
    static const TempFolder folder;
    return folder.file(name);
}

/// One of `count` choices. It follows from the input, so that a run can be repeated, and no byte is set aside for it.
std::uint32_t choose(const std::string& bytes, std::uint32_t count) {
    // 10 bytes with a `count` of 3 give 1, and an empty input gives 0. `count` must not be 0. Two
    // choices with the same `count` agree within a run.
    return static_cast<std::uint32_t>(bytes.size() % count);
}

DatabaseType chooseDatabase(const std::string& bytes) {
    // The `+ 1` brings MariaDB within reach. A database with a higher value would never be chosen.
    return static_cast<DatabaseType>(choose(bytes, DatabaseTypeMariaDB + 1));
}

constexpr _PWSize kWindowSize = {300, 200};
// The 1200 by 800 area that `paint` renders comes to 300 by 200 at this zoom, the same as the
// window.
constexpr double kZoom = 0.25;

void paintInControl(PWModel& model, PWPaintType type) {
    TestViewer viewer(&model, kWindowSize);
    viewer.setZoomRatio(kZoom);
    if (type == PWPaintTypeNavigator) {
        PWNavigator navigator;
        const TestWindow window(navigator, kWindowSize);
        navigator.setViewer(&viewer);
        window.screenshot();
        // Detaches the viewer while both are alive. At the end of the block the window goes first,
        // then the navigator; the viewer outlasts them.
        navigator.setViewer(nullptr);
    } else {
        model.backUpForPreview();
        model.setPreviewMode(type == PWPaintTypePreview);
        viewer.screenshot();
        // The callers go on to save, copy or undo with this model, so it must not stay in preview
        // mode.
        model.setPreviewMode(false);
    }
}

void paint(PWModel& model, const std::string& bytes) {
    const auto type = static_cast<PWPaintType>(choose(bytes, PWPaintTypeJPEG + 1));
    // These three types are painted through a control. The others are rendered once for each
    // diagram, so a model without diagrams paints nothing there.
    if (type == PWPaintTypeScreen || type == PWPaintTypePreview || type == PWPaintTypeNavigator) {
        return paintInControl(model, type);
    }
    for (PWDiagram* diagram : model.getDiagrams()) {
        if (type == PWPaintTypePDF) {
            PWOutputPDF output(&model);
            output.setOutputProperties(diagram, 0, 0, 1, 1, scratchFile("page.pdf").c_str());
            output.paint();
        } else {
            renderDiagram(*diagram, PWMakeRect(0, 0, 1200, 800), type, kZoom);
        }
    }
}

void exportScript(PWModel& model) {
    Export{.drop = true}.to(model, scratchFile("script.sql").c_str());
}

/// Reads each text to its end, for the sanitizer to see.
template <class... Texts>
void read(Texts... texts) {
    // A null text counts as 0. Storing into a volatile keeps the compiler from dropping the
    // `strlen` calls, whose result nobody uses. The fold over `+` needs at least one argument.
    [[maybe_unused]] const volatile std::size_t length = ((texts ? std::strlen(texts) : 0) + ...);
}

void readCondition(const QExpr* condition) {
    for (const QExpr* leaf = quillet_expr_first(condition); leaf; leaf = quillet_expr_next(leaf)) {
        read(quillet_expr_name(leaf), quillet_expr_complex(leaf), quillet_expr_aggre_func_param(leaf));
        quillet_expr_parens_level(leaf);
    }
}

// Nothing is checked for null or for a parse error first, so the accessors are also tried on
// whatever a failed parse leaves. Results that are numbers are dropped, since the call itself is
// what counts.
void readSelect(QuilletHandle* handle) {
    const QSelectStmt* select = quillet_select(handle);
    for (auto* column = quillet_select_column_at(select, 0); column; column = quillet_select_column_next(column)) {
        read(quillet_select_column_name(column), quillet_select_column_alias(column),
             quillet_select_column_complex(column), quillet_select_column_aggre_func_param(column));
    }
    for (auto* item = quillet_select_tab_first(select); item; item = quillet_select_tab_next(item)) {
        read(quillet_select_tab_name(item), quillet_select_tab_alias(item), quillet_select_tab_complex(item));
        quillet_select_tab_parens_level(item);
    }
    quillet_select_number_of_tables(select);
    readCondition(quillet_select_where_expr(select));
    readCondition(quillet_select_having_expr(select));
    read(quillet_select_where_string(select), quillet_select_having_string(select),
         quillet_select_order_by_string(select), quillet_select_group_by_string(select),
         quillet_select_limit_string(select), quillet_select_limit_limit(select), quillet_select_limit_offset(select));

    // Starts as nulls, which `read` accepts, so a part that the call leaves unset is not read
    // through a stray pointer.
    const char* parts[8] = {};
    quillet_select_by_parts(handle, parts, parts + 1, parts + 2, parts + 3, parts + 4, parts + 5, parts + 6, parts + 7);
    for (const char* part : parts) read(part);
}

void parse(const char* text, std::uint32_t dialect, std::uint32_t mode, std::uint32_t option) {
    QuilletHandle* handle = quillet_create_parser(dialect, text, mode, option);
    read(quillet_last_error_msg(handle));
    for (std::uint32_t index = 0; index < quillet_number_of_quorbel_param(handle); ++index) {
        const QQorParam* marker = quillet_quorbel_param_at(handle, index);
        // Measured with `strlen`, as the parser gets a C string that ends at the first NUL. In a
        // text of 10 bytes, a marker at 5 may have a length of 5, but not 6.
        require(quillet_quorbel_param_start(marker) + quillet_quorbel_param_length(marker) <= std::strlen(text),
                "a parameter marker lies within the text");
    }
    readSelect(handle);
    // Has to come last, since the handle owns the SELECT that `readSelect` walks through.
    quillet_free(handle);
}

}  // namespace

void useModelFile(const std::string& bytes) {
    const std::string path = scratchFile("input.model");
    writeFile(path, bytes);
    PWModel model(choose(bytes, 3) == 0 ? PWModelTypeLiveDatabase : PWModelTypeDocument, PWModelLevelPhysical);
    const bool loaded = succeeded(model.load(path.c_str()));

    // A refused file leaves what was read until then, and that must be safe to use too.
    exportScript(model);
    paint(model, bytes);
    if (failed(model.save(path.c_str()))) {
        // `path` still holds the input from `writeFile`, because the export and the PDF use other
        // names. Any difference therefore comes from the save.
        require(readFile(path) == bytes, "a failed save leaves the file as it was");
    } else if (loaded) {
        require(succeeded(model.load(path.c_str())), "what was loaded and saved loads again");
    }
}

void useClipboard(const std::string& bytes) {
    const auto model = makeModel(chooseDatabase(bytes));
    buildDesign(*model);
    // Without boxes for the design's own objects, those on the clipboard can stand for them.
    if (choose(bytes, 3) == 0) {
        drawAll(*model);
    } else {
        model->cmdCreateDiagram(nullptr);
        model->setActiveDiagram(0);
    }
    // Forgets the steps that built the design. Otherwise, after a paste that adds no step, `undo`
    // would take back part of the design and the comparison below would fail.
    model->resetHistory();
    const std::string before = snapshot(*model);

    model->cmdPaste(bytes.data(), static_cast<int>(bytes.size()), {-1, -1}, nullptr);
    exportScript(*model);
    paint(*model, bytes);
    model->copy();
    // A model that cannot be saved skips this check. The record is loaded into a fresh model, so
    // the pasted one stays as it is for `undo`.
    if (GModel record; succeeded(model->save(record))) {
        PWModel reloaded(PWModelTypeDocument, PWModelLevelPhysical);
        require(succeeded(reloaded.load(record)), "a model loads again after a paste");
    }
    model->undo();
    // Export, paint, copy and save ran in between, so this also fails if one of them changes what
    // the snapshot shows.
    require(snapshot(*model) == before, "undo takes a paste back");
    model->redo();
}

void usePicture(const std::string& bytes) {
    // Picks the extension by the first bytes. Whatever starts like neither PNG nor JPEG, an empty
    // input included, goes in as a bitmap.
    const std::string path = scratchFile(bytes.starts_with("\x89P")  ? "picture.png"
                                         : bytes.starts_with("\xFF") ? "picture.jpg"
                                                                     : "picture.bmp");
    writeFile(path, bytes);
    const auto model = makeModel(DatabaseTypeGeneric);
    drawAll(*model)->createDiagramImageFromFile(nullptr, {10, 10}, path.c_str());
    // No design was built, so an empty diagram means that the picture was refused and there is
    // nothing to paint.
    if (model->getActiveDiagram()->numberOfDiagramObjects() > 0) paint(*model, bytes);
}

void useSQL(const std::string& bytes) {
    for (std::uint32_t mode : {QuilletModeParse, QuilletModeTokensOnly, QuilletModeAny}) {
        for (std::uint32_t dialect = QuilletDialectMySQL; dialect <= QuilletDialectMariaDB; ++dialect) {
            parse(bytes.c_str(), dialect, mode, 0);
        }
        // The loop above uses option 0 throughout, so SQL Server gets a second pass with 1.
        parse(bytes.c_str(), QuilletDialectMSSQL, mode, 1);
    }

    const auto model = makeModel(chooseDatabase(bytes));
    const Design design = buildDesign(*model);
    // Takes the whole string, while `parse` above stops at the first NUL. It comes before the
    // renames, so that they meet a view that already holds the text.
    design.view->cmdSetSelectSQL(bytes);
    design.customer->modelFieldWithName("name")->cmdRename("full name", nullptr);
    design.customer->cmdRename("client", "shop");
}

}  // namespace plotweave::fuzz
