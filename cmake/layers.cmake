# Sets `result` to the files of the current folder's tree that match one of the patterns.
function(folder_files result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# add_layer(NAME [USES layer...] [SYSTEM library...] [EXCEPT file...])
#
# Makes a static library of every source file in the current folder's tree.
# scripts/check-layers reads USES: a layer may include only what it names there, and what those name in turn.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;SYSTEM;EXCEPT")
    folder_files(sources *.cpp)
    list(TRANSFORM arg_EXCEPT PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
    list(REMOVE_ITEM sources "" ${arg_EXCEPT})

    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC settings ${arg_USES} ${arg_SYSTEM})
    if(name STREQUAL "core")
        target_precompile_headers(core PRIVATE "${PROJECT_SOURCE_DIR}/cmake/precompiled.h")
    else()
        target_precompile_headers(${name} REUSE_FROM core)
    endif()
endfunction()
