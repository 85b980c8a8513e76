# Makes the language tables from data/languages.
add_executable(strivane-languages ${PROJECT_SOURCE_DIR}/tools/languages/main.cpp)
target_link_libraries(strivane-languages PRIVATE platform)

file(GLOB language_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/languages/*.yaml)
set(language_tables En Ar Fr Ru Es Tr De Pt)
list(TRANSFORM language_tables REPLACE ".+" "${STRIVANE_CONTENT_DIR}/LanguageSystem/\\0.json")
add_custom_command(
    OUTPUT ${language_tables}
    COMMAND strivane-languages ${PROJECT_SOURCE_DIR}/data ${STRIVANE_CONTENT_DIR}/LanguageSystem
    DEPENDS strivane-languages ${language_sources}
    COMMENT "Making the language tables")
add_custom_target(languages DEPENDS ${language_tables})
add_dependencies(content languages)
