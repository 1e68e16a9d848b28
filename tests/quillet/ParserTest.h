#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "quillet/quillet.h"

inline constexpr QuilletDialect kDialects[] = {QuilletDialectMySQL, QuilletDialectPostgreSQL, QuilletDialectOracle,
                                               QuilletDialectSQLite, QuilletDialectMSSQL};

/// A handle with its text, which is held in a block of its exact size so that the sanitizers see any overrun.
class Parsed {
public:
    Parsed(QuilletDialect dialect, std::string_view sql, QuilletMode mode = QuilletModeParse);

    QuilletHandle* handle() const { return m_handle.get(); }
    QSelectStmt* select() const { return quillet_select(handle()); }
    const char* text() const { return m_text.get(); }

    template <class Context>
    const Context& context() const {
        return *static_cast<const Context*>(handle()->context);
    }

    /// The last SELECT with its names as written, then any error. Operations stand in {}, texts without a name in <>.
    std::string description() const;
    /// The clause texts that are present, joined by "|".
    std::string parts() const;

private:
    std::unique_ptr<char[]> m_text;
    std::unique_ptr<QuilletHandle, decltype(&quillet_free)> m_handle;
};

std::string describe(const QExpr* expr);

/// The text, or "-" for null.
inline std::string shown(const char* text) {
    return text ? text : "-";
}

/// Every statement that a test parses is afterwards cut off at each byte and given to each dialect in each mode.
class ParserTest : public testing::Test {
protected:
    struct Case {
        const char* sql;
        const char* expected;
    };

    Parsed parse(QuilletDialect dialect, const std::string& sql, QuilletMode mode = QuilletModeParse);

    /// Compares what `show` makes of each statement's parse.
    template <class Show>
    void expectEach(QuilletDialect dialect, const std::vector<Case>& cases, Show show) {
        for (const Case& one : cases) {
            EXPECT_EQ(std::invoke(show, parse(dialect, one.sql)), one.expected)
                << "dialect " << dialect << ": " << one.sql;
        }
    }

    void expectSelects(QuilletDialect dialect, const std::vector<Case>& cases) {
        expectEach(dialect, cases, &Parsed::description);
    }
    void expectParts(QuilletDialect dialect, const std::vector<Case>& cases) {
        expectEach(dialect, cases, &Parsed::parts);
    }
    /// The cases are expressions.
    void expectConditions(QuilletDialect dialect, const std::vector<Case>& cases);

    void TearDown() override;

private:
    std::set<std::string> m_statements;
};
