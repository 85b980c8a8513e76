# strivane_glob(<variable> <folder>...): the C++ sources below the folders.
function(strivane_glob variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# strivane_layer(<target> <folder>...): a library made of the folders.
#
# A layer's include directory holds links to its own folders and nothing else. A file therefore finds only the
# headers of the layers that its target links, and an include against the grain fails to compile.
function(strivane_layer target)
    set(headers ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${headers})
    foreach(folder IN LISTS ARGN)
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${headers}/${folder} SYMBOLIC)
    endforeach()

    strivane_glob(sources ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${target} PUBLIC ${headers})
endfunction()
