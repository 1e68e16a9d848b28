/*
 * Implements a model's settings, paper and history calls, along with its construction and
 * teardown. The setters of level, database type and case rule ask the rules, pass the value to a
 * store function, and then, if it differs from the old one, rename clashing objects apart and let
 * the history go. The store functions change the setting, make the index forget its numbering and
 * tell the host, so loading and replayed steps can use them without the renames. Undo, redo and
 * jumps are left to the undo manager, inside a macro bracket that ends with a flush of the active
 * diagram.
 */
#include "plotweave/model/PWModel.h"

#include <utility>

#include "plotweave/dialect/PWIdentifier.h"
#include "plotweave/dialect/PropertySupport.h"
#include "plotweave/graphics/PWImages.h"
#include "plotweave/graphics/PWPaper.h"
#include "plotweave/graphics/PaperRules.h"
#include "plotweave/model/FileFormat.h"
#include "plotweave/model/ModelIndex.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/commands/CMDSetPage.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/undo/PWMacroNotifier.h"
#include "plotweave/undo/PWUndoManager.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

std::unique_ptr<PWPaper> initialPaper(PWModelType type) {
    auto paper = std::make_unique<PWPaper>(type == PWModelTypeDocument ? "A4" : "A3");
    if (type == PWModelTypeLiveDatabase) paper->setPaperOrientation(PWPaperOrientationLandscape);
    return paper;
}

}  // namespace

// Members are initialised in the order the header declares them, so initialPaper reads m_modelType
// after an invalid type has become a document. The undo manager receives this before m_index
// exists, so its constructor must not reach the index.
PWModel::PWModel(PWModelType type, PWModelLevel level)
    : m_modelType(succeeded(rules::modelType(type)) ? type : PWModelTypeDocument),
      m_modelLevel(succeeded(rules::modelLevel(level)) ? level : PWModelLevelPhysical),
      m_databaseVersion(version(1)),
      m_modelVersion(kFileVersion),
      m_paper(initialPaper(m_modelType)),
      m_undoManager(std::make_unique<PWUndoManager>(this)),
      m_index(std::make_unique<ModelIndex>()) {
    PWImages::loadResourceImages();
    // A file records the level, and load refuses one that names none, so such a model would save a file that no model
    // opens. The refusal is the new model's last status.
    if (failed(rules::ask(*this, rules::modelType(type)))) return;
    // Reached only when the type was accepted, so if both arguments are invalid, the refusal of
    // the type is the one that stays.
    rules::ask(*this, rules::modelLevel(level));
}

PWModel::~PWModel() {
    releaseControls();
    // The history announces its end, and the host may answer by asking the model for it: reset() would already
    // have nulled the pointer.
    std::default_delete<PWUndoManager>()(m_undoManager.get());
    // The object is already deleted; without this release the unique_ptr would delete it a second
    // time.
    static_cast<void>(m_undoManager.release());
    destroyContents();
}

// Goes from what refers to what is referred to: diagrams, relations, views and tables, then
// schemas. Retired schemas come last because tables or views may still point to them.
void PWModel::destroyContents() {
    destroyDiagrams();
    *m_index = ModelIndex();
    m_relations.clear();
    m_views.clear();
    m_tables.clear();
    m_schemas.clear();
    m_retiredSchemas.clear();
}

// Changes the type alone: the paper picked from it at construction stays.
void PWModel::setModelType(PWModelType type) {
    if (failed(rules::ask(*this, rules::modelType(type)))) return;
    m_modelType = type;
}

void PWModel::setModelLevel(PWModelLevel level) {
    if (failed(rules::ask(*this, rules::modelLevel(level)))) return;
    const PWModelLevel oldLevel = m_modelLevel;
    storeModelLevel(level);
    if (level == oldLevel) return;
    CMDList unrecorded;
    cmdRenameApart(&unrecorded);
    followBoxSides(unrecorded);
    // The renames and moves stay applied, but their commands go to the undo manager without
    // becoming steps.
    for (CMDBase* command : unrecorded) m_undoManager->retireCommand(command);
    forgetStepsOfOtherRules();
}

void PWModel::storeModelLevel(PWModelLevel level) {
    if (failed(rules::ask(*this, rules::modelLevel(level)))) return;
    m_modelLevel = level;
    m_index->forgetNumbering();
    // Sent once the level and the index are up to date, since the host is called synchronously and
    // may query the model from its callback.
    DoCallback(PWMessageModelLevelChanged, 0, 0);
    notifyDatabaseInfoChanged();
}

PWStatus PWModel::setDatabaseType(DatabaseType type) {
    const DatabaseType oldType = m_databaseType;
    if (auto status = storeDatabaseType(type); failed(status)) return status;
    if (type != oldType) renameApartUnrecorded();
    return succeed();
}

PWStatus PWModel::storeDatabaseType(DatabaseType type) {
    if (auto status = rules::ask(*this, rules::databaseType(type)); failed(status)) return status;
    // Read before the member changes. Views are parsed again only if the old and new types map to
    // different parser dialects.
    const int oldDialect = databaseTypeToParserServerType(m_databaseType);
    m_databaseType = type;
    m_index->forgetNumbering();
    // A view reads what its text names as the model's database reads the text.
    if (databaseTypeToParserServerType(type) != oldDialect) {
        for (PWModelView* view : getModelViews()) view->parseSelectSQL(view->getSelectSQL());
    }
    notifyDatabaseInfoChanged();
    return succeed();
}

void PWModel::setDatabaseVersion(int version) {
    m_databaseVersion = version;
    notifyDatabaseInfoChanged();
}

void PWModel::setServerEdition(ServerEdition edition) {
    if (failed(rules::ask(*this, rules::serverEdition(edition)))) return;
    // With any other database type, a valid edition is stored as the ordinary one without a
    // refusal.
    m_serverEdition = m_databaseType == DatabaseTypeSQLServer ? edition : ServerEditionOrdinary;
    notifyDatabaseInfoChanged();
}

void PWModel::setModelCaseSensitivity(PWModelCaseSensitivity sensitivity) {
    if (failed(rules::ask(*this, rules::caseSensitivity(sensitivity)))) return;
    const PWModelCaseSensitivity oldSensitivity = m_caseSensitivity;
    storeModelCaseSensitivity(sensitivity);
    if (sensitivity != oldSensitivity) renameApartUnrecorded();
}

void PWModel::storeModelCaseSensitivity(PWModelCaseSensitivity sensitivity) {
    if (failed(rules::ask(*this, rules::caseSensitivity(sensitivity)))) return;
    m_caseSensitivity = sensitivity;
    m_index->forgetNumbering();
    notifyDatabaseInfoChanged();
}

void PWModel::renameApartUnrecorded() {
    CMDList unrecorded;
    cmdRenameApart(&unrecorded);
    for (CMDBase* command : unrecorded) m_undoManager->retireCommand(command);
    forgetStepsOfOtherRules();
}

void PWModel::forgetStepsOfOtherRules() {
    // Undoing a deletion or redoing a creation that was recorded under the old rules would put back a name that the
    // new ones let another object share, and no step leads back across the change.
    if (getUndoCount() == 0 && getRedoCount() == 0) return;
    m_undoManager->clearAllCommands();
    // No step leads back to the saved state, and the host hears that the model is changed.
    m_undoManager->forgetSavePoint();
}

// The answer rests on four settings together, so one obtained earlier may not hold after any of
// them changes.
bool PWModel::supportProperty(PWModelObjectProperty property) const {
    return pwSupportModelObjectProperty(m_modelLevel, m_databaseType, m_databaseVersion, m_serverEdition, property);
}

void PWModel::setIncludeSheetBorder(bool include) {
    // exchange stores the new value and yields the old one, so setting true over true asks for no
    // repaint.
    if (std::exchange(m_includeSheetBorder, include) != include) notifyFullScreenDirtyRect();
}

void PWModel::setIncludeGridlines(bool include) {
    if (std::exchange(m_includeGridlines, include) != include) notifyFullScreenDirtyRect();
}

PWStatus PWModel::checkPaper(const PWPaper* paper) {
    if (!paper) return fail(PWStatusPaperMarginsTooLarge);
    return rules::ask(*this, rules::paper(*paper));
}

PWStatus PWModel::setPaper(const PWPaper* paper) {
    if (auto status = checkPaper(paper); failed(status)) return status;
    // The model's own paper is already the diagrams' sheet, so handing it back skips the fit test.
    if (paper != m_paper.get() && !diagramsFit(paper->getDrawableSize())) return fail(PWStatusObjectsOutsideDiagram);
    // A step recorded before could put back a diagram whose objects the new sheet does not hold.
    if (!m_paper->compare(paper)) m_undoManager->forgetStepsAfterPlainChange();
    storePaper(*paper);
    return succeed();
}

void PWModel::restorePaper(const PWPaper& paper) {
    setPaper(&paper);
}

// Unlike setPaper, this leaves the history alone, because it runs for a step of that same history.
void PWModel::putBackPaper(const PWPaper& paper) {
    if (failed(checkPaper(&paper))) return;
    storePaper(paper);
    succeed();
}

void PWModel::storePaper(const PWPaper& paper) {
    // Skipping the copy for the model's own paper keeps the pointer from getPaper valid.
    if (&paper != m_paper.get()) m_paper.reset(paper.copy());
    paperDidChange();
}

PWStatus PWModel::cmdSetPage(const PWPaper* paper) {
    if (m_paper->compare(paper)) return succeed();
    // A copy by value, because storePaper destroys the paper that m_paper holds now, and the
    // command needs the old one.
    const PWPaper oldPaper = *m_paper;
    // Must be in place before setPaper, which otherwise treats a different paper as a plain change
    // and lets earlier steps go.
    const PWUndoManager::StepInProgress step(this);
    if (auto status = setPaper(paper); failed(status)) return status;
    // Recorded only after setPaper succeeds, so a refused paper leaves no step.
    record<CMDSetPage>(this, nullptr, this, &oldPaper, paper);
    return succeed();
}

void PWModel::undo() {
    // Lives until the function returns, so the bracket closes only after the flush below.
    const PWMacroNotifier bracket(this);
    m_undoManager->undo();
    flushActiveDiagram();
}

void PWModel::redo() {
    const PWMacroNotifier bracket(this);
    m_undoManager->redo();
    flushActiveDiagram();
}

// However many steps the jump crosses, this opens one bracket and flushes once at the end.
void PWModel::gotoCommand(CMDBase* command) {
    const PWMacroNotifier bracket(this);
    m_undoManager->gotoCommand(command);
    flushActiveDiagram();
}

// Makes the present state the saved one, whereas forgetStepsOfOtherRules gives up the save point
// when it clears steps.
void PWModel::resetHistory() {
    m_undoManager->reset(m_activeDiagram);
}

int PWModel::getUndoCount() const {
    return m_undoManager->getUndoCount();
}

int PWModel::getRedoCount() const {
    return m_undoManager->getRedoCount();
}

bool PWModel::getModified() const {
    return m_undoManager->getModified();
}
