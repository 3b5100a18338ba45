# `cpack -G DEB` in the build folder makes sixtyfour_<version>_amd64.deb from
# the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sixtyfour)
set(CPACK_PACKAGE_VENDOR "The Sixtyfour developers")
set(CPACK_PACKAGE_CONTACT "The Sixtyfour developers <sixtyfour@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "Chess on a graphical board for two people at one computer, for one person
against the GNU Chess engine, or for the engine against itself. Every move is
judged by the full rules of chess, and games can be saved and continued later.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
# The build keeps its debugging information; the package need not.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SIXTYFOUR_HOMEPAGE}")
# The Qt libraries, Qt Multimedia's among them, come from the programs' own
# links; GNU Chess is only started, and Qt's own translations (the standard
# buttons in the desktop's language) and the font of the second set of
# pieces are only read, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "gnuchess, qt6-translations-l10n, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
