# Shared helpers for the Vistrel libraries, tests and benchmarks.

function(vistrel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(VISTREL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Adds every folder below ROOT that holds a CMakeLists.txt, deepest last.
function(vistrel_add_source_folders root)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${root}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file IN LISTS lists)
    get_filename_component(dir ${list_file} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()

# vistrel_library(NAME [RECURSE] [SOURCES ...] [EXCLUDE regex ...] [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# A static library of the .cpp/.h/.ui/.qrc files in the current folder (and below with RECURSE,
# for folders whose subfolders are backends of the same library rather than libraries of their own),
# or of the SOURCES named, for a folder that holds two libraries.
function(vistrel_library name)
  cmake_parse_arguments(ARG "RECURSE" "" "PUBLIC_LIBS;PRIVATE_LIBS;EXCLUDE;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  elseif(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h *.ui *.qrc)
  else()
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h *.ui *.qrc)
  endif()
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_SOURCE_DIR})
  vistrel_warnings(${name})
endfunction()

# vistrel_test(NAME [GUI] LIBS ... [SOURCES ...] [PROPERTIES name value ...])
# One GoogleTest program from the *.cpp files of the current tests folder (or SOURCES);
# each test case becomes its own CTest test, discovered when the tests run. GUI programs run
# with a QApplication on the X server that test.sh starts; the others with a QCoreApplication.
function(vistrel_test name)
  cmake_parse_arguments(ARG "GUI" "" "LIBS;SOURCES;PROPERTIES" ${ARGN})
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
  endif()
  add_executable(${name} ${sources})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} vistrel_test_main_gui)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} vistrel_test_main)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  vistrel_warnings(${name})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "VISTREL_SOURCE_DIR=${CMAKE_SOURCE_DIR}" ${ARG_PROPERTIES}
    DISCOVERY_TIMEOUT 60)
endfunction()

# vistrel_bench(NAME LIBS ... SOURCES ...)
function(vistrel_bench name)
  cmake_parse_arguments(ARG "" "" "LIBS;SOURCES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  vistrel_warnings(${name})
endfunction()
