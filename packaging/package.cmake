# Installing the game as a desktop program (cmake --install) and its Debian
# package (cpack -G DEB). Included by the top CMakeLists.txt.

include(GNUInstallDirs)

# One id names the desktop file, the metainfo file and the icons, and tells
# the window system which desktop file the running windows belong to.
set(ZOZO_APP_ID "example.zozoviriroduva.ZozoviriRoduva")
set(ZOZO_ICON_SIZES 16 22 24 32 48 64 128 256)
target_compile_definitions(zozoviriroduva PRIVATE ZOZO_APP_ID="${ZOZO_APP_ID}")

# The changelog's first entry is the release: its version must be the
# project's, and its date is the release date of the metainfo and the man
# page (YYYY-MM-DD).
function(zozo_read_changelog changelog date_variable)
  # A new entry configures again, and is checked.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
  file(STRINGS ${changelog} head LIMIT_COUNT 1)
  string(REPLACE "." "\\." version_pattern ${PROJECT_VERSION})
  if(NOT head MATCHES "^zozoviriroduva \\(${version_pattern}\\) ")
    message(FATAL_ERROR "${changelog}: the first entry is not version ${PROJECT_VERSION}")
  endif()
  file(STRINGS ${changelog} trailer REGEX "^ -- " LIMIT_COUNT 1)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(month -1)
  if(trailer MATCHES ", ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    list(FIND months ${CMAKE_MATCH_2} month)
  endif()
  if(month EQUAL -1)
    message(FATAL_ERROR "${changelog}: the first entry has no date such as \"Tue, 15 Dec 2026\"")
  endif()
  math(EXPR month "${month} + 1")
  if(month LESS 10)
    set(month 0${month})
  endif()
  set(${date_variable} "${year}-${month}-${day}" PARENT_SCOPE)
endfunction()
zozo_read_changelog(${CMAKE_CURRENT_LIST_DIR}/changelog ZOZO_RELEASE_DATE)

# A game's program goes to <prefix>/games (/usr/games, on every player's
# PATH). It finds its shipped files in <its folder>/../share/zozoviriroduva
# (formats/datafolder.cpp).
set(ZOZO_INSTALL_GAMESDIR games)
if(NOT CMAKE_INSTALL_DATADIR STREQUAL "share")
  message(WARNING "The installed game looks for its files in ${ZOZO_INSTALL_GAMESDIR}/../share/zozoviriroduva")
endif()
set(ZOZO_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/zozoviriroduva)

set(ZOZO_PACKAGING_OUT ${CMAKE_CURRENT_BINARY_DIR}/packaging)

# The PNG icons, painted by the game's own icon code at build time. Leak
# reports of a sanitizer build about Qt's start-up must not fail the build.
add_executable(zozo_iconpainter ${CMAKE_CURRENT_LIST_DIR}/iconpainter.cpp app/desktop/appicon.cpp)
target_include_directories(zozo_iconpainter PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(zozo_iconpainter PRIVATE Qt6::Gui)
target_compile_options(zozo_iconpainter PRIVATE ${ZOZO_WARNINGS})
set(icon_arguments)
set(icon_files)
foreach(size IN LISTS ZOZO_ICON_SIZES)
  set(file ${ZOZO_PACKAGING_OUT}/icons/${size}x${size}/${ZOZO_APP_ID}.png)
  list(APPEND icon_arguments ${size} ${file})
  list(APPEND icon_files ${file})
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:zozo_iconpainter> ${icon_arguments}
  DEPENDS zozo_iconpainter
  COMMENT "Painting the icons"
  VERBATIM)

configure_file(${CMAKE_CURRENT_LIST_DIR}/zozoviriroduva.desktop.in ${ZOZO_PACKAGING_OUT}/${ZOZO_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/zozoviriroduva.metainfo.xml.in
               ${ZOZO_PACKAGING_OUT}/${ZOZO_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/zozoviriroduva.6.in ${ZOZO_PACKAGING_OUT}/zozoviriroduva.6 @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/zozoviriroduva-server.6.in ${ZOZO_PACKAGING_OUT}/zozoviriroduva-server.6 @ONLY)
# Debian compresses man pages and changelogs, without a name or a time stamp
# in the gzip header, so that the same source gives the same package.
#   zozo_gzip(SOURCE OUTPUT)
function(zozo_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9 -n -c ${source} > ${output}
    DEPENDS ${source}
    VERBATIM)
endfunction()
zozo_gzip(${ZOZO_PACKAGING_OUT}/zozoviriroduva.6 ${ZOZO_PACKAGING_OUT}/zozoviriroduva.6.gz)
zozo_gzip(${ZOZO_PACKAGING_OUT}/zozoviriroduva-server.6 ${ZOZO_PACKAGING_OUT}/zozoviriroduva-server.6.gz)
zozo_gzip(${CMAKE_CURRENT_LIST_DIR}/changelog ${ZOZO_PACKAGING_OUT}/changelog.gz)
add_custom_target(zozo_desktop_files ALL
  DEPENDS ${icon_files} ${ZOZO_PACKAGING_OUT}/zozoviriroduva.6.gz ${ZOZO_PACKAGING_OUT}/zozoviriroduva-server.6.gz
          ${ZOZO_PACKAGING_OUT}/changelog.gz)

# The game and, beside it, the headless host of network games.
install(TARGETS zozoviriroduva zozoviriroduva-server RUNTIME DESTINATION ${ZOZO_INSTALL_GAMESDIR})
# A stripped program (cpack, cmake --install --strip) also loses the
# compilers' version strings, which nothing reads, as Debian's own do.
foreach(program zozoviriroduva zozoviriroduva-server)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZOZO_INSTALL_GAMESDIR}/${program}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()
# The server's systemd units, the games' host and the rendezvous, not
# enabled: their ExecStart names the program where this install puts it, so
# they are written at install time.
foreach(unit zozoviriroduva-server zozoviriroduva-rendezvous)
  install(CODE "
    set(ZOZO_SERVER_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${ZOZO_INSTALL_GAMESDIR}/zozoviriroduva-server\")
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/${unit}.service.in\"
                   \"${ZOZO_PACKAGING_OUT}/${unit}.service\" @ONLY)")
  install(FILES ${ZOZO_PACKAGING_OUT}/${unit}.service DESTINATION lib/systemd/system)
endforeach()
# The shipped files: the defaults that a player's folder starts with.
install(FILES data/weapons.txt data/controls.txt data/options.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zozoviriroduva)
install(FILES ${ZOZO_PACKAGING_OUT}/${ZOZO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZOZO_PACKAGING_OUT}/${ZOZO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS ZOZO_ICON_SIZES)
  install(FILES ${ZOZO_PACKAGING_OUT}/icons/${size}x${size}/${ZOZO_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/zozoviriroduva.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${ZOZO_APP_ID}.svg)
install(FILES ${ZOZO_PACKAGING_OUT}/zozoviriroduva.6.gz ${ZOZO_PACKAGING_OUT}/zozoviriroduva-server.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The README with its pictures, the licence in Debian's machine-readable
# form and the changelog.
install(FILES README.md ${CMAKE_CURRENT_LIST_DIR}/copyright ${ZOZO_PACKAGING_OUT}/changelog.gz
        DESTINATION ${ZOZO_INSTALL_DOCDIR})
install(FILES docs/screenshot.png docs/controls.png DESTINATION ${ZOZO_INSTALL_DOCDIR}/docs)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME zozoviriroduva)

# The Debian package; its dependencies are read from the binary.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zozoviriroduva)
set(CPACK_PACKAGE_VENDOR "The ZozoviriRoduva developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arena game for four players around one screen")
set(CPACK_PACKAGE_DESCRIPTION
  "Four players steer discs among drifting obstacles, fire bullets and cycle
through a gun, a rifle, a gravity gun and an obstacle gun. Bullets end in
explosions, gravity wells or new obstacles; hits cost health and draw blood,
and the last player standing wins. Players share one keyboard or use
gamepads; computer players take empty seats. zozoviriroduva-server hosts
network games without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The ZozoviriRoduva developers <developers@zozoviriroduva.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zozoviriroduva.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs and buttons in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
include(CPack)
