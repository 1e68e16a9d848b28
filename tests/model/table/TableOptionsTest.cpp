/*
 * Checks the table options, both through the generic calls that take a property and through the
 * named setters. The first test walks the list from tableOptions(), so an option added there is
 * covered as well. The others settle which values count as an edit: letter case, empty against
 * unset, and the list of parent tables.
 */
#include <string>
#include <vector>

#include "model/table/TableFixture.h"
#include "plotweave/base/plotweave.pb.h"

namespace plotweave::test {
namespace {

using ::testing::ElementsAre;

using TableOptionEdits = TableFixture;

TEST_F(TableOptionEdits, EveryOptionIsSetByItsPropertyAndSurvivesTheFile) {
    for (const TableOption& option : tableOptions()) {
        SCOPED_TRACE(option.recordField);
        // Adding the property makes each number different, so a value stored under the wrong
        // option is noticed. The call gets a number and a text, and the option keeps the one of
        // its kind: min rows the number, lock escalation its own field name.
        const int number = 100 + option.property;
        expectOneStep(
            [&] { return table->cmdSetTableOption(true, number, option.recordField, false, option.property); });
    }
    EXPECT_EQ(table->getMinRows(), 100 + PropertyTableMinRows);
    EXPECT_EQ(table->getLockEscalation(), "lockEscalation");

    GModelTable record;
    ASSERT_EQ(table->save(&record), PWStatusSuccess);
    EXPECT_EQ(record.maxrows(), 100 + PropertyTableMaxRows);
    PWModelTable* loaded = addTable("loaded");
    loaded->load(&record);
    EXPECT_TRUE(loaded->options() == table->options());
}

TEST_F(TableOptionEdits, LetterCaseIsAnEditOnlyInNamesAndPaths) {
    std::vector<PWModelObjectProperty> edited;
    for (const TableOption& option : tableOptions()) {
        // This option is a list, and setTableOption with a text leaves it alone, as the last test
        // shows.
        if (option.property == PropertyTableInheritFrom) continue;
        table->setTableOption("text", option.property);
        const int steps = model->getUndoCount();
        table->cmdSetTableOption("TEXT", option.property);
        // The step count grows only if the command took "TEXT" as different from "text".
        if (model->getUndoCount() > steps) edited.push_back(option.property);
    }
    EXPECT_THAT(edited, ElementsAre(PropertyTableTablespace, PropertyTableConnection, PropertyTableDataDirectory,
                                    PropertyTableIndexDirectory, PropertyTableUnions, PropertyTableOwner));
    EXPECT_STREQ(table->getTableType(), "text");
}

TEST_F(TableOptionEdits, UnsetIsKeptApartFromEmpty) {
    // The generic call treats "" on an unset type as no change, whereas cmdSetCharset("") below is
    // a step on an unset charset.
    expectNoStep(PWStatusSuccess, [&] { return table->cmdSetTableOption("", PropertyTableType); });
    expectOneStep([&] { return table->cmdSetTableOption("InnoDB", PropertyTableType); });
    expectNoStep(PWStatusSuccess, [&] { return table->cmdSetTableType(table->getTableType()); });
    // The named setter counts a change of case alone as an edit, unlike the generic call for the
    // same option.
    expectOneStep([&] { return table->cmdSetTableType("innodb"); });
    expectOneStep([&] { return table->cmdSetTableType(nullptr); });
    EXPECT_EQ(table->getTableType(), nullptr);
    expectOneStep([&] { return table->cmdSetCharset(""); });
    expectOneStep([&] { return table->cmdSetCollation("a collation with a long name"); });
    // The argument comes from the table's own getter, so the text must survive being assigned to
    // itself.
    table->setCollation(table->getCollation());
    EXPECT_STREQ(table->getCollation(), "a collation with a long name");
}

TEST_F(TableOptionEdits, NumbersAndParents) {
    expectNoStep(PWStatusSuccess, [&] { return table->cmdSetAutoIncValue(kUnsetOption); });
    // The value needs more than 32 bits, so a narrower type anywhere on the way would lose it.
    expectOneStep([&] { return table->cmdSetAutoIncValue(1LL << 40); });
    expectOneStep([&] { return table->cmdSetIdentitySeed(5); });
    expectOneStep([&] { return table->cmdSetIdentityInc(7); });
    // Clearing leaves 0 and is a step even on a fresh table, so unset and 0 are different states.
    expectOneStep([&] { return table->cmdClearTableOption(PropertyTableAvgRowLength); });
    EXPECT_EQ(table->getAvgRowLength(), 0);
    // The table's name is no option: the call succeeds and changes nothing.
    expectNoStep(PWStatusSuccess, [&] { return table->cmdSetTableOption("u", PropertyTableName); });

    expectOneStep([&] { return table->cmdAddTableOption("first", PropertyTableInheritFrom); });
    expectOneStep([&] { return table->cmdAddTableOption("second", PropertyTableInheritFrom); });
    expectNoStep(PWStatusSuccess, [&] { return table->cmdAddTableOption("", PropertyTableInheritFrom); });
    // The list is handed back to its own setter and must not be emptied before it is read.
    table->setInheritFrom(table->getInheritFrom());
    table->setTableOption("no list", PropertyTableInheritFrom);
    EXPECT_THAT(*table->getInheritFrom(), ElementsAre("first", "second"));
    expectOneStep([&] { return table->cmdClearTableOption(PropertyTableInheritFrom); });
    EXPECT_EQ(table->numberOfInheritFrom(), 0);
}

}  // namespace
}  // namespace plotweave::test
