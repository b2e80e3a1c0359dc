# What `cmake --install` puts where, the files a Linux desktop reads (menu
# entry, icon, file type, AppStream data, manual page) and the Debian package
# CPack makes of it all (make package). Paths are relative to the prefix, so
# a package unpacked into any root runs as installed: the program finds its
# template as ../share/velkora/template from its own folder.

include(GNUInstallDirs)
set(VELKORA_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging/linux)
set(VELKORA_PACKAGING_BUILD_DIR ${CMAKE_BINARY_DIR}/packaging)
set(VELKORA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/velkora)

if(TARGET velkora)
    install(TARGETS velkora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS velkora_mkdata RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The template every user's program folder is made from (the user manual
# handbok.html is one of its files), and the README, the manual of the
# program and its commands.
install(DIRECTORY ${VELKORA_TEMPLATE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velkora/template)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/velkora)

if(NOT UNIX OR APPLE)
    return()
endif()

# The desktop: the menu entry opens registrations, the file type names them.
install(FILES ${VELKORA_PACKAGING_DIR}/velkora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VELKORA_PACKAGING_DIR}/velkora-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME velkora.xml)
configure_file(${VELKORA_PACKAGING_DIR}/se.velkora.Velkora.metainfo.xml
               ${VELKORA_PACKAGING_BUILD_DIR}/se.velkora.Velkora.metainfo.xml @ONLY)
install(FILES ${VELKORA_PACKAGING_BUILD_DIR}/se.velkora.Velkora.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VELKORA_PACKAGING_DIR}/velkora.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Generated files (icon pictures, manual page, changelog) are made by the
# normal build when their tools are there; the Makefile installs them.
find_program(VELKORA_RSVG_CONVERT rsvg-convert)
find_program(VELKORA_PANDOC pandoc)
find_program(VELKORA_GZIP gzip)
set(VELKORA_DESKTOP_OUTPUTS)

if(VELKORA_RSVG_CONVERT)
    foreach(size 16 22 24 32 48 64 128 256)
        set(png ${VELKORA_PACKAGING_BUILD_DIR}/icons/${size}x${size}/velkora.png)
        add_custom_command(
            OUTPUT ${png}
            COMMAND ${VELKORA_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${VELKORA_PACKAGING_DIR}/velkora.svg
            DEPENDS ${VELKORA_PACKAGING_DIR}/velkora.svg
            VERBATIM)
        list(APPEND VELKORA_DESKTOP_OUTPUTS ${png})
        install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    file(MAKE_DIRECTORY ${VELKORA_PACKAGING_BUILD_DIR}/icons)
    foreach(size 16 22 24 32 48 64 128 256)
        file(MAKE_DIRECTORY ${VELKORA_PACKAGING_BUILD_DIR}/icons/${size}x${size})
    endforeach()
else()
    message(STATUS "rsvg-convert not found: the icon is installed as SVG only")
endif()

if(VELKORA_PANDOC AND VELKORA_GZIP)
    set(man ${VELKORA_PACKAGING_BUILD_DIR}/velkora.1)
    add_custom_command(
        OUTPUT ${man}.gz
        COMMAND ${VELKORA_PANDOC} --standalone --to man --output ${man} ${VELKORA_MANUAL_MD}
        COMMAND ${VELKORA_GZIP} -9nkf ${man}
        DEPENDS ${VELKORA_MANUAL_MD} velkora_manual_source
        COMMENT "Writing the manual page velkora.1"
        VERBATIM)
    list(APPEND VELKORA_DESKTOP_OUTPUTS ${man}.gz)
    install(FILES ${man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
    message(STATUS "pandoc or gzip not found: no manual page is made")
endif()

set(VELKORA_DEB_VERSION ${PROJECT_VERSION}-1)
if(VELKORA_GZIP)
    configure_file(${VELKORA_PACKAGING_DIR}/changelog.in ${VELKORA_PACKAGING_BUILD_DIR}/changelog.Debian @ONLY)
    add_custom_command(
        OUTPUT ${VELKORA_PACKAGING_BUILD_DIR}/changelog.Debian.gz
        COMMAND ${VELKORA_GZIP} -9nkf ${VELKORA_PACKAGING_BUILD_DIR}/changelog.Debian
        DEPENDS ${VELKORA_PACKAGING_BUILD_DIR}/changelog.Debian
        VERBATIM)
    list(APPEND VELKORA_DESKTOP_OUTPUTS ${VELKORA_PACKAGING_BUILD_DIR}/changelog.Debian.gz)
    install(FILES ${VELKORA_PACKAGING_BUILD_DIR}/changelog.Debian.gz DESTINATION ${VELKORA_DOC_DIR})
endif()
install(FILES ${VELKORA_PACKAGING_DIR}/copyright DESTINATION ${VELKORA_DOC_DIR})
add_custom_target(velkora_desktop_files ALL DEPENDS ${VELKORA_DESKTOP_OUTPUTS})

# The Debian package. Its dependencies come from the binaries (dpkg-shlibdeps);
# the SQLite driver is a plugin that Qt loads at run time, so it is named.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velkora)
set(CPACK_PACKAGE_VENDOR "the Velkora developers")
set(CPACK_PACKAGE_CONTACT "Velkora developers <velkora@velkora.se>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The synopsis line is the summary above.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Velkora is a desktop program for dietitians, nurses and researchers who
record what a person eats and analyse its nutrients. Foods from the Swedish
national food composition table, manufacturers' articles, own foods and
recipes are entered into nine meals of up to 21 days; the program sums 72
nutrients per meal, day and period, compares them with a recommended intake
and shows bars, energy pies, tables and printed reports (PDF, Word, Excel,
web page). The commands statistics and report work without a window.")
include(CPack)
