# Settings of the build, which src/core/build_settings.cpp gives to the game.
set(STRIVANE_TITLE_ID "Strivane" CACHE STRING "The game's id at the back end")
# The protected store applies no cipher, so these key texts protect nothing; a build that adds one must set its own.
set(STRIVANE_PIN_DES "00000000" CACHE STRING "The DES key, 8 characters")
set(STRIVANE_INITIALIZER_DES "00000000" CACHE STRING "The DES initialisation vector, 8 characters")
set(STRIVANE_PIN_DES3 "000000000000000000000000" CACHE STRING "The Triple-DES key, 24 characters")
set(STRIVANE_INITIALIZER_DES3 "00000000" CACHE STRING "The Triple-DES initialisation vector, 8 characters")

foreach(setting IN ITEMS TITLE_ID PIN_DES INITIALIZER_DES PIN_DES3 INITIALIZER_DES3)
    set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/core/build_settings.cpp APPEND PROPERTY
        COMPILE_DEFINITIONS STRIVANE_${setting}="${STRIVANE_${setting}}")
endforeach()
