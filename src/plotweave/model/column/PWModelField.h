#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "plotweave/base/PWStrings.h"
#include "plotweave/base/Records.h"
#include "plotweave/model/PWModelObject.h"
#include "plotweave/undo/CMDBase.h"

class PWModelTable;

enum PWDefaultType : std::int32_t {
    DefaultNone = 0,
    DefaultNull = 1,
    DefaultEmptyString = 2,
    DefaultValue = 3,  ///< The column's default text.
};

/// The types through which a column is converted from one database to another.
enum PWNeutralType : std::int32_t {
    PWNeutralTypeChar = 0,
    PWNeutralTypeNChar = 1,
    PWNeutralTypeVarChar = 2,
    PWNeutralTypeNVarChar = 3,
    PWNeutralTypeTinyInt = 4,
    PWNeutralTypeSmallInt = 5,
    PWNeutralTypeMediumInt = 6,
    PWNeutralTypeInt = 7,
    PWNeutralTypeBigInt = 8,
    PWNeutralTypeFloat = 9,
    PWNeutralTypeDouble = 10,
    PWNeutralTypeDecimal = 11,
    PWNeutralTypeTimestamp = 12,
    PWNeutralTypeDate = 13,
    PWNeutralTypeTime = 14,
    PWNeutralTypeClob = 15,
    PWNeutralTypeNClob = 16,
    PWNeutralTypeBlob = 17,
    PWNeutralTypeUUID = 18,
    PWNeutralTypeNone = 19,  ///< The type of a database that the library does not know.
};

namespace plotweave {

/// What most columns use. A length of 0 stands for none given; so does a negative precision of a time type.
struct ColumnAttributes {
    OptionalText type = "";
    OptionalText defaultValue;
    int length = 0;
    int decimal = 0;
    int keyLength = 0;
    int dimension = 0;  ///< Of an array.
    PWDefaultType defaultType = DefaultNone;
    bool notNull = false;
    bool isUnsigned = false;
    bool autoInc = false;
    bool binary = false;
    bool zeroFill = false;
    bool onUpdateTimestamp = false;
    bool isVirtual = false;
    bool generatedAlways = false;
    bool defaultWithValues = false;
    bool sparse = false;
    bool rowGUID = false;
    bool xmlColumnSet = false;
    bool fileStream = false;
    bool persisted = false;

    friend bool operator==(const ColumnAttributes&, const ColumnAttributes&) = default;
};

/// The texts that few columns use. They would treble the size of a column, so it holds them only once one is set.
struct ColumnTexts {
    OptionalText charset;
    OptionalText collation;
    OptionalText enumValue;  ///< All values of an ENUM or SET.
    std::string columnFormat;
    std::string storage;
    std::string virtualType;
    std::string virtualExpr;
    std::string objSchema;  ///< With `objType`, names a user-defined type.
    std::string objType;
    std::string unit;  ///< Of the length: "CHAR" or "BYTE".
    std::string notNullOnConflict;
    std::string computedExpr;

    friend bool operator==(const ColumnTexts&, const ColumnTexts&) = default;
};

/// In a column's index mask, the bit that stands for every index after those with a bit of their own.
constexpr int kLastIndexBit = 30;

}  // namespace plotweave

/// One column of a table. It keeps the attributes of every database, whichever the model is for.
///
/// Setters only store. A `const char*` that a getter returns is null when unset, and valid until the column changes.
/// A column without a table has no model: it checks no name, redraws nothing and records no status.
class PWModelField : public PWModelObject {
public:
    /// Does not enter the table's list; `PWModelTable::createModelField` does.
    PWModelField(PWModelTable* table, std::string name);

    PWModelTable* getModelTable() const { return m_table; }
    std::string getModelDBSchemaName() const override;

    /// Refuses an empty name, and that of another column of the table with `PWStatusModelFieldAlreadyExist`, as
    /// `cmdRenameModelField` refuses them; load reads such a name under a derived one. The second argument is ignored.
    PWStatus rename(const char* newName, const char* newSchemaName) override;
    /// False, without a status, where `rename` refuses the name. A column without a table takes any name.
    bool setName(const char* name);
    PWStatus setComment(const char* comment) { return changeComment(comment); }

    /// Takes the comment and all attributes of `from`, a type of none as the empty one, but not its name or its place
    /// in the key and the indexes.
    PWStatus setModelField(const PWModelField* from);
    /// A column with the empty name that points to the same table and is in none of its lists. The caller owns it.
    [[nodiscard]] PWModelField* copy() const;

    PWStatus save(GModelField* record) const;
    /// Sets what the record holds. The column keeps its name when another column has the stored one.
    PWStatus load(const GModelField* record);

    // Attributes.

    const plotweave::ColumnAttributes& attributes() const { return m_attributes; }
    const plotweave::ColumnTexts& texts() const;

    const char* getType() const { return plotweave::textOrNull(m_attributes.type); }
    void setType(const char* type) { m_attributes.type = plotweave::optionalText(type); }
    const char* getDefault() const { return plotweave::textOrNull(m_attributes.defaultValue); }
    void setDefault(const char* value) { m_attributes.defaultValue = plotweave::optionalText(value); }
    PWDefaultType getDefaultType() const { return m_attributes.defaultType; }
    void setDefaultType(PWDefaultType type) { m_attributes.defaultType = type; }
    int getLength() const { return m_attributes.length; }
    /// A length outside -1 (none given) to 2,147,483,647, or a scale outside -1000 to 1000, is recorded as the last
    /// status, `PWStatusModelFieldError`, and nothing changes.
    void setLength(int value);
    int getDecimal() const { return m_attributes.decimal; }
    void setDecimal(int value);
    int getKeyLength() const { return m_attributes.keyLength; }
    void setKeyLength(int value) { m_attributes.keyLength = value; }
    int getDimension() const { return m_attributes.dimension; }
    void setDimension(int value) { m_attributes.dimension = value; }

    bool getNotNull() const { return m_attributes.notNull; }
    void setNotNull(bool on) { m_attributes.notNull = on; }
    bool getUnsigned() const { return m_attributes.isUnsigned; }
    void setUnsigned(bool on) { m_attributes.isUnsigned = on; }
    bool getAutoInc() const { return m_attributes.autoInc; }
    void setAutoInc(bool on) { m_attributes.autoInc = on; }
    bool getBinary() const { return m_attributes.binary; }
    void setBinary(bool on) { m_attributes.binary = on; }
    bool getZeroFill() const { return m_attributes.zeroFill; }
    void setZeroFill(bool on) { m_attributes.zeroFill = on; }
    bool getOnUpdateTimestamp() const { return m_attributes.onUpdateTimestamp; }
    void setOnUpdateTimestamp(bool on) { m_attributes.onUpdateTimestamp = on; }
    bool getVirtual() const { return m_attributes.isVirtual; }
    void setVirtual(bool on) { m_attributes.isVirtual = on; }
    bool getGeneratedAlways() const { return m_attributes.generatedAlways; }
    void setGeneratedAlways(bool on) { m_attributes.generatedAlways = on; }
    bool getDefaultWithValues() const { return m_attributes.defaultWithValues; }
    void setDefaultWithValues(bool on) { m_attributes.defaultWithValues = on; }
    bool getSparse() const { return m_attributes.sparse; }
    void setSparse(bool on) { m_attributes.sparse = on; }
    bool getRowGUID() const { return m_attributes.rowGUID; }
    void setRowGUID(bool on) { m_attributes.rowGUID = on; }
    bool getXMLColumnSet() const { return m_attributes.xmlColumnSet; }
    void setXMLColumnSet(bool on) { m_attributes.xmlColumnSet = on; }
    bool getFileStream() const { return m_attributes.fileStream; }
    void setFileStream(bool on) { m_attributes.fileStream = on; }
    bool getPersisted() const { return m_attributes.persisted; }
    void setPersisted(bool on) { m_attributes.persisted = on; }

    const char* getCharset() const { return plotweave::textOrNull(texts().charset); }
    void setCharset(const char* text) { setText(&Texts::charset, plotweave::optionalText(text)); }
    const char* getCollation() const { return plotweave::textOrNull(texts().collation); }
    void setCollation(const char* text) { setText(&Texts::collation, plotweave::optionalText(text)); }
    const char* getEnumValue() const { return plotweave::textOrNull(texts().enumValue); }
    void setEnumValue(const char* text) { setText(&Texts::enumValue, plotweave::optionalText(text)); }
    std::string getColumnFormat() const { return texts().columnFormat; }
    void setColumnFormat(std::string text) { setText(&Texts::columnFormat, std::move(text)); }
    std::string getStorage() const { return texts().storage; }
    void setStorage(std::string text) { setText(&Texts::storage, std::move(text)); }
    std::string getVirtualType() const { return texts().virtualType; }
    void setVirtualType(std::string text) { setText(&Texts::virtualType, std::move(text)); }
    std::string getVirtualExpr() const { return texts().virtualExpr; }
    void setVirtualExpr(std::string text) { setText(&Texts::virtualExpr, std::move(text)); }
    std::string getObjSchema() const { return texts().objSchema; }
    void setObjSchema(std::string text) { setText(&Texts::objSchema, std::move(text)); }
    std::string getObjType() const { return texts().objType; }
    void setObjType(std::string text) { setText(&Texts::objType, std::move(text)); }
    std::string getUnit() const { return texts().unit; }
    void setUnit(std::string text) { setText(&Texts::unit, std::move(text)); }
    std::string getNotNullOnConflict() const { return texts().notNullOnConflict; }
    void setNotNullOnConflict(std::string text) { setText(&Texts::notNullOnConflict, std::move(text)); }
    std::string getComputedExpr() const { return texts().computedExpr; }
    void setComputedExpr(std::string text) { setText(&Texts::computedExpr, std::move(text)); }

    // Keys and indexes. Membership of the primary key lives in the table's `PWModelPrimaryKey`.

    /// The column's position in the primary key, or -1.
    int getPrimaryKey() const;
    /// A negative position takes the column out of the key.
    PWStatus setPrimaryKey(int position);
    /// A position outside the key appends.
    PWStatus setModelFieldPrimaryKey(int position, bool on);
    /// A key column keeps its place; a new one is appended.
    PWStatus setModelFieldPrimaryKey(bool on);
    /// Whether a relation has the column at its referencing end.
    bool isForeignKey() const;
    /// Bit k stands for the table's index at position k, up to `plotweave::kLastIndexBit`. The table keeps it.
    int getContainInIndex() const;
    void setContainInIndex(int mask);

    // What a table box shows.

    /// The type with its size as the column's definition writes it for the model's present database and version, or
    /// with its sign; the type alone without a database.
    std::string getDisplayType() const;
    /// The type's name and size as the column's definition writes them, spaced for the eye: "decimal(10, 2)",
    /// "TIMESTAMP (3) WITH TIME ZONE". Defined in sql/column/.
    std::string getWrittenType() const;
    /// Never needed: the displayed type is worked out whenever it is asked for.
    void setDisplayType() {}
    /// The column's label.
    std::string getDiaplayName(PWDiagramNotation notation) const;
    /// What follows the label.
    std::string getDiaplayType(PWDiagramNotation notation) const;

    // Undoable edits. A null text counts as "".

    /// Records a command even when nothing changes.
    PWStatus cmdSetModelField(const PWModelField* from, CMDList* commands = nullptr);
    PWStatus cmdSetModelFieldType(const char* type, CMDList* commands = nullptr);
    PWStatus cmdSetModelFieldLength(int length, CMDList* commands = nullptr);
    PWStatus cmdSetModelFieldDecimal(int decimal, CMDList* commands = nullptr);
    /// Also rewrites the views that read the column. Refuses the name of another column.
    PWStatus cmdRenameModelField(const char* name, CMDList* commands = nullptr);
    /// Toggles. Both forms are those of `PWModelPrimaryKey::cmdSetModelFieldPrimaryKey`.
    PWStatus cmdSetModelFieldPrimaryKey(CMDList* commands = nullptr);
    PWStatus cmdSetModelFieldPrimaryKey(bool on, CMDList* commands = nullptr);

    // Conversion between databases; defined in convert/.

    /// A type in terms that all databases share.
    struct QuorbelTypeStruct {
        /// The length and decimal of an exact number that was given neither.
        static constexpr std::int32_t kUnspecified = INT32_MAX;

        PWNeutralType code = PWNeutralTypeNone;
        std::int32_t length = 0;
        std::int32_t decimal = 0;
        bool isUnsigned = false;
    };

    /// Reads the column's type as one of `source`. An unknown name counts as a varchar of length 255. Never fails.
    PWStatus convertToQorFieldTypeStruct(DatabaseType source, QuorbelTypeStruct* out) const;
    /// Gives the column the nearest type of `target`, and fails for a code that has none. Either way the column loses
    /// its collation and, outside MySQL and MariaDB, its unsigned flag.
    PWStatus convertFromQorFieldTypeStruct(DatabaseType target, QuorbelTypeStruct record);
    /// Both in turn. A failure leaves the column as it was. Records a command even when nothing changes.
    PWStatus cmdConvertModelFieldToDatabaseType(DatabaseType from, DatabaseType to, CMDList* commands = nullptr);

    // SQL; defined in sql/column/. This column is the one that exists, and `compared` the one it is to become. For a
    // target without columns these write nothing, and none of them fails.

    /// Replaces `out` by the quoted name and the definition of `compared`, or of this column when that is null. Outside
    /// a CREATE TABLE, MySQL and MariaDB also place the column, and keep the table's temporary order in step.
    PWStatus getSQL(PWSQL& sql, std::string& out, PWModelField* compared = nullptr);
    /// ADD COLUMN, and the statements for what that cannot carry.
    PWStatus getCreateSQL(PWSQL& sql);
    PWStatus getDropSQL(PWSQL& sql);
    /// Adds nothing when the two are the same to the server, and only a remark for a change that it cannot make in
    /// place. Use a buffer for one column only: `withNullability` and `withDefaultValue` may be left off.
    PWStatus getAlterSQL(PWSQL& sql, PWModelField* compared);
    /// Whether the column must be redefined: for its type, for one of `properties`, or in MySQL and MariaDB for its
    /// place in the table's temporary order. What `getAlterSQL` changes with a statement of its own does not count.
    bool getDiff(PWSQL& sql, PWModelField* compared, PWModelObjectConditionParam param,
                 const std::vector<PWModelObjectProperty>& properties);
    /// Whether the change needs the column dropped and created; a remark in the suffix list then says why.
    /// `kindChange`, unless null, is set when both columns are generated but of different kinds. The compared column
    /// may be of any model; none is refused, recorded, and needs no drop.
    bool needDropMariaDB(PWSQL& sql, PWModelField* compared, bool* kindChange);
    bool needDropMSSQL(PWSQL& sql, PWModelField* compared, const std::set<PWModelObjectProperty>& related);

private:
    using Texts = plotweave::ColumnTexts;

    template <class Text>
    void setText(Text Texts::*member, Text text) {
        if (texts().*member == text) return;
        auto changed = std::make_shared<Texts>(texts());
        (*changed).*member = std::move(text);
        m_texts = std::move(changed);
    }

    /// `rule` is the answer of the rule on `value` (`model/ModelRules.h`).
    PWStatus cmdSetNumber(int plotweave::ColumnAttributes::*member, int value, PWStatus rule, CMDList* commands);
    void redraw() const;

    /// Appends the properties that count for the column's type in the model's database, version and edition; none
    /// without a database. Defined in properties/.
    void getRelatedProperties(std::vector<PWModelObjectProperty>& out) const;

    friend class PWModelTable;

    int m_indexMask = 0;  ///< Counted by the table after each change of its indexes, or once under a hold.
    PWModelTable* m_table;
    plotweave::ColumnAttributes m_attributes;
    std::shared_ptr<const Texts> m_texts;  ///< Null until one is set. Shared with copies, so never changed in place.
};
