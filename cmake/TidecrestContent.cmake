# Copies authored content that the game reads as plain resources (settings) into the resource folder.
# Encrypted tables are written by `tidecrest-data pack` once the tool has that verb.
file(GLOB_RECURSE CONTENT_SETTINGS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Content/Settings/*.json)
set(copied)
foreach(src IN LISTS CONTENT_SETTINGS)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/Content ${src})
  set(dst ${TIDECREST_RESOURCE_DIR}/${rel})
  add_custom_command(OUTPUT ${dst} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${dst} DEPENDS ${src})
  list(APPEND copied ${dst})
endforeach()
add_custom_target(content ALL DEPENDS ${copied})
file(MAKE_DIRECTORY ${TIDECREST_RESOURCE_DIR})
