# The Debian package, built by CPack from the same install rules as `cmake --install`:
#   cpack --config build/CPackConfig.cmake -B DIR
# gives DIR/mensurix_<version>_<arch>.deb installing below /usr. Its dependencies are read off
# its binaries (dpkg-shlibdeps); the Qt plugins and fonts the program loads at run time, which no
# binary links, are named here.
set(package_folder ${CMAKE_CURRENT_LIST_DIR})

# The files a Debian system expects of an installed program beside the ones the setup host
# lays out: the manual page, the software-centre metadata, the copyright and the changelog
# (both compressed as Debian's policy asks: gzip -9n, no time stamp; the changelog of a package
# whose version has no Debian revision is changelog.gz).
set(generated ${CMAKE_CURRENT_BINARY_DIR}/package)
file(MAKE_DIRECTORY ${generated})
# The day this version was released, as the metainfo and the Debian changelog write it.
set(MX_RELEASE_DATE 2027-01-03)
set(MX_RELEASE_TIME "Sun, 03 Jan 2027 12:00:00 +0000")
# The screenshots are the gallery's pictures (docs/images/gallery.txt), as the project's site
# serves them.
file(STRINGS ${CMAKE_SOURCE_DIR}/docs/images/gallery.txt gallery REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/images/gallery.txt)
set(MX_METAINFO_SCREENSHOTS "")
set(kind " type=\"default\"")
foreach(line ${gallery})
  string(REGEX MATCH "^([^\t]+)\t(.*)$" matched "${line}")
  string(APPEND MX_METAINFO_SCREENSHOTS "    <screenshot${kind}>\n"
    "      <caption>${CMAKE_MATCH_2}</caption>\n"
    "      <image>https://mensurix.org/screenshots/${CMAKE_MATCH_1}-128-portrait.png</image>\n"
    "    </screenshot>\n")
  set(kind "")
endforeach()
configure_file(${package_folder}/metainfo.xml.in ${generated}/${MX_DESKTOP_ID}.metainfo.xml @ONLY)
configure_file(${package_folder}/changelog.in ${generated}/changelog @ONLY)
configure_file(${package_folder}/mensurix.1.in ${generated}/mensurix.1 @ONLY)
find_program(GZIP_PROGRAM gzip REQUIRED)
foreach(source mensurix.1 changelog)
  set(input ${generated}/${source})
  set(output ${generated}/${source}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND ${GZIP_PROGRAM} -9n -c ${input} > ${output}
    DEPENDS ${input} VERBATIM)
  list(APPEND compressed ${output})
endforeach()
add_custom_target(mx_package_documents ALL DEPENDS ${compressed})

# They are the system package's own (component "system"): `cmake --install` lays out what the
# setup host does, and `cmake --install --component system` adds them.
install(FILES ${generated}/mensurix.1.gz DESTINATION share/man/man1 COMPONENT system EXCLUDE_FROM_ALL)
install(FILES ${generated}/${MX_DESKTOP_ID}.metainfo.xml DESTINATION share/metainfo COMPONENT system EXCLUDE_FROM_ALL)
install(FILES ${package_folder}/copyright ${generated}/changelog.gz DESTINATION share/doc/mensurix
  COMPONENT system EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mensurix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Mensurix developers <developers@mensurix.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Mensurix developers <developers@mensurix.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pocket converter and reference")
set(CPACK_PACKAGE_DESCRIPTION "Mensurix converts units across twenty categories, converts money into four
currencies at once with the Bank of Canada's exchange rates (which can be
downloaded again and edited), shows fourteen reference tables (dialing and
area codes, emergency numbers, voltages and sockets, clothing sizes, sales
taxes and more) and offers fifteen small calculators, from one home screen.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://mensurix.org/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The platform plugin for a desktop window, the SVG image format the icons are drawn through,
# and the dialog font with its fallback.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, xdg-utils")
set(CPACK_STRIP_FILES ON)
# One package of every component: the files of `cmake --install` and the system's own.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified system)
# Folders the package shares with the system belong to the system: a removal takes only the
# package's own files and folders.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
