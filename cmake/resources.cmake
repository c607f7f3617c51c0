# target_resources(TARGET [SCRIPT...])
#
# Compiles everything in resources/, and the further resource scripts, into the target as a single object. A module
# must have no second one: the linker would merge the two and sort "_" before the letters, and the system's binary
# search would then miss names such as "P_Reset_SM.png".
function(target_resources target)
    set(folder "${PROJECT_SOURCE_DIR}/resources")
    folder_files(contents "${folder}/*")
    folder_files(scripts "${folder}/*.rc")
    list(APPEND scripts ${ARGN})

    set(combined "${CMAKE_CURRENT_BINARY_DIR}/${target}.rc")
    list(TRANSFORM scripts REPLACE ".+" "#include \"\\0\"\n" OUTPUT_VARIABLE lines)
    string(JOIN "" text ${lines})
    file(CONFIGURE OUTPUT "${combined}" CONTENT "${text}" @ONLY)

    target_sources(${target} PRIVATE "${combined}")
    set_source_files_properties("${combined}" PROPERTIES INCLUDE_DIRECTORIES "${folder}"
                                                         OBJECT_DEPENDS "${contents};${scripts}")
endfunction()
