# Rendered text pages and their character error rate, shared by the OCR tests and benchmarks.
if(NOT TARGET vistrel_ocr_pages)
  add_library(vistrel_ocr_pages STATIC ${CMAKE_SOURCE_DIR}/tests/support/OcrPage.cpp ${CMAKE_SOURCE_DIR}/tests/support/OcrPage.h)
  target_link_libraries(vistrel_ocr_pages PUBLIC Qt6::Gui)
  target_include_directories(vistrel_ocr_pages PUBLIC ${CMAKE_SOURCE_DIR}/tests)
  vistrel_warnings(vistrel_ocr_pages)
endif()
