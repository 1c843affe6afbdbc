# What is installed besides the programs, their desktop entry and icons (manual pages,
# bash completion, AppStream metadata, licences), and the Debian package made from it all:
# `cpack -G DEB` in the build folder writes trelvin_<version>_<arch>.deb.
#
# The studio's files (its desktop entry, manual page and icon name) are installed once a
# target trelvin-studio exists, wherever in the project it is defined: the end of
# this file runs when the top folder's CMakeLists.txt has been read to its end.

set(TRELVIN_PACKAGE_MAINTAINER "The Trelvin developers <developers@trelvin.invalid>"
    CACHE STRING "Name and address in the Debian package's Maintainer field")

set(PACKAGING_DIR "${CMAKE_CURRENT_SOURCE_DIR}/packaging")
set(PACKAGING_OUT "${CMAKE_CURRENT_BINARY_DIR}/packaging")
# Debian's place, named after the package (GNUInstallDirs would name it after the project).
set(TRELVIN_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/trelvin")
file(MAKE_DIRECTORY "${PACKAGING_OUT}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  "${PACKAGING_DIR}/changelog" "${CMAKE_CURRENT_SOURCE_DIR}/LICENSE"
  "${CMAKE_CURRENT_SOURCE_DIR}/resources/fonts/LICENSE-Roboto.txt")

# The release: version and date of the changelog's newest entry, which the manual pages
# and the AppStream metadata carry.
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

# The copyright file in Debian's machine-readable form, from LICENSE and the font's licence.
file(READ "${CMAKE_CURRENT_SOURCE_DIR}/LICENSE" _mit)
file(STRINGS "${CMAKE_CURRENT_SOURCE_DIR}/resources/fonts/LICENSE-Roboto.txt" _font_head LIMIT_COUNT 1)
if(NOT _mit MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(.*)$")
  message(FATAL_ERROR "LICENSE: no copyright line")
endif()
set(_project_holder "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" _mit_terms)
if(NOT _font_head MATCHES "Copyright ([0-9]+ [^,]+)")
  message(FATAL_ERROR "resources/fonts/LICENSE-Roboto.txt: no copyright line at the top")
endif()
set(_font_holder "${CMAKE_MATCH_1}")
# Each line of a licence's text indented by one space, an empty line as " ."
string(REGEX REPLACE "\n\n" "\n.\n" _mit_terms "${_mit_terms}")
string(REGEX REPLACE "\n" "\n " _mit_terms "${_mit_terms}")
file(WRITE "${PACKAGING_OUT}/copyright.tmp"
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Trelvin
Upstream-Contact: ${TRELVIN_PACKAGE_MAINTAINER}

Files: *
Copyright: ${_project_holder}
License: Expat

Files: resources/fonts/Roboto-Black.ttf
Copyright: ${_font_holder}
License: Apache-2.0
Comment: The font is built into trelvin and trelvin-render, which draw the crawl with
 it where Arial Black is not installed. LICENSE-Roboto.txt beside this file has the
 licence's full text as it came with the font.

License: Expat
 ${_mit_terms}

License: Apache-2.0
 On Debian systems, the complete text of the Apache License, Version 2.0, can be
 found in /usr/share/common-licenses/Apache-2.0.
")
configure_file("${PACKAGING_OUT}/copyright.tmp" "${PACKAGING_OUT}/copyright" COPYONLY)

# Manual pages and the changelog, compressed as Debian has them (gzip -9n: no name, no
# time, so the same bytes every build). trelvin-render's page is made from its own --help.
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
foreach(source IN ITEMS "${PACKAGING_DIR}/trelvin.1" "${_render_page}" "${PACKAGING_DIR}/trelvin-studio.1"
                        "${PACKAGING_DIR}/changelog" "${CMAKE_CURRENT_SOURCE_DIR}/README.md"
                        "${CMAKE_CURRENT_SOURCE_DIR}/docs/user/renderer.md")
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
install(FILES "${PACKAGING_OUT}/copyright" "${PACKAGING_OUT}/changelog.gz" "${PACKAGING_OUT}/README.md.gz"
              "${PACKAGING_OUT}/renderer.md.gz" LICENSE resources/fonts/LICENSE-Roboto.txt
        DESTINATION "${TRELVIN_DOC_DIR}")
install(FILES "${PACKAGING_DIR}/trelvin-render.bash-completion"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions" RENAME trelvin-render)

macro(trelvin_finish_packaging)
  # The AppStream component: the studio once it exists; until then the demo and the renderer.
  if(TARGET trelvin-studio)
    install(TARGETS trelvin-studio RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
    install(FILES resources/trelvin-studio.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
    install(FILES "${PACKAGING_OUT}/trelvin-studio.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
    foreach(size IN LISTS ICON_SIZES)
      install(FILES "${GEN_DIR}/trelvin-${size}.png"
              DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME trelvin-studio.png)
    endforeach()
    set(TRELVIN_APP_NAME "Trelvin Studio")
    set(TRELVIN_APP_SUMMARY "Make perspective text crawls and export them as pictures or video")
    set(TRELVIN_APP_DESKTOP_ID trelvin-studio.desktop)
    set(TRELVIN_APP_ICON trelvin-studio)
    set(TRELVIN_APP_CATEGORIES "    <category>AudioVideo</category>\n    <category>Video</category>\n    <category>Graphics</category>")
    set(TRELVIN_APP_DESCRIPTION [[
    <p>
      Trelvin Studio makes a perspective text crawl: the lines of a text rise from the bottom of
      the picture, shrink as they recede toward a vanishing point and pass under a horizon.
    </p>
    <p>
      Set the text, its look and its timing in one window, watch the preview, and export the
      crawl as a PNG picture or sequence, an animated GIF, or a video through FFmpeg.
    </p>
    <p>
      The package also holds trelvin-render, which exports the same crawl from the command line,
      and the original demo window.
    </p>]])
    set(TRELVIN_APP_BINARIES "    <binary>trelvin-studio</binary>\n    <binary>trelvin-render</binary>\n    <binary>trelvin</binary>")
    set(_render_item_end ";\n - trelvin-studio, the desktop program for making a crawl: text, look and\n   timing in one window with a preview, and the same exports.")
  else()
    set(TRELVIN_APP_NAME "Trelvin")
    set(TRELVIN_APP_SUMMARY "Perspective text crawl: a demo window and an exporter to pictures or video")
    set(TRELVIN_APP_DESKTOP_ID trelvin.desktop)
    set(TRELVIN_APP_ICON trelvin)
    set(TRELVIN_APP_CATEGORIES "    <category>Graphics</category>")
    set(TRELVIN_APP_DESCRIPTION [[
    <p>
      Trelvin draws a perspective text crawl: the lines of a text rise from the bottom of a
      starfield, shrink as they recede toward a vanishing point and pass under a horizon.
    </p>
    <p>
      The demo window plays the crawl with controls to start and stop it, change its angle and
      swap its text. The command trelvin-render draws the same crawl without a window and
      exports it as a PNG picture or sequence, an animated GIF, or a video through FFmpeg, with
      your own text, colours, font, background and timing.
    </p>]])
    set(TRELVIN_APP_BINARIES "    <binary>trelvin</binary>\n    <binary>trelvin-render</binary>")
    set(_render_item_end ".")
  endif()
  configure_file("${PACKAGING_DIR}/io.github.trelvin.studio.metainfo.xml.in"
                 "${PACKAGING_OUT}/io.github.trelvin.studio.metainfo.xml" @ONLY)
  install(FILES "${PACKAGING_OUT}/io.github.trelvin.studio.metainfo.xml"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

  # The Debian package. Its dependencies come from the programs' libraries
  # (dpkg-shlibdeps, from dpkg-dev); ffmpeg is only needed for videos.
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME trelvin)
  set(CPACK_PACKAGE_VENDOR "The Trelvin developers")
  set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
  set(CPACK_PACKAGE_CONTACT "${TRELVIN_PACKAGE_MAINTAINER}")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
      OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  # The first line of each package's description is its summary (CPack would put one
  # summary before every package's description, so none is set apart).
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"perspective text crawl: demo window and exporter to pictures or video
The lines of a text rise from the bottom of a starfield, shrink as they
recede toward a vanishing point and pass under a horizon.

This package holds:
 - trelvin, the demo: the crawl in a window, with controls to start and
   stop it, change its angle and swap its text;
 - trelvin-render, which draws the same crawl without a window and exports
   it as a PNG picture or sequence, an animated GIF, or an MP4, WebM or MOV
   video (through ffmpeg), with your own text, colours, font, background
   and timing${_render_item_end}
")  # the newline keeps the last line's indent (CPack strips the last line)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TRELVIN_PACKAGE_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Qt loads libthai when it breaks Thai lines into words (--wrap), so shlibdeps cannot see it.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ffmpeg, libthai0, qt6-translations-l10n")  # Qt's own dialogs in the desktop's language
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

  # Beside it: the library for other programs, its development files and the plugins, each
  # a package of its own with the copyright and changelog Debian asks of every package.
  set(_packages libtrelvin1 libtrelvin-dev)
  if(TARGET trelvin_frei0r)
    list(APPEND _packages trelvin-frei0r)
  endif()
  if(TARGET trelvin_obs)
    list(APPEND _packages trelvin-obs)
  endif()
  foreach(_package IN LISTS _packages)
    install(FILES "${PACKAGING_OUT}/copyright" "${PACKAGING_OUT}/changelog.gz"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${_package}" COMPONENT ${_package})
  endforeach()
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL trelvin ${_packages})
  set(CPACK_DEBIAN_TRELVIN_PACKAGE_NAME trelvin)
  set(_exact "(= ${PROJECT_VERSION})")
  # The plugins are loaded by their hosts and link only the library and the C++ runtime;
  # dpkg-shlibdeps cannot see the library, which is made in the same build.
  set(_plugin_depends "libtrelvin1 ${_exact}, libc6 (>= 2.34), libgcc-s1 (>= 3.0), libstdc++6 (>= 12)")
  set(CPACK_DEBIAN_LIBTRELVIN1_PACKAGE_NAME libtrelvin1)
  set(CPACK_DEBIAN_LIBTRELVIN1_PACKAGE_SECTION libs)
  set(CPACK_DEBIAN_LIBTRELVIN1_PACKAGE_RECOMMENDS "")
  set(CPACK_DEBIAN_LIBTRELVIN1_DESCRIPTION "perspective text crawl engine for other programs
The engine that draws Trelvin's perspective text crawls (the lines of a text
rising, shrinking toward a vanishing point and passing under a horizon),
behind a C interface: open a scene file, set the frame's size and draw the
frame at any time into a buffer of your own.
")
  # Its shlibs entry for programs built on it, and the ldconfig trigger Debian asks of a
  # package with a shared library (rather than ldconfig run by its maintainer scripts).
  file(WRITE "${PACKAGING_OUT}/libtrelvin1/shlibs" "libtrelvin 1 libtrelvin1 (>= ${PROJECT_VERSION})\n")
  file(WRITE "${PACKAGING_OUT}/libtrelvin1/triggers" "activate-noawait ldconfig\n")
  set(CPACK_DEBIAN_LIBTRELVIN1_PACKAGE_CONTROL_EXTRA
      "${PACKAGING_OUT}/libtrelvin1/shlibs;${PACKAGING_OUT}/libtrelvin1/triggers")
  set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_CURRENT_SOURCE_DIR}/cmake/DebWithoutLdconfigScripts.cmake")
  set(CPACK_DEBIAN_LIBTRELVIN-DEV_PACKAGE_NAME libtrelvin-dev)
  set(CPACK_DEBIAN_LIBTRELVIN-DEV_PACKAGE_SECTION libdevel)
  set(CPACK_DEBIAN_LIBTRELVIN-DEV_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_DEBIAN_LIBTRELVIN-DEV_PACKAGE_DEPENDS "libtrelvin1 ${_exact}")
  set(CPACK_DEBIAN_LIBTRELVIN-DEV_PACKAGE_RECOMMENDS "")
  set(CPACK_DEBIAN_LIBTRELVIN-DEV_DESCRIPTION "perspective text crawl engine for other programs (development files)
The header trelvin.h and the pkg-config file for building programs on
libtrelvin1, the engine that draws Trelvin's perspective text crawls.
")
  set(CPACK_DEBIAN_TRELVIN-FREI0R_PACKAGE_NAME trelvin-frei0r)
  set(CPACK_DEBIAN_TRELVIN-FREI0R_PACKAGE_SECTION video)
  set(CPACK_DEBIAN_TRELVIN-FREI0R_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_DEBIAN_TRELVIN-FREI0R_PACKAGE_DEPENDS "${_plugin_depends}")
  set(CPACK_DEBIAN_TRELVIN-FREI0R_PACKAGE_RECOMMENDS "")
  set(CPACK_DEBIAN_TRELVIN-FREI0R_DESCRIPTION "perspective text crawl as a frei0r source for ffmpeg and MLT
A frei0r generator that draws Trelvin's perspective text crawl from a scene
file (or a text, font, colour, angle and speed of its own), with or without
a background, for ffmpeg's frei0r_src and for MLT, the engine of Shotcut
and Kdenlive.
")
  set(CPACK_DEBIAN_TRELVIN-OBS_PACKAGE_NAME trelvin-obs)
  set(CPACK_DEBIAN_TRELVIN-OBS_PACKAGE_SECTION video)
  set(CPACK_DEBIAN_TRELVIN-OBS_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_DEBIAN_TRELVIN-OBS_PACKAGE_DEPENDS "${_plugin_depends}, libobs0 (>= 29)")
  set(CPACK_DEBIAN_TRELVIN-OBS_PACKAGE_RECOMMENDS "")
  set(CPACK_DEBIAN_TRELVIN-OBS_DESCRIPTION "perspective text crawl as a source for OBS Studio
A source for OBS Studio 29 named Trelvin crawl: the perspective text
crawl from a scene file, or a text and look of its own, transparent over the
sources beneath, at the canvas's size and frame rate, with a restart hotkey.
")
  include(CPack)
endmacro()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL trelvin_finish_packaging)
