#pragma once

#include <plotweave/plotweave.h>

#include <initializer_list>

namespace demo {

struct Column {
    enum Role { Required, Optional, Key };

    const char* name;
    const char* type;
    int length = 0;
    int decimal = 0;
    Role role = Required;
};

PWModelField& addColumn(PWModelTable& table, const Column& column);
PWModelTable& addTable(PWModel& model, const char* name, std::initializer_list<Column> columns);
void addIndex(PWModelTable& table, const char* column, bool unique = false);
/// Makes `column` of `child` a foreign key to the first column of `parent`.
PWModelRelation& addForeignKey(PWModelTable& child, const char* column, PWModelTable& parent);
PWModelView& addView(PWModel& model, const char* name, const char* select);

/// Fills an empty model with the tables and views of a small shop.
void designShop(PWModel& model);

/// Adds a diagram of the shop and lays it out.
PWDiagram& drawShop(PWModel& model);

}  // namespace demo
