/*
 * Exercises a model directly through its public calls: settings, status texts, page changes and
 * the SQL text helpers that its objects offer. A model is built bare or through makeModel,
 * sometimes filled by buildDesign and drawAll, and changed; the tests then read back its getters,
 * its last status and its undo count. Where messages matter, a TestHost listens and keeps them in
 * order, and its onMessage hook can look into the model or answer it in the middle of a call. Save
 * and load helpers confirm that a changed model still gives a file that loads.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <utility>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/dialect/PWSQL.h"
#include "plotweave/graphics/PWPaper.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "support/Design.h"
#include "support/FileRoundTrip.h"
#include "support/TestHost.h"

namespace plotweave::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Model, SettingsTellTheHost) {
    TestHost host;
    PWModel model(PWModelTypeDocument, PWModelLevelLogical);
    host.listenTo(model);
    model.setModelLevel(PWModelLevelPhysical);
    // ElementsAre also checks the order: one change of level posts the level message first and the
    // database message after it.
    EXPECT_THAT(host.codes(), ElementsAre(PWMessageModelLevelChanged, PWMessageDatabaseInfoChanged));

    // The edition holds only once the database type is SQL Server: set before that it reads back
    // as ordinary, and the same call takes effect after the type is set.
    model.setServerEdition(ServerEditionAzure);
    EXPECT_EQ(model.getServerEdition(), ServerEditionOrdinary);
    model.setDatabaseType(DatabaseTypeSQLServer);
    model.setServerEdition(ServerEditionAzure);
    EXPECT_EQ(model.getServerEdition(), ServerEditionAzure);
    // The message carries the database type in p1 and the version in p2, where version(12) arrives
    // as 120000.
    model.setDatabaseVersion(version(12));
    EXPECT_EQ(host.messages.back().p1, DatabaseTypeSQLServer);
    EXPECT_EQ(host.messages.back().p2, 120000);
}

// A type or level that names none would behave as no model does and save a file that no model opens.
TEST(Model, ATypeOrLevelThatNamesNoneIsRefused) {
    PWModel model(static_cast<PWModelType>(4), static_cast<PWModelLevel>(7));
    EXPECT_EQ(model.getLastStatus(), PWStatusModelInvalidFileFormat);
    EXPECT_EQ(model.getModelType(), PWModelTypeDocument);
    EXPECT_EQ(model.getModelLevel(), PWModelLevelPhysical);
    // Type and level are checked separately, so the valid type survives the refused level.
    PWModel oddLevel(PWModelTypeLiveDatabase, static_cast<PWModelLevel>(-1));
    EXPECT_EQ(oddLevel.getLastStatus(), PWStatusModelInvalidFileFormat);
    EXPECT_EQ(oddLevel.getModelType(), PWModelTypeLiveDatabase);
    EXPECT_EQ(snapshotOfReloaded(oddLevel), snapshot(oddLevel));

    // Clears the refusal left by the constructor, so that the status read next belongs to the
    // valid change of type.
    model.succeed();
    model.setModelType(PWModelTypeLiveDatabase);
    EXPECT_EQ(model.getLastStatus(), PWStatusSuccess);
    model.setModelType(static_cast<PWModelType>(4));
    EXPECT_EQ(model.getLastStatus(), PWStatusModelInvalidFileFormat);
    EXPECT_EQ(model.getModelType(), PWModelTypeLiveDatabase);
}

TEST(Model, TheHostCanStillQueryAModelThatAnnouncesTheEndOfItsHistory) {
    TestHost host;
    auto* model = makeModel(DatabaseTypeMySQL).release();
    // Gives the model a history before the host listens, so that the only message recorded is the
    // one sent during deletion.
    model->cmdCreateModelTable(nullptr, "t", nullptr);
    host.listenTo(*model);
    // Runs inside the delete below: the history already counts as empty, while the table is still
    // there to be queried.
    host.onMessage = [model](const TestHost::Message&) {
        EXPECT_EQ(model->getUndoCount(), 0);
        EXPECT_EQ(model->numberOfModelTables(), 1);
    };
    delete model;
    EXPECT_THAT(host.codes(), ElementsAre(PWMessageHistoryChanged));
}

TEST(Model, FailuresAreRecordedWithTheHostsText) {
    auto model = makeModel(DatabaseTypeMySQL);
    model->fail(PWStatusNameUsedByOtherObject, "t");
    EXPECT_STREQ(model->getLastStatusMessage(), "PWNameUsedByOtherObject");

    // Answers for a single key and gives null for others, in which case the key itself becomes the
    // message, as the logical level shows below.
    model->registerLocalizedFormatFunction([](const char* key) -> const char* {
        return std::strcmp(key, "PWModelForeignKeyAlreadyExist") == 0 ? "Key %s exists" : nullptr;
    });
    // The argument is inserted as plain text, so its "%n" comes out unchanged and is not read as a
    // format directive.
    EXPECT_EQ(model->fail(PWStatusModelRelationAlreadyExist, "100%n"), PWStatusModelRelationAlreadyExist);
    EXPECT_STREQ(model->getLastStatusMessage(), "Key 100%n exists");
    // The full text would have 4 + 70000 + 7 = 70011 characters; it is cut to 65534.
    model->fail(PWStatusModelRelationAlreadyExist, std::string(70000, 'x').c_str());
    EXPECT_EQ(std::strlen(model->getLastStatusMessage()), 65534U);
    // The level chooses the key: the same status looks up the foreign key text at the physical
    // level and the relation text at the logical one.
    model->setModelLevel(PWModelLevelLogical);
    model->fail(PWStatusModelRelationAlreadyExist, "r");
    EXPECT_STREQ(model->getLastStatusMessage(), "PWModelRelationAlreadyExist");
    model->setLastStatus(PWStatusSuccess, nullptr);
    EXPECT_STREQ(model->getLastStatusMessage(), "");
}

TEST(Model, PaperIsCheckedAndUndoable) {
    EXPECT_EQ(PWModel(PWModelTypeLiveDatabase, PWModelLevelPhysical).getPaper()->getPaperOrientation(),
              PWPaperOrientationLandscape);
    auto model = makeModel(DatabaseTypeMySQL);
    buildDesign(*model);
    drawAll(*model);

    PWPaper paper("A4");
    EXPECT_EQ(model->cmdSetPage(&paper), PWStatusSuccess);
    // This margin is refused only because drawn boxes no longer fit on the sheet; 20.51 below is
    // refused as a margin, with a status of its own.
    paper.setLeftMargin(18);
    EXPECT_EQ(model->cmdSetPage(&paper), PWStatusObjectsOutsideDiagram);
    paper.setLeftMargin(20.51);
    EXPECT_EQ(model->cmdSetPage(&paper), PWStatusPaperMarginsTooLarge);
    EXPECT_EQ(model->setPaper(nullptr), PWStatusPaperMarginsTooLarge);
    EXPECT_EQ(model->cmdSetPage(nullptr), PWStatusPaperMarginsTooLarge);
    EXPECT_STREQ(model->getPaper()->getName(), "A4");
    // The refused changes recorded no step, and neither did the first call, which succeeded.
    EXPECT_EQ(model->getUndoCount(), 0);

    paper = PWPaper("A3");
    EXPECT_EQ(model->cmdSetPage(&paper), PWStatusSuccess);
    TestHost host;
    host.listenTo(*model);
    model->undo();
    EXPECT_STREQ(model->getPaper()->getName(), "A4");
    EXPECT_THAT(host.codes(), ElementsAre(PWMessageBeforeMacro, PWMessageHistoryChanged, PWMessageModifiedChanged,
                                          PWMessageAfterMacro));
    // Takes the host off, so the redo has to work with nobody listening.
    model->registerCallback(nullptr, nullptr);
    model->redo();
    EXPECT_STREQ(model->getPaper()->getName(), "A3");
}

/// A plain change of the paper lets the history go: a step recorded before could put back a diagram whose objects the
/// new paper's sheet does not hold. The undoable change keeps it.
TEST(Model, APlainChangeOfThePaperLetsTheHistoryGo) {
    // The changes return void because ASSERT macros need that; a failed one leaves just the
    // lambda, not the test. The 2 steps kept by cmdSetPage are the deletion of the diagram and the
    // page change itself.
    const struct {
        const char* label;
        void (*change)(PWModel&, const PWPaper&);
        int steps;  ///< Afterwards.
    } cases[] = {
        {"setPaper", [](PWModel& model, const PWPaper& paper) { ASSERT_EQ(model.setPaper(&paper), PWStatusSuccess); },
         0},
        {"restorePaper", [](PWModel& model, const PWPaper& paper) { model.restorePaper(paper); }, 0},
        {"cmdSetPage",
         [](PWModel& model, const PWPaper& paper) { ASSERT_EQ(model.cmdSetPage(&paper), PWStatusSuccess); }, 2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        auto model = makeModel(DatabaseTypeMySQL);
        buildDesign(*model);
        // With its diagram gone the model accepts the narrow page, while the recorded step could
        // still bring the boxes back.
        ASSERT_EQ(model->cmdDeleteDiagram(drawAll(*model)), PWStatusSuccess);
        PWPaper paper("A4");
        paper.setLeftMargin(18);  // a page that the boxes of the diagram taken out do not fit on
        each.change(*model, paper);
        ASSERT_EQ(model->getLastStatus(), PWStatusSuccess);
        EXPECT_EQ(model->getUndoCount() + model->getRedoCount(), each.steps);
        model->gotoCommand(nullptr);
        EXPECT_EQ(loadFault(fileOf(*model)), "");
    }
}

/// Whether a host can change a paper that it is handed in place, past the checks that `setPaper` makes: a margin of NaN
/// or of 1e9 saved a file that load refused whole, and one of -1 came back as 0.
template <class Handed>
concept EditableInPlace = requires(Handed handed) {
    // This is only tested for compiling, never run: a handle to a const paper rejects the setter,
    // which makes the concept false. A type without an arrow operator would make it false too.
    handed->setLeftMargin(1e9);
};

static_assert(!EditableInPlace<decltype(std::declval<const PWModel&>().getPaper())>);
static_assert(!EditableInPlace<decltype(findSupportedPaper("A4"))>);
static_assert(!EditableInPlace<decltype(getSupportedPapers().front())>);

TEST(ObjectSQLText, TheLibraryQuotesAndEscapesUnlessTheHostDoes) {
    TestHost host;
    auto model = makeModel(DatabaseTypeMariaDB);
    const PWModelDBSchema object(model.get(), "s");
    // The input is a, a quote and one backslash. MariaDB doubles both of the latter; PostgreSQL,
    // further down, doubles the quote alone.
    EXPECT_EQ(object.escapeStr("a'\\"), "a''\\\\");
    EXPECT_EQ(object.escapeStr(nullptr), "");
    EXPECT_EQ(object.formatIdentSmart("a`b"), "`a``b`");
    // The parent's name brings its own trailing dot, so an empty name has to give nothing at all,
    // not a lone dot.
    EXPECT_EQ(object.formatParentIdent(PWSQL(0, {}, "shop")), "`shop`.");
    EXPECT_EQ(object.formatParentIdent(PWSQL(0, {}, "")), "");
    // Without a model there is no database type to ask, and identifiers get double quotes.
    EXPECT_EQ(PWModelDBSchema(nullptr, "s").formatIdent("a\"b"), "\"a\"\"b\"");
    model->setDatabaseType(DatabaseTypePostgreSQL);
    EXPECT_EQ(object.escapeStr("a'\\"), "a''\\");

    host.listenTo(*model);
    // For these messages p2 is the address of the buffer to fill. With the terminating null the
    // answers take 3 and 5 bytes.
    host.onMessage = [](const TestHost::Message& message) {
        // Each answer fills its buffer to the last byte.
        std::strcpy(&recordAt<char>(message.p2), message.code == PWMessageEscapeString ? "\\'" : "[]]]");
    };
    EXPECT_EQ(object.escapeStr("'"), "\\'");
    EXPECT_EQ(object.formatIdentSmart("]"), "[]]]");
    // The model is destroyed before the host and may still post messages then, whose p2 need not
    // be a buffer to write to.
    host.onMessage = nullptr;
}

TEST(ObjectSQLText, SQLServerComments) {
    auto model = makeModel(DatabaseTypeSQLServer);
    const PWModelDBSchema object(model.get(), "s");
    const auto comment = [&](int version, PWModelObjectType kind, const char* schema) {
        return object.getCommentSQL_MSSQL(DatabaseTypeSQLServer, version, kind, schema, "t", "o'x", "it's");
    };
    // Both branches of the generated statement, update and add, end in these same arguments.
    const std::string arguments =
        "@name = N'MS_Description', @value = N'it''s'\n"
        ", @level0type = 'SCHEMA', @level0name = N'shop'\n"
        ", @level1type = 'TABLE', @level1name = N't'\n"
        ", @level2type = 'COLUMN', @level2name = N'o''x'";
    EXPECT_EQ(comment(90000, PWModelObjectTypeField, "shop"),
              "IF ((SELECT COUNT(*) from fn_listextendedproperty('MS_Description', \n"
              "'SCHEMA', N'shop', \n'TABLE', N't', \n'COLUMN', N'o''x')) > 0) \n"
              "EXEC sp_updateextendedproperty " +
                  arguments + "\nELSE\nEXEC sp_addextendedproperty " + arguments);
    // One below 90000 the older form is used: the function takes a "::" prefix and the first level
    // is USER, with dbo standing in for the empty schema. A view has no column level, hence the
    // two NULLs.
    EXPECT_THAT(
        comment(89999, PWModelObjectTypeView, ""),
        HasSubstr("::fn_listextendedproperty('MS_Description', \n'USER', N'dbo', \n'VIEW', N'o''x', \nNULL, NULL))"));
    EXPECT_THAT(comment(90000, PWModelObjectTypeDBSchema, "shop"), testing::Not(HasSubstr("@level")));
}

}  // namespace
}  // namespace plotweave::test
