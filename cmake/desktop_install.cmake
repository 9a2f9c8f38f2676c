# Installing the program as a desktop application (binary, menu entry,
# AppStream metadata, icons) and the Debian package built from that by
# `cpack -G DEB` in the build folder.
include(GNUInstallDirs)

set(QIMORA_APP_ID com.qimora.Qimora)
configure_file(${PROJECT_SOURCE_DIR}/data/${QIMORA_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/${QIMORA_APP_ID}.metainfo.xml @ONLY)

install(TARGETS qimora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/${QIMORA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/${QIMORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/hicolor/${size}x${size}/apps/qimora.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/qimora.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  # The manual page, written from the program's own --help-all, and the
  # changelog, both compressed as Debian wants them (gzip -9, no name or
  # time stamp inside, so a rebuild gives the same bytes).
  find_program(QIMORA_GZIP gzip REQUIRED)
  set(man ${PROJECT_BINARY_DIR}/qimora.1)
  add_custom_command(OUTPUT ${man}.gz
    COMMAND ${CMAKE_COMMAND} -DQIMORA_EXE=$<TARGET_FILE:qimora> -DOUT=${man} -DVERSION=${PROJECT_VERSION}
            -DDATE=${QIMORA_RELEASE_DATE} -P ${PROJECT_SOURCE_DIR}/cmake/manpage.cmake
    COMMAND ${QIMORA_GZIP} -9nf ${man}
    DEPENDS qimora ${PROJECT_SOURCE_DIR}/cmake/manpage.cmake
    COMMENT "Writing the manual page qimora.1 from --help-all" VERBATIM)
  set(changelog ${PROJECT_BINARY_DIR}/changelog.gz)
  add_custom_command(OUTPUT ${changelog}
    COMMAND ${QIMORA_GZIP} -9nc ${PROJECT_SOURCE_DIR}/data/debian/changelog > ${changelog}
    DEPENDS ${PROJECT_SOURCE_DIR}/data/debian/changelog VERBATIM)
  add_custom_target(qimora_package_docs ALL DEPENDS ${man}.gz ${changelog})
  install(FILES ${man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${changelog} ${PROJECT_SOURCE_DIR}/data/debian/copyright
          DESTINATION ${CMAKE_INSTALL_DOCDIR})

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME qimora)
  set(CPACK_PACKAGE_VENDOR "Qimora")
  set(CPACK_PACKAGE_CONTACT "Qimora <support@qimora.com>")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Random bets for SSC, 11x5 and PK10 lotteries")
  # The long description; the summary above is its first line.
  set(CPACK_PACKAGE_DESCRIPTION "Qimora draws the number of different bets a player asks for, uniformly at
random from every bet a play type allows, for the SSC (shishicai), 11x5 and
PK10 high-frequency lotteries. It lists them with spaces or commas, splits
them into two halves, copies all or a half to the clipboard with an
optional signature, or exports them to a text file on the desktop.
.
It also splits a pasted big base into two halves, picks random dans and
checks a typed draw against the generated bets; its toolbox draws from a
filtered set, combines big bases and checks lists against past draws. The
window is in Simplified Chinese.")
  # The program stripped; its debug information in qimora-dbgsym (CPack
  # strips what it moves there, so CPACK_STRIP_FILES stays off).
  set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
  set(CPACK_PACKAGE_HOMEPAGE_URL "http://www.qimora.com/")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  # Qt's libraries are found by dpkg-shlibdeps; what is loaded at run time
  # (the platform plugins, Qt's Chinese texts, the CJK font) is named here.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-wqy-microhei")
  include(CPack)
endif()
