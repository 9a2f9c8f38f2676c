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
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME qimora)
  set(CPACK_PACKAGE_VENDOR "Qimora")
  set(CPACK_PACKAGE_CONTACT "Qimora <support@qimora.com>")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Random bets for SSC, 11x5 and PK10 lotteries")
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
