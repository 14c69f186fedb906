# Made-up desk photos of a page with known corners, shared by the page detector's tests and benchmark.
if(NOT TARGET vistrel_page_scenes)
  add_library(vistrel_page_scenes STATIC ${CMAKE_SOURCE_DIR}/tests/support/PageScene.cpp ${CMAKE_SOURCE_DIR}/tests/support/PageScene.h)
  target_link_libraries(vistrel_page_scenes PUBLIC vistrel_platform_image Qt6::Gui)
  target_include_directories(vistrel_page_scenes PUBLIC ${CMAKE_SOURCE_DIR}/tests)
  vistrel_warnings(vistrel_page_scenes)
endif()
