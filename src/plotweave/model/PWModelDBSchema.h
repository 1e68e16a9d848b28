#pragma once

#include <string>

#include "plotweave/base/Records.h"
#include "plotweave/model/PWModelObject.h"

/// A named namespace of tables and views. It owns none of them and only counts them, so that it can be deleted
/// when the last one leaves.
class PWModelDBSchema : public PWModelObject {
public:
    PWModelDBSchema(PWModel* model, std::string name);

    /// Refuses an empty name and the name of another schema. The second argument is ignored.
    PWStatus rename(const char* newName, const char* newSchemaName) override;
    std::string getModelDBSchemaName() const override { return nameText(); }

    /// The tables and views that lie in the schema, which they count themselves as they enter or leave it.
    int getTableCount() const { return m_tableCount; }

    PWStatus save(GModelDBSchema* record) const;
    /// Reads all but the name, which the constructor took.
    PWStatus load(const GModelDBSchema* record);

private:
    friend class PWModelTable;
    friend class PWModelView;

    void incTableCount();
    void decTableCount();
    PWStatus renameInPlace(const char* newName, const char* newSchemaName) override;
    void countTables(int change);

    int m_tableCount = 0;
};
