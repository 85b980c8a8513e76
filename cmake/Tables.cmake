# Makes the catalogue resource and the older language tables from their sources in data/tables, and the library
# `catalogue_digest`, which holds the digest that the game expects of the catalogue.
add_executable(strivane-tables
    ${PROJECT_SOURCE_DIR}/tools/tables/main.cpp
    ${PROJECT_SOURCE_DIR}/src/core/content/content_assets.cpp
    ${PROJECT_SOURCE_DIR}/src/core/content/converters.cpp)
target_include_directories(strivane-tables PRIVATE ${PROJECT_BINARY_DIR}/include/game)
target_link_libraries(strivane-tables PRIVATE platform)

set(digest_source ${PROJECT_BINARY_DIR}/catalogue_digest.cpp)
set(exported IAP.json En.json Ar.json Du.json Tr.json)
list(TRANSFORM exported PREPEND ${STRIVANE_CONTENT_DIR}/)
add_custom_command(
    OUTPUT ${digest_source} ${exported}
    COMMAND strivane-tables ${PROJECT_SOURCE_DIR}/data ${STRIVANE_CONTENT_DIR}/ ${digest_source}
    DEPENDS strivane-tables tables/KovatrimIAPManager.yaml tables/KovatrimLanguageAsset.yaml
    COMMENT "Exporting the tables")
add_library(catalogue_digest STATIC ${digest_source})
