# Stages the OCR language files into the build tree's data folder, where the program finds them
# relative to its executable, and installs them with it.
#
# vistrel_stage_tessdata(TARGET)
# Creates TARGET (built by default) that copies each <code>.traineddata found on this machine
# into ${VISTREL_TESSDATA_STAGE_DIR}. A language whose file is missing is left out with a
# warning: the OCR window then simply does not offer it.

include(GNUInstallDirs)

set(VISTREL_TESSDATA_LANGUAGES eng deu fra ita rus spa jpn chi_tra chi_sim)
set(VISTREL_TESSDATA_STAGE_DIR ${CMAKE_BINARY_DIR}/share/vistrel/tessdata)

function(vistrel_stage_tessdata target)
  set(staged)
  foreach(code IN LISTS VISTREL_TESSDATA_LANGUAGES)
    find_file(VISTREL_TESSDATA_${code} ${code}.traineddata
      PATHS /usr/share/tesseract-ocr/5/tessdata /usr/share/tesseract-ocr/4.00/tessdata /usr/share/tessdata
      NO_DEFAULT_PATH)
    if(NOT VISTREL_TESSDATA_${code})
      string(REPLACE "_" "-" package tesseract-ocr-${code})
      message(WARNING "OCR language data ${code}.traineddata not found; install ${package}")
      continue()
    endif()
    set(out ${VISTREL_TESSDATA_STAGE_DIR}/${code}.traineddata)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${VISTREL_TESSDATA_STAGE_DIR}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VISTREL_TESSDATA_${code}} ${out}
      DEPENDS ${VISTREL_TESSDATA_${code}}
      VERBATIM)
    list(APPEND staged ${out})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${staged})
  install(DIRECTORY ${VISTREL_TESSDATA_STAGE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vistrel/tessdata OPTIONAL)
endfunction()
