# Assembles one dialect's grammar from the token classes, the SELECT core and the dialect's own rules, and runs Lemon.
#
#   cmake -DLEMON=<program> -DDIALECT=<MySQL|...> -DSOURCE_DIR=<quillet> -DOUTPUT_DIR=<folder> -P GenerateParser.cmake
#
# The grammars rely on Lemon's way with conflicts: a shift wins over a reduction, and an earlier rule over a later one.
# Lemon fails on any conflict, so the accepted ones are listed beside each grammar, and any other outcome is an error.

cmake_minimum_required(VERSION 3.25)

string(TOLOWER ${DIALECT} folder)
string(TOUPPER ${DIALECT} condition)
set(source ${SOURCE_DIR}/src/${folder}/quillet_${folder}_parse)
set(output ${OUTPUT_DIR}/quillet_${folder}_parse)

function(assemble_grammar)
    # Lemon numbers terminals as it meets them, which makes its codes those of the public enumeration.
    file(STRINGS ${SOURCE_DIR}/include/quillet/tokens.h lines REGEX "^ +QUILLET_TK_[^=]*$")
    string(REGEX MATCHALL "QUILLET_TK_[A-Z0-9_]+" terminals "${lines}")
    list(TRANSFORM terminals REPLACE "^QUILLET_TK_" "")
    list(GET terminals -1 last)
    list(LENGTH terminals count)
    list(JOIN terminals " " terminals)

    file(READ ${SOURCE_DIR}/src/common/quillet_select_core.y core)
    file(READ ${source}.y rules)
    file(WRITE ${output}.y "%name Quillet${DIALECT}Parse
%extra_argument {Quillet${DIALECT}Context* context}
%token ${terminals}.
%include {
#include \"quillet/${folder}.h\"
#include \"quillet/tokens.h\"
static_assert(QUILLET_TK_${last} == ${count});
// The five parsers share a program, so their types need names of their own.
#define yyParser Quillet${DIALECT}Parser
#define yyStackEntry Quillet${DIALECT}StackEntry
#define YYMINORTYPE Quillet${DIALECT}Value
}
${core}
${rules}")
endfunction()

# One line for each rule that loses a conflict, with the number of times it does.
function(read_conflicts result)
    file(STRINGS ${output}.out conflicts REGEX "Parsing conflict")
    list(TRANSFORM conflicts REPLACE "^.* reduce +([0-9]+) .*$" "\\1")
    file(STRINGS ${output}.out rules REGEX "^ *[0-9]+: [a-z_0-9]+ ::=")
    set(lines "")
    foreach(rule IN LISTS rules)
        string(REGEX MATCH "^ *([0-9]+): ([^.]*)" rule "${rule}")
        set(text "${CMAKE_MATCH_2}")
        set(number ${CMAKE_MATCH_1})
        set(lost ${conflicts})
        list(FILTER lost INCLUDE REGEX "^${number}$")
        list(REMOVE_ITEM conflicts ${number})
        list(LENGTH lost count)
        if(count GREATER 0)
            list(APPEND lines "${text} (${count})")
        endif()
    endforeach()
    list(SORT lines)
    # What is left are conflicts between two shifts, which have no dependable winner.
    list(APPEND lines ${conflicts})
    list(JOIN lines "\n" lines)
    set(${result} "${lines}\n" PARENT_SCOPE)
endfunction()

function(run_lemon)
    file(REMOVE ${output}.c)
    execute_process(COMMAND ${LEMON} -l ${ARGN} -D${condition} ${output}.y OUTPUT_VARIABLE text ERROR_VARIABLE text)
    if(NOT text MATCHES "^([0-9]+ parsing conflicts\\.\n)?$" OR NOT EXISTS ${output}.c)
        message(FATAL_ERROR "Lemon rejects ${output}.y:\n${text}")
    endif()
endfunction()

file(REMOVE ${output}.cpp)
assemble_grammar()

# Only the report on uncompressed tables shows every state.
run_lemon(-b -c)
read_conflicts(found)
file(WRITE ${output}.conflicts "${found}")
file(READ ${source}.conflicts accepted)
if(NOT found STREQUAL accepted)
    message(FATAL_ERROR "The conflicts of the ${DIALECT} grammar have changed; ${output}.out shows them. "
                        "If that is intended, copy ${output}.conflicts to ${source}.conflicts.")
endif()

run_lemon(-q)
file(RENAME ${output}.c ${output}.cpp)
