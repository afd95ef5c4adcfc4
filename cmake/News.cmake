# Reads NEWS.md, the players' list of releases, into what follows it:
#
#   KESTRAVO_RELEASE_DATE         the newest release's date, YYYY-MM-DD
#   KESTRAVO_RELEASE_EPOCH        that date at 00:00 UTC in seconds since 1970 (the
#                                 packages' time stamps where there is no git)
#   KESTRAVO_DEBIAN_CHANGELOG     the Debian changelog, one entry a release
#   KESTRAVO_APPSTREAM_RELEASES   the <release> elements of the AppStream metainfo
#
# A release starts with "## VERSION (YYYY-MM-DD)", newest first; each of its
# points is a "- " line, continued by lines indented two spaces. The points
# keep their line breaks in the Debian changelog (each line of NEWS.md stays
# within 76 columns) and become paragraphs of a list in the metainfo.
set(news_file ${PROJECT_SOURCE_DIR}/NEWS.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${news_file})
set(KESTRAVO_DEBIAN_MAINTAINER "KESTRAVO maintainers <maintainers@users.noreply.c-seed-3cfc0788.example>")
# The Debian revision of the package built from this source.
set(KESTRAVO_DEB_RELEASE 1)

# Days since 1970-01-01 of a date in the Gregorian calendar.
function(kestravo_days_since_1970 out year month day)
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  set(${out} ${days} PARENT_SCOPE)
endfunction()

function(kestravo_xml_text out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${news_file} news)
# Semicolons and brackets would split CMake's lists: carried as marks of
# their own.
string(REPLACE ";" "<semicolon>" news "${news}")
string(REPLACE "[" "<opening-bracket>" news "${news}")
string(REPLACE "]" "<closing-bracket>" news "${news}")
string(REPLACE "`" "" news "${news}")
string(REPLACE "\n" ";" news_lines "${news}")

set(weekdays Sun Mon Tue Wed Thu Fri Sat)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(changelog "")
set(appstream "")
set(release_count 0)
set(entry "")          # the Debian changelog lines of the release being read
set(point "")          # the metainfo text of the point being read
set(points "")         # the release's metainfo points, as <li> elements
set(trailer "")        # the closing line of the release being read

# Ends the point being read, and with finish_release the release too.
macro(kestravo_news_end_point)
  if(NOT point STREQUAL "")
    kestravo_xml_text(point_xml "${point}")
    string(APPEND points "            <li>${point_xml}</li>\n")
    set(point "")
  endif()
endmacro()
macro(kestravo_news_end_release)
  kestravo_news_end_point()
  if(NOT trailer STREQUAL "")
    string(APPEND changelog "${entry}\n${trailer}\n")
    string(APPEND appstream "${release_open}\n        <description>\n          <ul>\n${points}          </ul>\n        </description>\n      </release>\n")
    set(entry "")
    set(points "")
    set(trailer "")
  endif()
endmacro()

foreach(line IN LISTS news_lines)
  if(line MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
    kestravo_news_end_release()
    set(version ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_2})
    set(month_digits ${CMAKE_MATCH_3})
    set(day_digits ${CMAKE_MATCH_4})
    set(date "${year}-${month_digits}-${day_digits}")
    string(REGEX REPLACE "^0" "" month "${month_digits}")
    string(REGEX REPLACE "^0" "" day "${day_digits}")
    kestravo_days_since_1970(days ${year} ${month} ${day})
    math(EXPR weekday "(${days} + 4) % 7")
    list(GET weekdays ${weekday} weekday_name)
    math(EXPR month_index "${month} - 1")
    list(GET months ${month_index} month_name)
    if(release_count EQUAL 0)
      set(KESTRAVO_NEWS_VERSION ${version})
      set(KESTRAVO_RELEASE_DATE ${date})
      math(EXPR KESTRAVO_RELEASE_EPOCH "${days} * 86400")
      set(revision ${KESTRAVO_DEB_RELEASE})
    else()
      set(revision 1)
    endif()
    math(EXPR release_count "${release_count} + 1")
    set(entry "kestravo (${version}-${revision}) unstable; urgency=medium\n\n")
    set(trailer " -- ${KESTRAVO_DEBIAN_MAINTAINER}  ${weekday_name}, ${day_digits} ${month_name} ${year} 00:00:00 +0000\n")
    set(release_open "      <release version=\"${version}\" date=\"${date}\">")
  elseif(trailer STREQUAL "")
    # The file's own heading and introduction.
  elseif(line MATCHES "^- (.*)$")
    set(text "${CMAKE_MATCH_1}")
    kestravo_news_end_point()
    set(point "${text}")
    string(APPEND entry "  * ${text}\n")
  elseif(line MATCHES "^  +([^ ].*)$")
    if(point STREQUAL "")
      message(FATAL_ERROR "NEWS.md: a continued line outside a point: '${line}'")
    endif()
    set(text "${CMAKE_MATCH_1}")
    string(APPEND point " ${text}")
    string(APPEND entry "    ${text}\n")
  elseif(line MATCHES "^[ \t]*$")
    kestravo_news_end_point()
  else()
    message(FATAL_ERROR "NEWS.md: a release holds points (- ...) only, not '${line}'")
  endif()
endforeach()
kestravo_news_end_release()

if(NOT KESTRAVO_NEWS_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "NEWS.md's newest release is '${KESTRAVO_NEWS_VERSION}', the project's version "
                      "${PROJECT_VERSION}: a new version needs its entry at the top of NEWS.md.")
endif()
foreach(kind changelog appstream)
  string(REPLACE "<semicolon>" ";" ${kind} "${${kind}}")
  string(REPLACE "<opening-bracket>" "[" ${kind} "${${kind}}")
  string(REPLACE "<closing-bracket>" "]" ${kind} "${${kind}}")
endforeach()
set(KESTRAVO_DEBIAN_CHANGELOG "${changelog}")
set(KESTRAVO_APPSTREAM_RELEASES "${appstream}")
# The last entry ends the file without a blank line after it.
string(REGEX REPLACE "\n+$" "\n" KESTRAVO_DEBIAN_CHANGELOG "${KESTRAVO_DEBIAN_CHANGELOG}")
string(REGEX REPLACE "\n+$" "" KESTRAVO_APPSTREAM_RELEASES "${KESTRAVO_APPSTREAM_RELEASES}")
