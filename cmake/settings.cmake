# How every target of the project is compiled and linked.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_CHECKED "-Og -g1 -D_GLIBCXX_ASSERTIONS -fsanitize=undefined,float-cast-overflow -fsanitize-undefined-trap-on-error")

# The programs find the plug-in beside them.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

add_library(settings INTERFACE)
target_include_directories(settings INTERFACE "${PROJECT_SOURCE_DIR}")
target_compile_definitions(settings INTERFACE UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
target_compile_options(settings INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror;-Woverloaded-virtual;-Wsuggest-override;-Wnon-virtual-dtor>")
# Four-character codes are written as 'Orvx'.
target_compile_options(settings INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:-Wno-multichar>")
# The merge's results are defined in single precision, operation by operation.
target_compile_options(settings INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:-ffp-contract=off>")
target_link_options(settings INTERFACE -static "$<$<CONFIG:Release>:-s>")
