# Packs each folder of data/bundles into a zip that the server hands out. The game never reads them from here.
file(MAKE_DIRECTORY ${STRIVANE_CONTENT_DIR}/bundles)
file(GLOB bundle_folders CONFIGURE_DEPENDS LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/data/bundles/*)

foreach(folder IN LISTS bundle_folders)
    cmake_path(GET folder FILENAME name)
    set(bundle ${STRIVANE_CONTENT_DIR}/bundles/${name}.zip)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
    list(TRANSFORM files PREPEND ${folder}/ OUTPUT_VARIABLE sources)
    add_custom_command(
        OUTPUT ${bundle}
        COMMAND ${CMAKE_COMMAND} -E tar cf ${bundle} --format=zip --mtime=2020-01-01 -- ${files}
        WORKING_DIRECTORY ${folder}
        DEPENDS ${sources}
        COMMENT "Packing the bundle ${name}"
        VERBATIM)
    add_custom_target(bundle-${name} DEPENDS ${bundle})
    add_dependencies(content bundle-${name})
endforeach()
