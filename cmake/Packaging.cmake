# The Debian package that `cmake --build build --target package` makes with CPack; its library
# dependencies are found by dpkg-shlibdeps from the executables.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lee-wave)
set(CPACK_PACKAGE_VENDOR "The lee-wave developers")
set(CPACK_PACKAGE_CONTACT "The lee-wave developers <maintainers@leewave.github.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lee's wave routing on a circuit board, step by step")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The package's first Debian revision of this version: not a native package.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# The extended description; CPack puts the summary before it and indents its lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "lee-wave shows how Lee's wave finds a track between two pads on a printed
circuit board: the wave spreads pass by pass from the start, and the track
is traced back from the end. Its routing lab routes a netlist on a two-layer
grid with Lee's wave, Hadlock's search, Dijkstra's search or A*, and replays
each search; the lee-route command routes and grades the same course files.")
include(CPack)
