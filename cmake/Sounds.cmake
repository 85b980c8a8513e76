# Makes a clip of each score and recipe in data/sounds.
set(sound_sources ${PROJECT_SOURCE_DIR}/data/sounds)
set(make_sound ${PROJECT_SOURCE_DIR}/scripts/make-sound)
file(GLOB_RECURSE sounds CONFIGURE_DEPENDS RELATIVE ${sound_sources} ${sound_sources}/*.abc ${sound_sources}/*.sox)

foreach(sound IN LISTS sounds)
    cmake_path(REPLACE_EXTENSION sound wav OUTPUT_VARIABLE clip)
    add_custom_command(
        OUTPUT ${STRIVANE_CONTENT_DIR}/sounds/${clip}
        COMMAND ${make_sound} ${sound_sources}/${sound} ${STRIVANE_CONTENT_DIR}/sounds/${clip}
        DEPENDS ${make_sound} ${sound_sources}/${sound}
        COMMENT "Making the sound ${clip}"
        VERBATIM)
    list(APPEND clips ${STRIVANE_CONTENT_DIR}/sounds/${clip})
endforeach()

add_custom_target(sounds DEPENDS ${clips})
add_dependencies(content sounds)
