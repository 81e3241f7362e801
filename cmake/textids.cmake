# Writes the header of named text ids from the string table:
#   cmake -DTABLE=<strings.tsv> -DOUTPUT=<textids.h> -P textids.cmake
# Fails on a line that is not id<TAB>Name<TAB>English<TAB>Chinese, on an id or a name used twice,
# and on an English id whose Chinese id (id + 1000) is another entry's id. Only the id and name
# columns are read: the texts may hold any character, ';' included, so lines are never lists here.

cmake_minimum_required(VERSION 3.24)

file(READ "${TABLE}" table)
set(body "")
set(ids " ")
set(names " ")
set(lineNo 0)
string(LENGTH "${table}" remaining)
while(remaining GREATER 0)
  string(FIND "${table}" "\n" end)
  if(end EQUAL -1)
    set(line "${table}")
    set(table "")
  else()
    string(SUBSTRING "${table}" 0 ${end} line)
    math(EXPR next "${end} + 1")
    string(SUBSTRING "${table}" ${next} -1 table)
  endif()
  string(LENGTH "${table}" remaining)
  math(EXPR lineNo "${lineNo} + 1")
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  if(NOT line MATCHES "^([1-9][0-9]*)\t([A-Z][A-Za-z0-9]*)\t[^\t]*\t[^\t]*$")
    message(FATAL_ERROR "${TABLE}:${lineNo}: not id<TAB>Name<TAB>English<TAB>Chinese "
                        "(a positive id, a PascalCase name, two texts)")
  endif()
  set(id "${CMAKE_MATCH_1}")
  set(name "${CMAKE_MATCH_2}")
  if(ids MATCHES " ${id} ")
    message(FATAL_ERROR "${TABLE}:${lineNo}: id ${id} is used twice")
  endif()
  if(names MATCHES " ${name} ")
    message(FATAL_ERROR "${TABLE}:${lineNo}: the name ${name} is used twice")
  endif()
  string(APPEND ids "${id} ")
  string(APPEND names "${name} ")
  string(APPEND body "    ${name} = ${id},\n")
  set(entry_${id} ${lineNo})
endwhile()

# An entry's Chinese id must be no entry's id, whichever of the two comes first.
string(REGEX MATCHALL "[0-9]+" allIds "${ids}")
foreach(id IN LISTS allIds)
  math(EXPR chinese "${id} + 1000")
  if(DEFINED entry_${chinese})
    message(FATAL_ERROR "${TABLE}:${entry_${id}}: the Chinese text of id ${id} is fetched under ${chinese}, "
                        "which is the id of line ${entry_${chinese}}")
  endif()
endforeach()

set(header "// Generated from resources/strings.tsv when the program is built: change the table, not this file.
#pragma once

namespace zq::text {

// Every text of the string table by name; its value is the English text's id (the Chinese text's
// is id + 1000).
enum Id : int {
${body}};

} // namespace zq::text
")

# Rewritten only when the ids or names change, so that editing a text rebuilds nothing but the table.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" current)
  if(current STREQUAL header)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${header}")
