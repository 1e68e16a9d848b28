// The headers of stored programs, views and triggers, parameter lists, and bare names.

#include "ParserTest.h"

namespace {

using Header = ParserTest;

// Reads a stretch of the statement by byte offset; without a length it runs to the end of the
// text. An offset equal to the text size gives "", which is how a header with nothing after it
// shows up, while a larger one makes substr throw std::out_of_range.
std::string cut(const Parsed& parsed, uint32_t from, size_t length = std::string::npos) {
    return std::string(parsed.text()).substr(from, length);
}

// The text after the header is compared as it stands and need not parse: "RETURN '" holds an open
// string and still comes back whole. A definition without parameters or definer shows "-" in that
// place.
TEST_F(Header, MySQLRoutinesAndEvents) {
    expectEach(
        QuilletDialectMySQL,
        {
            {"CREATE DEFINER = CURRENT_USER PROCEDURE p (IN a INT, OUT b VARCHAR(10) CHARSET x) COMMENT 'x' BEGIN "
             "SELECT 1; END; SELECT 2",
             "procedure p|IN a INT, OUT b VARCHAR(10) CHARSET x|DEFINER = CURRENT_USER|BEGIN SELECT 1; END; SELECT 2"},
            {"CREATE DEFINER=`u`@`%` FUNCTION `F g`() RETURNS DECIMAL(10,2) NOT DETERMINISTIC READS SQL DATA RETURN 1",
             "function F g|-|DEFINER=`u`@`%`|DECIMAL(10,2)|RETURN 1"},
            {"CREATE FUNCTION f(e ENUM('a','b'), n INT(3) UNSIGNED ZEROFILL) RETURNS INT UNSIGNED SQL SECURITY INVOKER "
             "RETURN '",
             "function f|e ENUM('a','b'), n INT(3) UNSIGNED ZEROFILL|-|INT UNSIGNED|RETURN '"},
            {"CREATE PROCEDURE p() COMMIT;\n", "procedure p|-|-|COMMIT;\n"},
            {"CREATE PROCEDURE p() NO SQL", "procedure p|-|-|"},
            {"CREATE EVENT IF NOT EXISTS e ON SCHEDULE EVERY 1 DAY STARTS 'x' + INTERVAL 2 HOUR ENDS CURRENT_DATE DO  "
             "DELETE FROM t",
             "event e|-| DELETE FROM t"},
            {"CREATE DEFINER=u EVENT e ON SCHEDULE AT 'x' ON COMPLETION NOT PRESERVE DISABLE ON SLAVE COMMENT 'c' "
             "DO(x)",
             "event e|DEFINER=u|(x)"},
            {"CREATE EVENT e ON SCHEDULE AT 'x' DO", "event e|-|"},
        },
        [](const Parsed& parsed) {
            const auto& context = parsed.context<QuilletMySQLContext>();
            // Each case defines one thing, so a sum of 1 also catches a definition that lands in a
            // second list as well as its own.
            EXPECT_EQ(context.procCount + context.funcCount + context.eventCount, 1U);
            EXPECT_EQ(quillet_last_stmt_type(parsed.handle()), QuilletStatementNone);
            // The inner parentheses build a std::string first, so the sum also works when name is
            // a plain C string, where adding the literal "|" directly would not compile.
            const auto head = [](const auto& routine) {
                return routine.name + ("|" + shown(routine.params)) + "|" + shown(routine.definer) + "|";
            };
            // Starting from the description puts any parse error, marked "!", into the compared
            // text, so an unexpected error fails the case.
            std::string text = parsed.description();
            // headerLength doubles as the offset of the body. In "CREATE PROCEDURE p() COMMIT;\n"
            // it is 21, the blank after the parentheses included, so the cut begins at COMMIT and
            // runs past the semicolon to the end of the text.
            if (const auto* p = context.procs) text += "procedure " + head(*p) + cut(parsed, p->headerLength);
            if (const auto* f = context.funcs)
                text += "function " + head(*f) + f->returns + "|" + cut(parsed, f->headerLength);
            // One blank after DO belongs to the header: "DO  DELETE" leaves " DELETE", and "DO(x)"
            // leaves "(x)".
            if (const auto* e = context.events)
                text += "event " + shown(e->name) + "|" + shown(e->definer) + "|" + cut(parsed, e->headerLength);
            return text;
        });
}

// A single word is taken as a type without a name, hence "-:int". Lengths and precisions are
// dropped even from the middle of a type: "timestamp(3) with time zone" becomes "timestamp with
// time zone". A quoted name keeps its quotes, a lone quoted type loses them, and a qualified type
// keeps them.
TEST_F(Header, PostgreSQLParameters) {
    expectEach(
        QuilletDialectPostgreSQL,
        {
            {"", ""},
            {"()", ""},
            {"(a integer, OUT MyArg numeric(10,2), INT)", "a:integer;MyArg:numeric;-:int;"},
            {"double precision, x double precision, character varying(20)",
             "-:double precision;x:double precision;-:character varying;"},
            {"timestamp with time zone, time WITH time zone", "-:timestamp with time zone;-:time WITH time zone;"},
            {"t timestamp(3) with time zone, time(1) without time zone",
             "t:timestamp with time zone;-:time without time zone;"},
            {R"("A b" "My""Type", x "s"."t", s.t)", R"("A b":My"Type;x:"s"."t";-:s.t;)"},
        },
        [](const Parsed& parsed) {
            std::string text = parsed.description();
            // The type is appended without shown(), so each listed parameter must have one; just
            // the name may be null.
            for (const auto* param = parsed.context<QuilletPostgreSQLContext>().params; param; param = param->next)
                text += shown(param->name) + ":" + param->type + ";";
            return text;
        });
}

// An unquoted name is folded to upper case and a quoted one keeps its case, while the offsets
// still lead to the spelling in the text. What follows IS or AS is not examined, as "IS{any;
// thing" shows.
TEST_F(Header, OracleStoredPrograms) {
    expectEach(QuilletDialectOracle,
               {
                   {"CREATE PROCEDURE p IS{any; thing", "procedure 1 -.P at p"},
                   {"CREATE FUNCTION \"MixedCase\" RETURN NUMBER IS BEGIN RETURN 1; END;",
                    "function 2 -.MixedCase at \"MixedCase\""},
                   {"CREATE OR REPLACE PACKAGE BODY hr.emp_pkg AS x; END;\n", "package 3 HR.EMP_PKG at hr.emp_pkg"},
                   {"CREATE TYPE t;", "type 4 -.T at t"},
               },
               [](const Parsed& parsed) {
                   const auto& context = parsed.context<QuilletOracleContext>();
                   // A null list adds nothing, so a program filed under the wrong list changes the
                   // leading word and fails the comparison.
                   const auto show = [&](const std::string& list, const QuilletOracleStoredProg* p) {
                       if (!p) return std::string();
                       // The two offsets form a half-open range that takes in the schema. For
                       // "CREATE TYPE t;" they are 12 and 13, which cuts out "t"; for the package
                       // the range covers "hr.emp_pkg".
                       return list + std::to_string(p->kind) + " " + shown(p->schema) + "." + p->name + " at " +
                              cut(parsed, p->nameOffset, p->nameEndOffset - p->nameOffset);
                   };
                   return parsed.description() + show("procedure ", context.procs) + show("function ", context.funcs) +
                          show("package ", context.packages) + show("type ", context.types);
               });
}

// The closing check option is cut from the SELECT text and turned into a flag, even in lower case
// with a comment inside it. The same words in a string literal, or longer words that merely begin
// alike, set no flag. The last field is the flags as one number: 1 for ENCRYPTION, and 14 for
// SCHEMABINDING, VIEW_METADATA and the check option together.
TEST_F(Header, SqlServerViews) {
    expectEach(QuilletDialectMSSQL,
               {
                   {" CREATE VIEW dbo.[v 1] (a, b) WITH SCHEMABINDING, VIEW_METADATA AS SELECT a, b FROM t with /**/ "
                    "check option\n",
                    "v 1|(a, b)|SELECT a, b FROM t |14"},
                   {"CREATE VIEW v WITH ENCRYPTION AS SELECT 'WITH CHECK OPTION'; -- end",
                    "v||SELECT 'WITH CHECK OPTION'; -- end|1"},
                   {"CREATE VIEW v AS SELECT within checked optional", "v||SELECT within checked optional|0"},
                   {"CREATE VIEW v AS", "v|||0"},
               },
               [](const Parsed& parsed) {
                   const QuilletMSSQLView* view = parsed.context<QuilletMSSQLContext>().views;
                   EXPECT_EQ(quillet_last_stmt_type(parsed.handle()), QuilletStatementCreate);
                   // Without a view the description stands alone, so a failed case prints the
                   // parser's error instead of reading through a null pointer.
                   if (!view) return parsed.description();
                   return parsed.description() + view->name + "|" +
                          cut(parsed, view->columnsOffset, view->columnsLength) + "|" +
                          cut(parsed, view->selectOffset, view->selectLength) + "|" + std::to_string(view->flags);
               });
}

// The trigger body starts after AS and one blank or line break, so "AS\r\n PRINT 1" keeps the
// blank before PRINT. EXTERNAL NAME is skipped as well, which leaves "a.b". Cases without CREATE
// or ALTER are bare names, whose omitted parts are null and show as "-".
TEST_F(Header, SqlServerTriggersRoutinesAndNames) {
    expectEach(QuilletDialectMSSQL,
               {
                   {"CREATE TRIGGER s.g ON t AFTER INSERT, UPDATE NOT FOR REPLICATION AS\r\n PRINT 1", "g|2| PRINT 1"},
                   {"CREATE TRIGGER g ON s.t WITH EXECUTE AS N'u' ENCRYPTION INSTEAD OF DELETE WITH APPEND NOT FOR "
                    "REPLICATION AS(x)",
                    "g|3|(x)"},
                   {"CREATE TRIGGER g ON ALL SERVER FOR CREATE_TABLE, DROP_TABLE AS EXTERNAL NAME a.b", "g|0|a.b"},
                   {"CREATE TRIGGER g ON DATABASE FOR LOGON AS", "g|0|"},
                   {" ALTER PROCEDURE dbo.[p];2 AS SELECT 1", "1 PROCEDURE dbo.p;2 at dbo.[p]"},
                   {"create function f(@a int) RETURNS int", "0 function -.f;- at f"},
                   {"t", "- - - t"},
                   {"db..[t]", "- db - t"},
                   {"a; srv.db.s.t", "srv db s t"},
                   {"srv..s.t", "srv - s t"},
               },
               [](const Parsed& parsed) {
                   const auto& context = parsed.context<QuilletMSSQLContext>();
                   std::string text = parsed.description();
                   if (const auto* t = context.triggers)
                       text += shown(t->name) + "|" + std::to_string(t->options) + "|" + cut(parsed, t->bodyOffset);
                   if (const auto* p = context.procs) {
                       // createOffset is 1 for the text with a leading blank. The kind is the
                       // keyword as written, so its case differs between the cases, and the cut
                       // name stops before the ";2", which is kept apart as the number.
                       text += std::to_string(p->createOffset) + " " + p->kind + " " + shown(p->schema) + "." +
                               p->name + ";" + shown(p->number) + " at " +
                               cut(parsed, p->nameOffset, p->nameEndOffset - p->nameOffset);
                   }
                   // For "a; srv.db.s.t" the head of the list is the name after the semicolon.
                   if (const auto* n = context.fourParts)
                       text += shown(n->server) + " " + shown(n->database) + " " + shown(n->schema) + " " + n->object;
                   return text;
               });
}

}  // namespace
