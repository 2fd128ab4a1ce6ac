# What `cmake --install` puts under the prefix:
#   bin/varnholt                                  (games/varnholt in the Debian package, see below)
#   share/varnholt/assets/                        pictures, sounds, recorded music (not the icons,
#                                                 nor the MIDI tunes the music was recorded from)
#   share/applications/varnholt.desktop
#   share/icons/hicolor/NxN/apps/varnholt.png     N = 48, 128, 256, drawn by tools/asset-forge
#   share/man/man6/varnholt.6.gz, share/man/de/man6/varnholt.6.gz (German)
#   share/locale/LANG/LC_MESSAGES/varnholt.mo     the translations (cmake/translations.cmake)
#   share/doc/varnholt/copyright, changelog.gz
# The binary finds its assets from its own real path as bin/../share/varnholt/assets (src/app/main.cpp),
# so that folder is fixed here rather than taken from GNUInstallDirs. Debian wants a game's binary in
# /usr/games, from where the same relative path leads to the same assets: the package (cmake/package.cmake)
# takes the component `varnholt_games`, which a plain install leaves out, instead of `varnholt_bin`.
include(GNUInstallDirs)

# Installing (and so cpack) needs the game and its documents only, not the tests, the forge and the
# benchmarks that `all` builds: `make package` builds those two targets itself.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(VARNHOLT_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(VARNHOLT_GENERATED_DOCS ${CMAKE_BINARY_DIR}/packaging)

# Directories as Debian wants them whatever the umask: rwxr-xr-x.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The manual page (with the version filled in) and the changelog, compressed as Debian wants them:
# gzip -9n, so no name or time stamp makes two builds differ.
configure_file(${VARNHOLT_PACKAGING_DIR}/varnholt.6 ${VARNHOLT_GENERATED_DOCS}/varnholt.6 @ONLY)
configure_file(${VARNHOLT_PACKAGING_DIR}/varnholt.de.6 ${VARNHOLT_GENERATED_DOCS}/de/varnholt.6 @ONLY)
add_custom_command(
  OUTPUT ${VARNHOLT_GENERATED_DOCS}/varnholt.6.gz ${VARNHOLT_GENERATED_DOCS}/de/varnholt.6.gz
         ${VARNHOLT_GENERATED_DOCS}/changelog.gz
  COMMAND gzip -9nc ${VARNHOLT_GENERATED_DOCS}/varnholt.6 > ${VARNHOLT_GENERATED_DOCS}/varnholt.6.gz
  COMMAND gzip -9nc ${VARNHOLT_GENERATED_DOCS}/de/varnholt.6 > ${VARNHOLT_GENERATED_DOCS}/de/varnholt.6.gz
  COMMAND gzip -9nc ${VARNHOLT_PACKAGING_DIR}/changelog > ${VARNHOLT_GENERATED_DOCS}/changelog.gz
  DEPENDS ${VARNHOLT_GENERATED_DOCS}/varnholt.6 ${VARNHOLT_GENERATED_DOCS}/de/varnholt.6
          ${VARNHOLT_PACKAGING_DIR}/changelog
  COMMENT "Compressing the manual pages and the changelog"
  VERBATIM)
add_custom_target(varnholt_docs ALL DEPENDS ${VARNHOLT_GENERATED_DOCS}/varnholt.6.gz
                                            ${VARNHOLT_GENERATED_DOCS}/de/varnholt.6.gz
                                            ${VARNHOLT_GENERATED_DOCS}/changelog.gz)

install(TARGETS varnholt RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT varnholt_bin)
install(TARGETS varnholt RUNTIME DESTINATION games COMPONENT varnholt_games EXCLUDE_FROM_ALL)
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME varnholt)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION share/varnholt/assets
        PATTERN icons EXCLUDE PATTERN "*.Mid" EXCLUDE)
install(FILES ${VARNHOLT_PACKAGING_DIR}/varnholt.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 48 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/icons/varnholt-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME varnholt.png)
endforeach()
install(FILES ${VARNHOLT_GENERATED_DOCS}/varnholt.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${VARNHOLT_GENERATED_DOCS}/de/varnholt.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man6)
install(FILES ${VARNHOLT_PACKAGING_DIR}/copyright ${VARNHOLT_GENERATED_DOCS}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
