# A target is a folder: it takes every .cpp file below it, so adding a file needs no edit here.

# What all our code is compiled with. Includes are written from src/, tools/ or tests/.
add_library(velor_common INTERFACE)
target_include_directories(velor_common INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(velor_common INTERFACE fmt::fmt pugixml::pugixml Threads::Threads)

set(VELOR_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${VELOR_EMPTY_SOURCE} CONTENT "\n")

# velor_precompiled(<name> [headers...]): a precompiled header for other targets to reuse.
function(velor_precompiled name)
    add_library(${name} OBJECT ${VELOR_EMPTY_SOURCE})
    target_link_libraries(${name} PRIVATE velor_common)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h ${ARGN})
endfunction()

set(VELOR_ALWAYS_FAST $<$<CONFIG:Debug>:-O2>)
velor_precompiled(velor_pch)
velor_precompiled(velor_pch_fast)
target_compile_options(velor_pch_fast PRIVATE ${VELOR_ALWAYS_FAST})

# velor_sources(<variable> <folder>): the folder's sources, without its main.cpp.
function(velor_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# velor_library(<name> [FOLDER <folder>] [FAST] [USES <libraries>...] [HIDES <libraries>...])
# Makes velor_<name>. FAST keeps it optimised in a debug build; what it HIDES does not appear in its headers.
function(velor_library name)
    cmake_parse_arguments(arg "FAST" "FOLDER" "USES;HIDES" ${ARGN})
    if(NOT arg_FOLDER)
        set(arg_FOLDER ${name})
    endif()
    velor_sources(sources ${arg_FOLDER})
    add_library(velor_${name} STATIC ${VELOR_EMPTY_SOURCE} ${sources})
    target_link_libraries(velor_${name} PUBLIC velor_common ${arg_USES} PRIVATE ${arg_HIDES})
    if(arg_FAST)
        target_compile_options(velor_${name} PRIVATE ${VELOR_ALWAYS_FAST})
        target_precompile_headers(velor_${name} REUSE_FROM velor_pch_fast)
    else()
        target_precompile_headers(velor_${name} REUSE_FROM velor_pch)
    endif()
endfunction()
