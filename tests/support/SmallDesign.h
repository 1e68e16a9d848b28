#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"

namespace plotweave::test {

/// A physical model, and short ways to put tables and views into it.
struct SmallDesign {
    explicit SmallDesign(DatabaseType type = DatabaseTypePostgreSQL) {
        model.setDatabaseType(type);
        // A save error then reads as its detail, and every other text as its key.
        model.registerLocalizedFormatFunction(
            [](const char* key) { return std::strcmp(key, "PWModelSaveError") == 0 ? "%s" : nullptr; });
    }

    PWModelTable* addTable(const char* name, const char* schema = nullptr,
                           std::initializer_list<const char*> columns = {"a", "b"}) {
        PWModelTable* table = nullptr;
        EXPECT_EQ(model.cmdCreateModelTable(&table, name, schema), PWStatusSuccess);
        for (const char* column : columns) {
            PWModelField* field = nullptr;
            table->createModelField(&field, column);
            field->setType("int");
        }
        return table;
    }

    PWModelView* addView(const char* name, const char* schema, const std::string& select) {
        PWModelView* view = nullptr;
        EXPECT_EQ(model.cmdCreateModelView(&view, name, schema), PWStatusSuccess);
        view->setSelectSQL(select);
        return view;
    }

    PWModel model{PWModelTypeDocument, PWModelLevelPhysical};
};

}  // namespace plotweave::test
