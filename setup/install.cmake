# cmake --install <build dir> --prefix <folder> [--strip]
# puts what the distribution holds, expanded, where setup would put it: the
# folder given as prefix becomes the program folder (QUORBAN and VARNOKEL with
# the start-button glyphs and the read-me beside them, where QUORBAN looks for
# them and keeps QUORBAN.INI), the icons go into the hicolor theme folder below
# it. --strip installs the programs without their debug information, as the
# distribution has them.
set(QUORBIS_INSTALL_PROGRAM_DIR "." CACHE STRING
    "Folder of the programs, their glyphs and the read-me, relative to the install prefix")
set(QUORBIS_INSTALL_ICON_DIR "share/icons/hicolor/48x48/apps" CACHE STRING
    "Folder of the program icons, relative to the install prefix")

set(res ${PROJECT_SOURCE_DIR}/resources)
foreach(program QUORBAN VARNOKEL)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${QUORBIS_INSTALL_PROGRAM_DIR})
  endif()
endforeach()
install(FILES ${res}/phoneup.bmp ${res}/phonedwn.bmp ${res}/setup/QUORBAN.WRI
        DESTINATION ${QUORBIS_INSTALL_PROGRAM_DIR})
# named as setup names them: the menu finds them by these theme names
install(FILES ${res}/setup/quorban.png ${res}/setup/varnokel.png DESTINATION ${QUORBIS_INSTALL_ICON_DIR})
install(FILES ${res}/setup/lumo-quorbis.png DESTINATION ${QUORBIS_INSTALL_ICON_DIR})
