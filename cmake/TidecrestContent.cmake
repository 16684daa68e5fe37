# Authored content into the resource folder: settings are copied as they are; the data tables are packed by
# `tidecrest-data pack` into encrypted assets with the build's key file.
set(_default_keys ${CMAKE_SOURCE_DIR}/Content/Settings/CipherKey.json)
if(DEFINED ENV{TIDECREST_KEYS} AND NOT "$ENV{TIDECREST_KEYS}" STREQUAL "")
  set(_default_keys $ENV{TIDECREST_KEYS})
endif()
set(TIDECREST_KEYS ${_default_keys} CACHE FILEPATH "Key file (Base64 AES key and iv) the tables are packed with")
set(TIDECREST_DATA_DIR ${CMAKE_SOURCE_DIR}/Content/Data CACHE PATH "Plain data tables to pack")

# Addresses and ids that differ between builds.
set(TIDECREST_FACEBOOK_URL "https://tidecrest.example/community" CACHE STRING "Social page address")
set(TIDECREST_DISCORD_URL_EN "https://tidecrest.example/chat/en" CACHE STRING "Player chat address, English")
set(TIDECREST_DISCORD_URL_KR "https://tidecrest.example/chat/kr" CACHE STRING "Player chat address, Korean")
set(TIDECREST_DISCORD_URL_JP "https://tidecrest.example/chat/jp" CACHE STRING "Player chat address, Japanese")
set(TIDECREST_AD_TEST_DEVICE_ID "00000000000000000000000000000000" CACHE STRING "Ad network test device id")
set_source_files_properties(${CMAKE_SOURCE_DIR}/Scripts/Constant/GameConstants.cpp PROPERTIES COMPILE_DEFINITIONS
  "TIDECREST_FACEBOOK_URL=\"${TIDECREST_FACEBOOK_URL}\";TIDECREST_DISCORD_URL_EN=\"${TIDECREST_DISCORD_URL_EN}\";TIDECREST_DISCORD_URL_KR=\"${TIDECREST_DISCORD_URL_KR}\";TIDECREST_DISCORD_URL_JP=\"${TIDECREST_DISCORD_URL_JP}\";TIDECREST_AD_TEST_DEVICE_ID=\"${TIDECREST_AD_TEST_DEVICE_ID}\"")

file(GLOB_RECURSE CONTENT_SETTINGS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Content/Settings/*.json)
set(copied)
foreach(src IN LISTS CONTENT_SETTINGS)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/Content ${src})
  if(rel STREQUAL "Settings/CipherKey.json")
    continue()  # the key file the tables were packed with goes in its place, below
  endif()
  set(dst ${TIDECREST_RESOURCE_DIR}/${rel})
  add_custom_command(OUTPUT ${dst} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${dst} DEPENDS ${src})
  list(APPEND copied ${dst})
endforeach()

# The game reads the same pair at start-up.
set(key_dst ${TIDECREST_RESOURCE_DIR}/Settings/CipherKey.json)
add_custom_command(OUTPUT ${key_dst} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TIDECREST_KEYS} ${key_dst}
  DEPENDS ${TIDECREST_KEYS})
list(APPEND copied ${key_dst})

# Templates: checked by the same pack and copied to Templates/ (a template that does not load fails the build).
set(TIDECREST_TEMPLATES_DIR ${CMAKE_SOURCE_DIR}/Content/Templates CACHE PATH "Template files to pack")
file(GLOB_RECURSE CONTENT_TEMPLATES CONFIGURE_DEPENDS ${TIDECREST_TEMPLATES_DIR}/*.json)

file(GLOB CONTENT_TABLES CONFIGURE_DEPENDS ${TIDECREST_DATA_DIR}/Table/*.json)
if(CONTENT_TABLES)
  set(packed)
  foreach(src IN LISTS CONTENT_TABLES)
    get_filename_component(name ${src} NAME_WE)
    list(APPEND packed ${TIDECREST_RESOURCE_DIR}/Table/${name}.txt)
  endforeach()
  foreach(src IN LISTS CONTENT_TEMPLATES)
    file(RELATIVE_PATH rel ${TIDECREST_TEMPLATES_DIR} ${src})
    list(APPEND packed ${TIDECREST_RESOURCE_DIR}/Templates/${rel})
  endforeach()
  add_custom_command(OUTPUT ${packed}
    COMMAND tidecrest-data pack ${TIDECREST_DATA_DIR} ${TIDECREST_RESOURCE_DIR} --keys ${TIDECREST_KEYS}
            --templates ${TIDECREST_TEMPLATES_DIR}
    DEPENDS tidecrest-data ${CONTENT_TABLES} ${CONTENT_TEMPLATES} ${TIDECREST_KEYS}
    COMMENT "Packing the data tables and the templates"
    VERBATIM)
  list(APPEND copied ${packed})
else()
  message(STATUS "No data tables in ${TIDECREST_DATA_DIR}; the resource folder gets none")
endif()

# The pictures and sounds: drawn and synthesized by `tidecrest-data art` from the names the tables give.
if(CONTENT_TABLES)
  # The templates name sprites too: the art is made again when they change.
  file(GLOB_RECURSE ART_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Tools/Art/*
    ${CMAKE_SOURCE_DIR}/Content/Templates/*.cpp ${CMAKE_SOURCE_DIR}/Content/Templates/*.h
    ${CMAKE_SOURCE_DIR}/Content/Templates/*.json)
  # Unchanged files keep their times, so a stamp says when the art was last made.
  set(art_stamp ${CMAKE_BINARY_DIR}/art.stamp)
  add_custom_command(OUTPUT ${art_stamp}
    # fontconfig (under cairo's text) keeps its caches to exit: a sanitizer build must not call that a leak.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:tidecrest-data> art
      ${TIDECREST_DATA_DIR} ${TIDECREST_RESOURCE_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${art_stamp}
    DEPENDS tidecrest-data ${CONTENT_TABLES} ${ART_SOURCES}
    COMMENT "Drawing the sprites and synthesizing the sounds"
    VERBATIM)
  list(APPEND copied ${art_stamp})
endif()

add_custom_target(content ALL DEPENDS ${copied})
file(MAKE_DIRECTORY ${TIDECREST_RESOURCE_DIR})

# Component types declare their template fields in their own .cpp; nothing else may reference such a file, so
# the programs that read templates take the whole libraries rather than only what the linker would pull in.
foreach(reader IN ITEMS tidecrest tidecrest-data)
  target_link_options(${reader} PRIVATE "LINKER:--whole-archive" $<TARGET_FILE:game> $<TARGET_FILE:corvex>
    $<TARGET_FILE:engine> "LINKER:--no-whole-archive")
endforeach()
