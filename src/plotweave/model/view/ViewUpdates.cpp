// Keeping the views of a model reading the same objects when those are renamed or moved.

#include <string>
#include <utility>
#include <vector>

#include "plotweave/base/Ranges.h"
#include "plotweave/model/ModelIndex.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/model/view/SelectRewriter.h"
#include "plotweave/model/view/ViewConnectors.h"
#include "plotweave/undo/PWUndoManager.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

// The readers are gathered once, before the first update runs, so an update that changes a text
// cannot disturb the walk over them. The steps of all the readers go to `commands` in a single
// commit.
template <class Update>
PWStatus cmdUpdateReaders(PWModel& model, const std::string& name, const std::string& schemaName, CMDList* commands,
                          Update update) {
    CommandCollector steps(&model);
    for (PWModelView* view : model.viewsReading(name, schemaName)) update(*view, steps.list());
    return steps.commit(commands);
}

}  // namespace

void plotweave::cmdFollowAllViewTexts(PWModel& model, CMDList* commands) {
    CommandCollector steps(&model);
    for (PWModelView* view : model.getModelViews()) model.cmdUpdateDiagramViewRelations(view, steps.list());
    steps.commit(commands);
}

// Runs the same command as the recorded path, but into a local list that is handed to no caller.
// The entries of `views` must not be null.
void plotweave::followViewTexts(PWModel& model, const std::vector<PWModelView*>& views) {
    CMDList unrecorded;
    for (PWModelView* view : views) {
        // One that the model does not hold has no boxes, nor a status to record about them.
        if (view->isInModel()) model.cmdUpdateDiagramViewRelations(view, &unrecorded);
    }
    // Done only after every view has been handled. The undo manager takes the steps over here,
    // because the list itself ends with this function.
    for (CMDBase* command : unrecorded) model.getUndoManager()->retireCommand(command);
}

void plotweave::followAllViewTexts(PWModel& model) {
    const PWList<PWModelView>& views = model.getModelViews();
    // The views are copied into a vector of their own, so the walk does not depend on the model's
    // list.
    followViewTexts(model, {views.begin(), views.end()});
}

// To be called once the object bears its new name or schema. If a table goes from a to b while the
// texts stay as they are, a view that selects from a loses it and one that selects from b gains
// it, so the readers of both names are followed.
void plotweave::followViewTextsOf(const PWModelObject& object, const FormerName& former) {
    PWModel* model = object.getModel();
    if (!model || !object.isInModel()) return;
    std::vector<PWModelView*> readers = model->viewsReading(former.name, former.schemaName);
    for (PWModelView* view : model->viewsReading(object.nameText(), object.getModelDBSchemaName())) {
        // A view that names both would otherwise be handled twice.
        if (!contains(readers, view)) readers.push_back(view);
    }
    // What a view's own bare names read lies in its schema.
    if (object.getObjectType() == PWModelObjectTypeView) {
        // The type check above is what makes the downcast valid. The const is cast away because
        // following a text takes views that may be changed.
        auto* view = const_cast<PWModelView*>(static_cast<const PWModelView*>(&object));
        if (!contains(readers, view)) readers.push_back(view);
    }
    followViewTexts(*model, readers);
}

// The index supplies candidates by name alone, and the view then decides with the schema and its
// own rules of comparison. The result can hold several objects, tables before views, and is empty
// when nothing answers to the name.
std::vector<PWModelObject*> PWModel::objectsReadBy(const PWModelView& view, const PWParsedObject& item) const {
    std::vector<PWModelObject*> objects;
    for (const PWModelObjectType kind : {PWModelObjectTypeTable, PWModelObjectTypeView}) {
        for (PWModelObject* object : m_index->named(kind, item.tablePart().text)) {
            if (view.refersTo(item, object->nameText(), object->getModelDBSchemaName())) objects.push_back(object);
        }
    }
    return objects;
}

// Takes a name instead of an object, so that it can also be asked about a name that the object no
// longer bears but the texts still use.
std::vector<PWModelView*> PWModel::viewsReading(const std::string& name, const std::string& schemaName) const {
    std::vector<PWModelView*> readers;
    for (PWModelView* view : m_index->viewsNaming(name)) {
        if (view->isReferencingModelObject(name, schemaName)) readers.push_back(view);
    }
    return readers;
}

// The readers are sought under the owner's present name and schema. With v as SELECT a FROM t and
// w as SELECT a FROM v, renaming a to b in t edits v, whose own column is thereby renamed, and
// this method is then called again with v as the owner, which edits w.
PWStatus PWModel::cmdUpdateModelViewFields(std::string newFieldName, std::string oldFieldName, PWModelObject* owner,
                                           CMDList* commands) {
    if (auto status = requireOwnTableOrView(this, owner); failed(status)) return status;
    return cmdUpdateReaders(
        *this, owner->nameText(), owner->getModelDBSchemaName(), commands,
        [&](PWModelView& view, CMDList* steps) { view.cmdUpdateModelField(newFieldName, oldFieldName, owner, steps); });
}

// The object must already bear its new name. Its present schema is passed as the former one too,
// so only the name changes in the texts.
PWStatus PWModel::cmdUpdateModelViewTables(PWModelObject* object, std::string oldName, CMDList* commands) {
    if (auto status = requireOwnTableOrView(this, object); failed(status)) return status;
    return cmdUpdateModelViews(object, {std::move(oldName), object->getModelDBSchemaName()}, commands);
}

PWStatus PWModel::cmdUpdateModelViewSchemas(PWModelObject* object, std::string oldSchemaName, CMDList* commands) {
    if (auto status = requireOwnTableOrView(this, object); failed(status)) return status;
    return cmdUpdateModelViews(object, {object->nameText(), std::move(oldSchemaName)}, commands);
}

// Texts first, connectors second: the readers are looked up again after the rewriting, since the
// connectors depend on what the texts read by then.
PWStatus PWModel::cmdUpdateModelViews(PWModelObject* object, const FormerName& former, CMDList* commands) {
    if (auto status = requireOwnTableOrView(this, object); failed(status)) return status;
    CommandCollector steps(this);
    cmdUpdateReaders(*this, former.name, former.schemaName, steps.list(),
                     [&](PWModelView& view, CMDList* list) { view.cmdUpdateReferences(*object, former, list); });
    // A view whose text has changed has its connectors renewed with it. One that reads the present name unchanged,
    // which named nothing or another object before, or one that still reads the former name, has not.
    std::vector<PWModelView*> readers = viewsReading(former.name, former.schemaName);
    for (PWModelView* view : viewsReading(object->nameText(), object->getModelDBSchemaName())) {
        if (!contains(readers, view)) readers.push_back(view);
    }
    for (PWModelView* view : readers) cmdUpdateDiagramViewRelations(view, steps.list());
    return steps.commit(commands);
}

PWStatus PWModelView::cmdUpdateModelField(std::string newName, std::string oldName, PWModelObject* object,
                                          CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    if (auto status = requireOwnTableOrView(getModel(), object); failed(status)) return status;
    SelectRewriter rewriter(*this);
    const bool renamesOwnColumn = rewriter.renameField(*object, oldName, newName);
    // `renameField` has only collected edits, with positions from the present analysis. The result
    // is therefore taken before the view is given a new SELECT.
    std::string text = rewriter.result();
    // This is also what ends the recursion among views that read each other.
    if (text == m_selectSQL) return PWStatusSuccess;

    CommandCollector steps(getModel());
    cmdSetSelectSQL(std::move(text), steps.list());
    // Comes after the view's own text is set. If views read each other in a circle and the call
    // returns here, the old name is already replaced, the text comes out equal, and the call ends
    // above.
    if (renamesOwnColumn) getModel()->cmdUpdateModelViewFields(newName, oldName, this, steps.list());
    return steps.commit(commands);
}

PWStatus PWModelView::cmdUpdateModelTable(PWModelObject* object, std::string oldName, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    if (auto status = requireOwnTableOrView(getModel(), object); failed(status)) return status;
    return cmdUpdateReferences(*object, {std::move(oldName), object->getModelDBSchemaName()}, commands);
}

PWStatus PWModelView::cmdUpdateModelSchema(PWModelObject* object, std::string oldSchemaName, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    if (auto status = requireOwnTableOrView(getModel(), object); failed(status)) return status;
    return cmdUpdateReferences(*object, {object->nameText(), std::move(oldSchemaName)}, commands);
}

// Expects the object in its new state and `former` as the texts still have it; a part that is the
// same in both gets no edit.
PWStatus PWModelView::cmdUpdateReferences(const PWModelObject& object, const FormerName& former, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    if (auto status = requireOwnTableOrView(getModel(), &object); failed(status)) return status;
    SelectRewriter rewriter(*this);
    const std::string schemaName = object.getModelDBSchemaName();
    if (object.nameText() != former.name) rewriter.renameTable(object, former, object.nameText());
    // Both calls work on the unedited text, so neither sees the other's change. For SELECT a FROM
    // t, renaming t to u and moving it to schema s gives a replacement and an insertion, both at
    // offset 14. The replacement is applied first and the insertion lands before it, giving s.u.
    if (schemaName != former.schemaName) rewriter.moveTable(object, former, schemaName);
    return cmdSetSelectSQL(rewriter.result(), commands);
}

// Bare names in the FROM clause mean objects of the view's own schema, so they would change
// meaning when the view moves. Writing the old schema out keeps them: for a view leaving sales,
// FROM orders JOIN hr.staff becomes FROM sales.orders JOIN hr.staff.
PWStatus PWModelView::cmdUpdateModelSchemaSelf(std::string oldSchemaName, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    // Without a former schema there is nothing to put before the names.
    if (oldSchemaName.empty()) return PWStatusSuccess;
    SelectRewriter rewriter(*this);
    rewriter.qualifyTables(oldSchemaName);
    return cmdSetSelectSQL(rewriter.result(), commands);
}

// `start` counts from the beginning of `text` itself, not from the SELECT keyword. A range that
// does not fit leaves the text as it was: length 5 at start 4 of an 8-character text exceeds the 4
// characters left and is passed over.
void PWModelView::replaceString(std::string& text, int start, int length, const std::string& name, bool quoted) const {
    text = applyEdits(text, {{start, length, spellName(*this, name, quoted)}});
}
