# mx_add_pictures(PREFIX LIBS lib...)
#
# The pictures of a subsystem's screens: every *.cpp of the calling folder registers entries
# named PREFIX-... with the render tool, which draws them, and the tests render them all by that
# prefix. The libraries are the screens' own. Without a source the folder adds nothing.
function(mx_add_pictures prefix)
  cmake_parse_arguments(P "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  # An object library: the entries register themselves at start-up, so no archive may drop them.
  add_library(mx_${prefix}_pictures OBJECT ${sources})
  target_include_directories(mx_${prefix}_pictures PRIVATE ${CMAKE_SOURCE_DIR}/tools/render)
  target_link_libraries(mx_${prefix}_pictures PRIVATE ${P_LIBS})
  set_property(GLOBAL APPEND PROPERTY MX_SCREEN_LIBRARIES ${P_LIBS} mx_${prefix}_pictures)
  set_property(GLOBAL APPEND PROPERTY MX_PICTURE_PREFIXES ${prefix})
endfunction()
