# `cmake --install build [--prefix P]` (DESTDIR honoured): the two programs and the tag reader
# they start from their own folder, the desktop
# entry with its icons and AppStream metainfo, and the manual page of kestrel-cli, which
# help2man writes from its --help text. The run-time resources are installed by Resources.cmake.
include(GNUInstallDirs)
find_program(HELP2MAN help2man REQUIRED)

install(TARGETS kestrel kestrel-cli kestrel-reader RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(KESTREL_APP_ID com.bramblesoft.Kestrel)
install(FILES ${CMAKE_SOURCE_DIR}/res/desktop/${KESTREL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/res/desktop/${KESTREL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/res/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        FILES_MATCHING PATTERN "*.png")

# help2man runs the program just built; a private home keeps it away from the user's files.
set(KESTREL_MAN_PAGE ${CMAKE_BINARY_DIR}/man/kestrel-cli.1)
add_custom_command(OUTPUT ${KESTREL_MAN_PAGE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man/home
  COMMAND ${CMAKE_COMMAND} -E env HOME=${CMAKE_BINARY_DIR}/man/home
          XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/man/home XDG_DATA_HOME=${CMAKE_BINARY_DIR}/man/home
          ${HELP2MAN} --no-info --no-discard-stderr --version-string=${PROJECT_VERSION}
          "--name=read and edit the tags of music files as Kestrel does"
          --output=${KESTREL_MAN_PAGE} $<TARGET_FILE:kestrel-cli>
  DEPENDS kestrel-cli
  VERBATIM)
add_custom_target(kestrel_man_page ALL DEPENDS ${KESTREL_MAN_PAGE})
install(FILES ${KESTREL_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
