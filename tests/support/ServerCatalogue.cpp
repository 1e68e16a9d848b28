/*
 * Reads a database's design back from the server's own system tables and flattens it into sorted
 * text lines, so that two databases can be compared as plain lists of strings. Each server has its
 * list of queries, whose result rows begin with a kind, such as table or index, and a name,
 * followed by the properties that count. Database::catalogue picks the list by type, runs it in
 * order through query and joins each row into one line. What a query leaves out, a comparison
 * cannot notice.
 */
#include <algorithm>

#include "support/Server.h"

namespace plotweave::test {

namespace {

// PostgreSQL cannot move a column, so a column's position is left out.
const std::vector<std::string> kPostgreSQLQueries = {
    R"(WITH r AS (SELECT *, oid::regclass::text AS name FROM pg_class
                  WHERE relnamespace::regnamespace::text NOT IN ('pg_catalog', 'pg_toast', 'information_schema'))
       SELECT 'table', name, concat_ws(' ', relpersistence, reloptions, relowner::regrole, obj_description(oid),
                  (SELECT array_agg(inhparent::regclass ORDER BY inhseqno) FROM pg_inherits WHERE inhrelid = r.oid))
           FROM r WHERE relkind = 'r'
       UNION ALL SELECT 'view', name, concat_ws(' ', pg_get_viewdef(oid), reloptions, obj_description(oid))
           FROM r WHERE relkind = 'v'
       UNION ALL SELECT 'column', name || '.' || attname,
               concat_ws(' ', format_type(atttypid, atttypmod), CASE WHEN attnotnull THEN 'NOT NULL' END,
                   'DEFAULT ' || pg_get_expr(adbin, adrelid),
                   'COLLATE ' || nullif(nullif(attcollation::regcollation::text, '-'), '"default"'),
                   col_description(r.oid, attnum))
           FROM r JOIN pg_attribute ON attrelid = r.oid LEFT JOIN pg_attrdef ON (adrelid, adnum) = (r.oid, attnum)
           WHERE relkind = 'r' AND attnum > 0 AND NOT attisdropped
       UNION ALL SELECT 'constraint', name || '.' || conname,
               concat_ws(' ', pg_get_constraintdef(c.oid), obj_description(c.oid))
           FROM r JOIN pg_constraint c ON conrelid = r.oid
       UNION ALL SELECT 'index', name,
               concat_ws(' ', pg_get_indexdef(oid), CASE WHEN indisclustered THEN 'CLUSTER' END, obj_description(oid))
           FROM r JOIN pg_index ON indexrelid = oid
       UNION ALL SELECT 'rule', name || '.' || rulename, concat_ws(' ', pg_get_ruledef(w.oid), obj_description(w.oid))
           FROM r JOIN pg_rewrite w ON ev_class = r.oid WHERE rulename <> '_RETURN'
       UNION ALL SELECT 'trigger', name || '.' || tgname,
               concat_ws(' ', pg_get_triggerdef(t.oid), tgenabled, obj_description(t.oid))
           FROM r JOIN pg_trigger t ON tgrelid = r.oid WHERE NOT tgisinternal)",
};

// Each query keeps to database(), the one that the connection chose with USE. That name differs
// from one test database to the next, so it is cut out of view definitions: `test_4711_1`.`film`
// becomes `film`. A column's position is kept, since MariaDB can move columns. An index or foreign
// key over two columns gives two lines, numbered 1 and 2 by seq_in_index or ordinal_position.
// Primary and unique keys show up under index, so the reference query takes just the rows that
// name a referenced table.
const std::vector<std::string> kMariaDBQueries = {
    R"(SELECT 'table', table_name, engine, table_collation, create_options, table_comment
       FROM information_schema.tables WHERE table_schema = database() AND table_type = 'BASE TABLE')",
    R"(SELECT 'view', table_name, replace(view_definition, concat('`', database(), '`.'), ''), check_option,
           security_type, algorithm
       FROM information_schema.views WHERE table_schema = database())",
    R"(SELECT 'column', concat(table_name, '.', column_name), ordinal_position, column_type, is_nullable, column_default,
           collation_name, extra, generation_expression, column_comment
       FROM information_schema.columns WHERE table_schema = database())",
    R"(SELECT 'index', concat(table_name, '.', index_name), seq_in_index, column_name, sub_part, non_unique, index_type,
           index_comment
       FROM information_schema.statistics WHERE table_schema = database())",
    R"(SELECT 'constraint', concat(table_name, '.', constraint_name), referenced_table_name, update_rule, delete_rule
       FROM information_schema.referential_constraints WHERE constraint_schema = database())",
    R"(SELECT 'reference', concat(table_name, '.', constraint_name), ordinal_position, column_name, referenced_column_name
       FROM information_schema.key_column_usage WHERE table_schema = database() AND referenced_table_name IS NOT NULL)",
    R"(SELECT 'check', concat(table_name, '.', constraint_name), check_clause
       FROM information_schema.check_constraints WHERE constraint_schema = database())",
    R"(SELECT 'trigger', concat(event_object_table, '.', trigger_name), action_timing, event_manipulation, action_statement
       FROM information_schema.triggers WHERE trigger_schema = database())",
};

// SQLite keeps checks only in a table's text, which an ALTER spells differently from a CREATE: tests that care about a
// check try it with a row.
const std::vector<std::string> kSQLiteQueries = {
    R"(CREATE TEMP VIEW IF NOT EXISTS catalogue_tables AS
       SELECT name, wr FROM pragma_table_list WHERE schema = 'main' AND type = 'table' AND name NOT LIKE 'sqlite_%')",
    R"(SELECT 'table', name, wr FROM catalogue_tables)",
    R"(SELECT 'column', t.name || '.' || c.name, cid, type, "notnull", dflt_value, pk
       FROM catalogue_tables t, pragma_table_xinfo(t.name) c)",
    R"(SELECT 'index', t.name || '.' || iif(origin = 'c', i.name, origin), "unique", partial, seqno, c.name, "desc", coll
       FROM catalogue_tables t, pragma_index_list(t.name) i, pragma_index_xinfo(i.name) c WHERE key)",
    R"(SELECT 'reference', t.name || '.' || "from", seq, "table", "to", on_update, on_delete
       FROM catalogue_tables t, pragma_foreign_key_list(t.name))",
    R"(SELECT type, iif(type = 'view', name, tbl_name || '.' || name), sql
       FROM sqlite_schema WHERE type IN ('view', 'trigger'))",
    R"(DROP VIEW catalogue_tables)",
};

}  // namespace

// The queries run one after another on the same connection, and for SQLite this order matters: the
// first creates a temporary view that later ones read, and the last drops it. Both give no rows
// and so add no lines. A failing query throws out of here, so a caller never gets half a
// catalogue; IF NOT EXISTS then lets a later call go on with the view left behind.
std::vector<std::string> Database::catalogue() {
    // The last branch stands for SQLite alone, because the constructor throws for types other than
    // these three.
    const auto& queries = m_type == DatabaseTypePostgreSQL ? kPostgreSQLQueries
                          : m_type == DatabaseTypeMariaDB  ? kMariaDBQueries
                                                           : kSQLiteQueries;
    std::vector<std::string> lines;
    for (const std::string& sql : queries) {
        for (const Row& row : query(sql)) {
            // The reference stays valid while the row is joined, as lines does not grow again
            // until the next row.
            std::string& line = lines.emplace_back();
            // The row {"table", "film", "0"} becomes "table film 0". An empty value still adds its
            // space, and a null reads "NULL", so the two remain distinct.
            for (const std::string& value : row) line.append(line.empty() ? "" : " ").append(value);
        }
    }
    // The queries set no order for their rows, and servers may return them by age or storage.
    // Sorting the whole list makes it independent of the order in which tables, indexes or
    // triggers were created. Equal lines are kept, so their number counts in a comparison too.
    std::ranges::sort(lines);
    return lines;
}

}  // namespace plotweave::test
