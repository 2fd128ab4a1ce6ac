# `make package` (cpack -G DEB in the build folder): build/varnholt_VERSION_ARCH.deb of what
# cmake/install.cmake installs, under /usr, the binary stripped.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnholt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_PACKAGE_CONTACT "Varnholt maintainers <maintainers@users.noreply.c-seed-6207aa10.example>")
# Everything cmake/install.cmake installs, but the game's binary in /usr/games rather than /usr/bin.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL varnholt varnholt_games)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "isometric city builder: found a settlement and grow it into a town")
# The long description, lines already wrapped, an empty line between paragraphs.
file(READ ${CMAKE_SOURCE_DIR}/packaging/description.txt CPACK_PACKAGE_DESCRIPTION)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# What the game reads at run time besides its libraries: fontconfig and the fonts it asks it for
# (src/shell/sdl/text.cpp: Comic Neue, then DejaVu Sans and Serif). The music is recorded (Ogg Vorbis),
# so no sound font is needed to play it.
set(VARNHOLT_RUNTIME_DATA_DEPENDS "fontconfig, fonts-comic-neue, fonts-dejavu-core")
# The libraries: dpkg-shlibdeps (dpkg-dev, and `file` for CPack to find the binary) works out the
# packages and least versions from the binary itself; without it they are listed by name.
find_program(VARNHOLT_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(VARNHOLT_FILE_PROGRAM file)
if(VARNHOLT_DPKG_SHLIBDEPS AND VARNHOLT_FILE_PROGRAM)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${VARNHOLT_RUNTIME_DATA_DEPENDS}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libc6, libgcc-s1, libstdc++6, libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-ttf-2.0-0, \
libsdl2-mixer-2.0-0, libfontconfig1, ${VARNHOLT_RUNTIME_DATA_DEPENDS}")
endif()

include(CPack)
