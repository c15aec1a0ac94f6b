# Run by `cmake --install` after the files: the link on the PATH and the launcher in the
# desktop's menu, the launcher written by the setup host so that both are the same.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(program "${prefix}/${MX_PROGRAM_SUBFOLDER}/${MX_PROGRAM_FILE}")
set(launcher "$ENV{DESTDIR}${prefix}/share/applications/${MX_DESKTOP_ID}.desktop")
set(link "$ENV{DESTDIR}${prefix}/bin/${MX_PROGRAM_FILE}")

file(MAKE_DIRECTORY "$ENV{DESTDIR}${prefix}/share/applications" "$ENV{DESTDIR}${prefix}/bin")
message(STATUS "Installing: ${launcher}")
execute_process(COMMAND "${MX_SETUP_HOST}" desktop-entry "${program}" OUTPUT_FILE "${launcher}"
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "No launcher can start ${program}")
endif()
message(STATUS "Installing: ${link}")
# Relative, so that the folder can be unpacked or moved below another root and still start.
file(RELATIVE_PATH target "${prefix}/bin" "${program}")
file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
