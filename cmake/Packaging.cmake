# The Debian package, built by `make package` with CPack from the shipped
# (Release) configuration.
include(GNUInstallDirs)

set(tonvale_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/tonvale)
set(changelog_gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
  OUTPUT ${changelog_gz}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog_gz}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the package changelog")
add_custom_target(tonvale_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${tonvale_doc_dir})
install(FILES ${changelog_gz} DESTINATION ${tonvale_doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tonvale)
set(CPACK_PACKAGE_VENDOR "The Tonvale developers")
set(CPACK_PACKAGE_CONTACT "The Tonvale developers <maintainers@tonvale.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program about the vibrating string")
set(CPACK_PACKAGE_DESCRIPTION
    "A student shapes a string of point masses cell by cell (displacement,\ndensity and velocity), picks one of five finite-difference schemes and\nruns the wave equation on a timer with live plots, stores and browses\nsnapshots, sees a space-time picture and saves the set-up and the\nresults as text files. The same program runs from the command line.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tonvale developers <maintainers@tonvale.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tonvale.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The scalable icon is drawn by Qt's SVG icon engine, a plug-in that no
# library dependency brings in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# Qt's own translations let its dialogs speak the window's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
