# Copies the flag of each country in the table from the system's package into the content, with the package's licence.
set(country_table ${PROJECT_SOURCE_DIR}/data/tables/Countries.yaml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${country_table})

file(STRINGS ${country_table} country_codes REGEX "code: ")
list(TRANSFORM country_codes REPLACE "^.*code: (..).*$" "\\1")
list(TRANSFORM country_codes TOLOWER)
foreach(code IN LISTS country_codes)
    configure_file(/usr/share/iso-flags-png-320x240/${code}.png ${STRIVANE_CONTENT_DIR}/flags/${code}.png COPYONLY)
endforeach()
configure_file(/usr/share/doc/iso-flags-png-320x240/copyright ${STRIVANE_CONTENT_DIR}/flags/licence.txt COPYONLY)
