# The window program. Sources are collected by folder so that new classes
# need no edit here.
set(CMAKE_AUTOMOC ON)

# The players on Qt's event loop and everything that speaks to engines:
# Qt Core alone, so the engine player's tests and sixtyfour-annotate build
# without the window.
file(GLOB SIXTYFOUR_ENGINE_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/Controlers/Qt*.cpp)
add_library(sixtyfour-engines STATIC ${SIXTYFOUR_ENGINE_SOURCES})
target_link_libraries(sixtyfour-engines PUBLIC sixtyfour-core sixtyfour-uci Qt6::Core)

file(GLOB SIXTYFOUR_WINDOW_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/GameFactory.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/WorkingFolder.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Game/GameLauncher.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Renderers/Qt*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/UI/*.cpp
)
set(SIXTYFOUR_GUI_SOURCES ${SIXTYFOUR_ENGINE_SOURCES} ${SIXTYFOUR_WINDOW_SOURCES})

# Everything but main, so that the widget tests link the real classes.
add_library(sixtyfour-gui STATIC ${SIXTYFOUR_WINDOW_SOURCES})
# Linked into every program that links the library, so the images are there
# without an explicit initialisation.
file(GLOB SIXTYFOUR_PIECE_IMAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/pieces/*.svg)
qt_add_resources(sixtyfour-gui pieces PREFIX "/pieces" BASE ${CMAKE_SOURCE_DIR}/pieces
  FILES ${SIXTYFOUR_PIECE_IMAGES})
qt_add_resources(sixtyfour-gui icons PREFIX "/icons" BASE ${CMAKE_SOURCE_DIR}/desktop
  FILES ${CMAKE_SOURCE_DIR}/desktop/sixtyfour.svg)
# The words of the window in other languages, built into the program under
# :/i18n. "cmake --build build --target update_translations" brings the .ts
# files up to date with the sources; docs/translating.md tells the rest.
set(SIXTYFOUR_TS_FILES
  ${CMAKE_SOURCE_DIR}/translations/sixtyfour_de.ts
  ${CMAKE_SOURCE_DIR}/translations/sixtyfour_es.ts
  ${CMAKE_SOURCE_DIR}/translations/sixtyfour_fr.ts)
# Without line numbers, so that a change of the sources alone changes no .ts
# file; the update also drops the texts that are gone from the sources.
set(SIXTYFOUR_LUPDATE_OPTIONS -locations none CACHE INTERNAL "How lupdate reads the sources")
qt_add_translations(sixtyfour-gui TS_FILES ${SIXTYFOUR_TS_FILES}
  SOURCES ${SIXTYFOUR_GUI_SOURCES}
  INCLUDE_DIRECTORIES ${CMAKE_CURRENT_SOURCE_DIR}
  LUPDATE_OPTIONS ${SIXTYFOUR_LUPDATE_OPTIONS} -no-obsolete)
# What the check of the .ts files reads to run lupdate as the update does.
list(TRANSFORM SIXTYFOUR_GUI_SOURCES APPEND "\n" OUTPUT_VARIABLE translatedSources)
string(JOIN "" translatedSources ${translatedSources})
file(WRITE ${CMAKE_BINARY_DIR}/translated-sources.lst "-I${CMAKE_CURRENT_SOURCE_DIR}\n${translatedSources}")
# Made by tools/make-sounds.
file(GLOB SIXTYFOUR_SOUNDS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/sounds/*.wav)
qt_add_resources(sixtyfour-gui sounds PREFIX "/sounds" BASE ${CMAKE_SOURCE_DIR}/sounds
  FILES ${SIXTYFOUR_SOUNDS})
target_link_libraries(sixtyfour-gui PUBLIC sixtyfour-engines
  Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Svg Qt6::SvgWidgets Qt6::Multimedia)
# The installed program finds the installed bridge by this path from its own
# folder, so the tree works under any prefix.
file(RELATIVE_PATH bridgeFromProgram ${CMAKE_INSTALL_FULL_BINDIR} ${SIXTYFOUR_BRIDGE_INSTALL_FULL_PATH})
set_source_files_properties(WorkingFolder.cpp PROPERTIES
  COMPILE_DEFINITIONS SIXTYFOUR_BRIDGE_FROM_PROGRAM="${bridgeFromProgram}")
# The About box names the version being built.
set_source_files_properties(UI/HelpMenu.cpp PROPERTIES COMPILE_DEFINITIONS SIXTYFOUR_VERSION="${PROJECT_VERSION}")

add_executable(sixtyfour main.cpp)
target_link_libraries(sixtyfour PRIVATE sixtyfour-gui)
install(TARGETS sixtyfour RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
