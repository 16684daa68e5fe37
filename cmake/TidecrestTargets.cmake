# tidecrest_library(NAME DIR... [FILES file...] [EXCLUDE file...]) : a library of every .cpp below the given
# folders plus the FILES, less the EXCLUDE ones (paths from the source root); static, or shared with
# TIDECREST_SHARED_LIBS.
function(tidecrest_library name)
  cmake_parse_arguments(PARSE_ARGV 1 LIB "" "" "FILES;EXCLUDE")
  set(sources)
  foreach(dir IN LISTS LIB_UNPARSED_ARGUMENTS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(file IN LISTS LIB_FILES)
    list(APPEND sources ${CMAKE_SOURCE_DIR}/${file})
  endforeach()
  foreach(file IN LISTS LIB_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${file})
  endforeach()
  if(NOT sources)
    message(FATAL_ERROR "library ${name} has no sources")
  endif()
  if(TIDECREST_SHARED_LIBS)
    add_library(${name} SHARED ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# tidecrest_test(NAME DIR LIBS...) : one GoogleTest executable of every .cpp in a test folder.
function(tidecrest_test name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "TIDECREST_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    ENVIRONMENT_MODIFICATION "TIDECREST_LINKS=set:record")
endfunction()
