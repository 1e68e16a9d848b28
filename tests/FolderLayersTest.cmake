# Fails for each include of the library's sources that points up the table of folders of the architecture page, on
# which a folder includes only itself and the folders below it (a header at the top, outside every folder, stands above
# them all), for one that climbs with `..`, and for a folder that the table leaves out, included or not.
#
#   cmake -DSOURCE_DIR=<project> -P FolderLayersTest.cmake

cmake_minimum_required(VERSION 3.25)

set(page ${SOURCE_DIR}/docs/architecture.md)
file(STRINGS ${page} rows REGEX "^\\| `[a-z]+/` \\|")
set(folders "")
foreach(row IN LISTS rows)
    string(REGEX REPLACE "^\\| `([a-z]+)/`.*" "\\1" folder "${row}")
    list(PREPEND folders ${folder})  # The table reads from the bottom.
endforeach()
if(folders STREQUAL "")
    message(FATAL_ERROR "${page} has no table of folders")
endif()

set(library ${SOURCE_DIR}/src/plotweave)
file(GLOB present LIST_DIRECTORIES true RELATIVE ${library} ${library}/*)
foreach(folder IN LISTS present)
    if(IS_DIRECTORY ${library}/${folder} AND NOT folder IN_LIST folders)
        message(SEND_ERROR "src/plotweave/${folder}/ is not in the table of folders of ${page}")
    endif()
endforeach()

foreach(folder IN LISTS folders)
    list(FIND folders ${folder} level)
    file(GLOB_RECURSE sources ${library}/${folder}/*.h ${library}/${folder}/*.cpp)
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
        file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]plotweave/")
        foreach(include IN LISTS includes)
            # A header at the top, such as the one that includes every folder, stands above them all.
            if(include MATCHES "[\"<]plotweave/([a-z]+)/")
                list(FIND folders ${CMAKE_MATCH_1} targetLevel)
            else()
                list(LENGTH folders targetLevel)
            endif()
            if(targetLevel EQUAL -1)
                message(SEND_ERROR "${shown} includes from a folder that is not in the table of ${page}: ${include}")
            elseif(targetLevel GREATER level)
                message(SEND_ERROR "${shown} points up from ${folder}/: ${include}")
            endif()
        endforeach()
        # A path from the including file could reach any folder unseen; the library's headers are named from the top.
        file(STRINGS ${source} climbs REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
        foreach(include IN LISTS climbs)
            message(SEND_ERROR "${shown} climbs out of its folder, where plotweave/<folder>/ names a header: ${include}")
        endforeach()
    endforeach()
endforeach()
