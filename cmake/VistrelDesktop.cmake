# What a desktop needs besides the binary: the launcher entry, the icon in the hicolor theme
# (the SVG and PNGs rendered from it at build time) and the AppStream metainfo. Everything is
# staged under ${CMAKE_BINARY_DIR}/share as it will lie under the install prefix.
include(GNUInstallDirs)

set(VISTREL_APP_ID io.github.vistrel.Vistrel)
set(desktop_dir ${CMAKE_SOURCE_DIR}/resources/desktop)
set(icon_svg ${CMAKE_SOURCE_DIR}/resources/images/vistrel.svg)
set(stage ${CMAKE_BINARY_DIR}/share)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_pngs)
foreach(size 48 128 256)
  set(png ${stage}/icons/hicolor/${size}x${size}/apps/${VISTREL_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/icons/hicolor/${size}x${size}/apps
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --keep-aspect-ratio --output ${png} ${icon_svg}
    DEPENDS ${icon_svg}
    COMMENT "Rendering the ${size}x${size} application icon"
    VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(vistrel_desktop_icons ALL DEPENDS ${icon_pngs})

set(metainfo ${stage}/metainfo/${VISTREL_APP_ID}.metainfo.xml)
configure_file(${desktop_dir}/${VISTREL_APP_ID}.metainfo.xml.in ${metainfo} @ONLY)

install(FILES ${desktop_dir}/${VISTREL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${VISTREL_APP_ID}.svg)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
