# `cmake --install` and the Debian package. A program finds the content at ../share/strivane from its own folder, so
# the game runs from any prefix and any working folder. The content's fonts and flags keep their licences beside them,
# and the same files go to share/doc/strivane with a note of where they come from.
install(TARGETS strivane strivane-server strivane-drive RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(borrowed fonts-play fonts-noto-core fonts-noto-color-emoji iso-flags-png-320x240)
set(copyright ${PROJECT_BINARY_DIR}/install/copyright)
list(JOIN borrowed ", " borrowed_list)
file(WRITE ${copyright} "\
Strivane ${PROJECT_VERSION}

The fonts in share/strivane/fonts and the flags in share/strivane/flags are copied from the Debian packages
${borrowed_list}. Their terms are in the files beside this one, named after each package.
")
set(doc_folder ${CMAKE_INSTALL_DATADIR}/doc/strivane)
install(FILES ${copyright} DESTINATION ${doc_folder})
foreach(package IN LISTS borrowed)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION ${doc_folder} RENAME ${package}.copyright)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME strivane)
set(CPACK_PACKAGE_VENDOR Strivane)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Strivane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D lane racer: two runners, three lanes, traps and six powers")
set(CPACK_PACKAGE_DESCRIPTION "\
Race a stranger, a friend or the bot through two cities, climb the daily challenges, or run alone for as long as you
last. Around the race are a store, leagues, friends, daily gifts, tutorials and eight languages. The game starts a
small server of its own, which other games on the machine or the network can share.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries that the programs link come from dpkg-shlibdeps; the rest are opened while the game runs: Mesa draws
# with or without a GPU, and xdg-open shows web pages.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libegl-mesa0, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
