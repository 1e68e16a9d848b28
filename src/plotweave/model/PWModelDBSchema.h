#pragma once

#include <string>

#include "plotweave/base/Records.h"
#include "plotweave/model/PWModelObject.h"

/// A named namespace of tables and views. It owns none of them and only counts those of the model, so that it can be
/// deleted when the last one leaves.
class PWModelDBSchema : public PWModelObject {
public:
    PWModelDBSchema(PWModel* model, std::string name);

    /// Refuses an empty name and the name of another schema. The second argument is ignored. The tables and views keep
    /// the schema, and so come under its new name with their children: a name that one of those children would find
    /// taken there, as a move of its table there would, is refused with `PWStatusNameUsedByOtherObject` and the
    /// child's name, as by `cmdRename`.
    PWStatus rename(const char* newName, const char* newSchemaName) override;
    std::string getModelDBSchemaName() const override { return nameText(); }

    /// The tables and views that the model holds in the schema: one that the model does not hold, or holds no more,
    /// counts for nothing, whatever schema it names.
    int getTableCount() const { return m_tableCount; }

    PWStatus save(GModelDBSchema* record) const;
    /// Reads all but the name, which the constructor took.
    PWStatus load(const GModelDBSchema* record);

private:
    friend class plotweave::ModelIndex;
    friend class PWModelTable;
    friend class PWModelView;

    void incTableCount();
    void decTableCount();
    PWStatus renameInPlace(const char* newName, const char* newSchemaName) override;
    /// The first child of a table or view of the schema whose name would be taken in a schema named `name`, or null.
    const PWModelObject* childNameTakenUnder(const std::string& name) const;
    void countTables(int change);

    int m_tableCount = 0;
};
