# What is installed besides the programs, their desktop entry and icons: manual pages and
# bash completion.

set(PACKAGING_DIR "${CMAKE_CURRENT_SOURCE_DIR}/packaging")
set(PACKAGING_OUT "${CMAKE_CURRENT_BINARY_DIR}/packaging")
file(MAKE_DIRECTORY "${PACKAGING_OUT}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PACKAGING_DIR}/changelog")

# The release: version and date of the changelog's newest entry, which the manual pages carry.
file(STRINGS "${PACKAGING_DIR}/changelog" _entry_head LIMIT_COUNT 1)
file(STRINGS "${PACKAGING_DIR}/changelog" _entry_trailer REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX MATCH "^trelvin \\(([^)]+)\\)" _ "${_entry_head}")
set(_changelog_version "${CMAKE_MATCH_1}")
if(NOT _changelog_version STREQUAL PROJECT_VERSION)
  message(WARNING "packaging/changelog's newest entry is version '${_changelog_version}', the project is "
                  "${PROJECT_VERSION}: add an entry for it before making a package")
endif()
if(NOT _entry_trailer MATCHES ", ([0-9]+) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/changelog: no date in the newest entry's last line")
endif()
set(_months Jan January Feb February Mar March Apr April May May Jun June Jul July Aug August
            Sep September Oct October Nov November Dec December)
list(FIND _months "${CMAKE_MATCH_2}" _at)
math(EXPR _at "${_at} + 1")
list(GET _months ${_at} _month_name)
math(EXPR _month_number "${_at} / 2 + 1" OUTPUT_FORMAT DECIMAL)
string(LENGTH "${_month_number}" _length)
if(_length EQUAL 1)
  set(_month_number "0${_month_number}")
endif()
set(_day "${CMAKE_MATCH_1}")
string(LENGTH "${_day}" _length)
if(_length EQUAL 1)
  set(_day "0${_day}")
endif()
set(TRELVIN_RELEASE_DATE "${CMAKE_MATCH_3}-${_month_number}-${_day}")
set(TRELVIN_RELEASE_MONTH "${_month_name} ${CMAKE_MATCH_3}")

# Manual pages, compressed as Debian has them (gzip -9n: no name, no time, so the same
# bytes every build). trelvin-render's page is made from its own --help.
find_program(PERL_EXECUTABLE perl REQUIRED)
set(_render_page "${PACKAGING_OUT}/trelvin-render.1")
add_custom_command(
  OUTPUT "${_render_page}"
  COMMAND sh -c "\"$0\" \"$1\" \"$2\" \"$3\" \"$4\" \"$5\" > \"$6.tmp\" && mv \"$6.tmp\" \"$6\""
          "${PERL_EXECUTABLE}" "${PACKAGING_DIR}/help-to-man.pl" "$<TARGET_FILE:trelvin-render>"
          "export the perspective text crawl as pictures, GIFs or videos" "${TRELVIN_RELEASE_MONTH}"
          "${PACKAGING_DIR}/trelvin-render.man-extra" "${_render_page}"
  DEPENDS trelvin-render "${PACKAGING_DIR}/help-to-man.pl" "${PACKAGING_DIR}/trelvin-render.man-extra"
  COMMENT "Writing trelvin-render's manual page from its --help"
  VERBATIM)
set(_gzipped)
foreach(source IN ITEMS "${PACKAGING_DIR}/trelvin.1" "${_render_page}" "${PACKAGING_DIR}/trelvin-studio.1")
  get_filename_component(_name "${source}" NAME)
  add_custom_command(
    OUTPUT "${PACKAGING_OUT}/${_name}.gz"
    COMMAND sh -c "gzip -9n < \"$0\" > \"$1.tmp\" && mv \"$1.tmp\" \"$1\"" "${source}" "${PACKAGING_OUT}/${_name}.gz"
    DEPENDS "${source}"
    VERBATIM)
  list(APPEND _gzipped "${PACKAGING_OUT}/${_name}.gz")
endforeach()
add_custom_target(trelvin-docs ALL DEPENDS ${_gzipped})

install(FILES "${PACKAGING_OUT}/trelvin.1.gz" "${PACKAGING_OUT}/trelvin-render.1.gz"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${PACKAGING_DIR}/trelvin-render.bash-completion"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions" RENAME trelvin-render)
