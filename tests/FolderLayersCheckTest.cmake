# Runs the check of FolderLayersTest.cmake on a small tree of two folders, `low/` below `top/`, once as it is and once
# with each fault, and fails unless the check passes the first and names each fault.
#
#   cmake -DCHECK=<FolderLayersTest.cmake> -DWORK_DIR=<folder> -P FolderLayersCheckTest.cmake

cmake_minimum_required(VERSION 3.25)

set(tree ${WORK_DIR}/tree)

# An empty `complaint` expects the check to pass.
function(expect_check file text complaint)
    file(REMOVE_RECURSE ${tree})
    file(WRITE ${tree}/docs/architecture.md "| Folder | Holds |\n|---|---|\n| `top/` | what uses |\n| `low/` | what is used |\n")
    file(WRITE ${tree}/src/plotweave/top/Top.h "#pragma once\n#include \"plotweave/low/Low.h\"\n")
    file(WRITE ${tree}/src/plotweave/low/Low.h "#pragma once\n#include <string>\n")
    file(WRITE ${tree}/src/plotweave/low/part/Part.cpp "#include \"plotweave/low/Low.h\"\n")
    if(NOT file STREQUAL "")
        file(APPEND ${tree}/${file} "${text}\n")
    endif()

    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
                    RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(complaint STREQUAL "")
        if(NOT status EQUAL 0)
            message(SEND_ERROR "the check refuses a tree that keeps to its folders:\n${errors}")
        endif()
    elseif(status EQUAL 0 OR NOT errors MATCHES "${complaint}")
        message(SEND_ERROR "${file} with \"${text}\" does not fail with \"${complaint}\":\n${errors}")
    endif()
endfunction()

expect_check("" "" "")
expect_check(src/plotweave/low/Low.h "#include \"plotweave/top/Top.h\"" "Low.h points up from low/")
expect_check(src/plotweave/low/part/Part.cpp "  #  include <plotweave/top/Top.h>" "Part.cpp points up from low/")
expect_check(src/plotweave/low/part/Part.cpp "#include \"../../top/Top.h\"" "Part.cpp climbs out of its folder")
expect_check(src/plotweave/low/Low.h "#include \"plotweave/plotweave.h\"" "Low.h points up from low/")
expect_check(src/plotweave/low/Low.h "#include <plotweave/side/Side.h>" "Low.h includes from a folder that is not in")
expect_check(src/plotweave/side/Side.h "" "src/plotweave/side/ is not in the table of folders")
