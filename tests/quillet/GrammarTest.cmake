# Generates the SQLite parser from changed copies of its grammar.
#
#   cmake -DLEMON=<program> -DQUILLET_DIR=<quillet> -DWORK_DIR=<folder> -P GrammarTest.cmake

cmake_minimum_required(VERSION 3.25)

# An empty `complaint` expects a parser. The cases share the output folder, so a failure must also remove the last one.
function(expect_generation file before after complaint)
    file(REMOVE_RECURSE ${WORK_DIR}/copy)
    file(COPY ${QUILLET_DIR}/include ${QUILLET_DIR}/src DESTINATION ${WORK_DIR}/copy)
    file(READ ${WORK_DIR}/copy/src/${file} grammar)
    string(REPLACE "${before}" "${after}" grammar "${grammar}")
    file(WRITE ${WORK_DIR}/copy/src/${file} "${grammar}")

    execute_process(COMMAND ${CMAKE_COMMAND} -DLEMON=${LEMON} -DDIALECT=SQLite -DSOURCE_DIR=${WORK_DIR}/copy
                            -DOUTPUT_DIR=${WORK_DIR} -P ${QUILLET_DIR}/cmake/GenerateParser.cmake
                    RESULT_VARIABLE status ERROR_VARIABLE errors)
    set(parser ${WORK_DIR}/quillet_sqlite_parse.cpp)
    if(complaint STREQUAL "")
        if(NOT status EQUAL 0 OR NOT EXISTS ${parser})
            message(SEND_ERROR "\"${after}\" gives no parser:\n${errors}")
        endif()
    elseif(status EQUAL 0 OR EXISTS ${parser} OR NOT errors MATCHES "${complaint}")
        message(SEND_ERROR "\"${after}\" does not fail with \"${complaint}\":\n${errors}")
    endif()
endfunction()

set(core common/quillet_select_core.y)
set(rules sqlite/quillet_sqlite_parse.y)
set(changed "conflicts of the SQLite grammar have changed")

expect_generation(${rules} "cmd ::= VACUUM." "cmd ::= VACUUM. cmd ::= VACUUM ALL." "")
# A reduction against a shift, two reductions, two shifts, and an accepted conflict that is gone.
expect_generation(${core} "%left CONCAT." "" "${changed}")
expect_generation(${rules} "cmd ::= VACUUM." "cmd ::= VACUUM. cmd ::= BEGIN ifexists." "${changed}")
expect_generation(${rules} "cmd ::= VACUUM." "cmd ::= VACUUM. cmd ::= DROP TABLE ALL ALL." "${changed}")
expect_generation(${core} "selcollist(A) ::= sclp(A) error." "//" "${changed}")
expect_generation(${rules} "cmd ::= VACUUM." "cmd ::= VACUUM undefined." "Lemon rejects")
