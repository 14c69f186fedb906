# The build number shown after the version ("Vistrel Ver:0.1.0.42"). -DVISTREL_BUILD_NUMBER=N sets
# it; otherwise it is the number of commits of the checkout when CMake configures, and 0 for a
# source tree without git.
set(VISTREL_BUILD_NUMBER "" CACHE STRING "Build number after the version; empty for the commit count")

function(vistrel_resolve_build_number out_var)
  set(number "${VISTREL_BUILD_NUMBER}")
  if(number STREQUAL "")
    set(number 0)
    find_package(Git QUIET)
    if(GIT_FOUND)
      execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        RESULT_VARIABLE result OUTPUT_VARIABLE count ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
      if(result EQUAL 0 AND count MATCHES "^[0-9]+$")
        set(number ${count})
      endif()
    endif()
  elseif(NOT number MATCHES "^[0-9]+$")
    message(FATAL_ERROR "VISTREL_BUILD_NUMBER must be a whole number, not '${number}'")
  endif()
  set(${out_var} ${number} PARENT_SCOPE)
endfunction()
