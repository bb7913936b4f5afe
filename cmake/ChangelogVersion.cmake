# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The version and its date are written once, in debian/changelog's newest entry; the build
# reads them from there, so --version, the metainfo's release, the manual page and the
# package never disagree. A plain regular expression, so that building needs no dpkg tools:
#   mrtumbo (1.0.0) unstable; urgency=medium
#    -- Name <address>  Mon, 14 Dec 2026 00:00:00 +0000
# Sets MRTUMBO_VERSION (1.0.0) and MRTUMBO_RELEASE_DATE (2026-12-14, the date as written,
# whatever the time zone: the same in every build).
function(mrtumbo_read_changelog changelog)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
  file(STRINGS ${changelog} heading LIMIT_COUNT 1 REGEX "^[a-z0-9][a-z0-9.+-]* \\(")
  file(STRINGS ${changelog} trailer LIMIT_COUNT 1 REGEX "^ -- ")
  if(NOT heading MATCHES "^[a-z0-9][a-z0-9.+-]* \\(([0-9][A-Za-z0-9.+~-]*)\\) ")
    message(FATAL_ERROR "${changelog}: no version in its first line: ${heading}")
  endif()
  set(version ${CMAKE_MATCH_1})
  if(NOT trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "${changelog}: no date in its first entry's trailer: ${trailer}")
  endif()
  set(day ${CMAKE_MATCH_1})
  set(name ${CMAKE_MATCH_2})
  set(year ${CMAKE_MATCH_3})
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND months ${name} month)
  if(month LESS 0)
    message(FATAL_ERROR "${changelog}: no month called ${name}")
  endif()
  math(EXPR month "${month} + 1")
  string(LENGTH "${day}" length)
  if(length EQUAL 1)
    set(day 0${day})
  endif()
  if(month LESS 10)
    set(month 0${month})
  endif()
  set(MRTUMBO_VERSION ${version} PARENT_SCOPE)
  set(MRTUMBO_RELEASE_DATE ${year}-${month}-${day} PARENT_SCOPE)
endfunction()
