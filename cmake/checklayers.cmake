# Holds the layering: every source of a layer folder includes headers only of the layers it may
# use. Run as a test:
#   cmake -DROOT=<source tree> [-DQT_OTHER_HEADERS=<dir>,<dir>...] [-DCORE_LINKS=<lib>,<lib>...]
#         [-DEXPECT=<file>] -P checklayers.cmake
# ROOT is the tree whose layer folders are read. QT_OTHER_HEADERS are the header folders of the Qt
# modules other than Qt Core (QtGui, QtWidgets, ...), none of which core may include; CORE_LINKS
# are the Qt and project libraries zq_core links. Without EXPECT the run fails on any breach,
# naming the file, its line and the header; with EXPECT it fails unless the breaches found are
# exactly that file's lines (so the check itself is tested on a small tree of wrong includes).

cmake_minimum_required(VERSION 3.24)

# Who may include what: a layer's own headers always, and these layers' (a folder) or these
# single headers (a path). The main window, with the program, stands on every subsystem.
set(layers core forms mainwindow channels link settings signalling)
set(uses_core)
set(uses_forms core)
set(uses_channels core forms signalling/callmaps.h)
set(uses_link core forms)
set(uses_settings core forms signalling/callmaps.h)
set(uses_signalling core forms)
set(uses_mainwindow core forms channels link settings signalling)

if(NOT DEFINED ROOT)
  message(FATAL_ERROR "checklayers: give the source tree as -DROOT=...")
endif()
string(REPLACE "," ";" qt_other_headers "${QT_OTHER_HEADERS}")
string(REPLACE "," ";" core_links "${CORE_LINKS}")

set(breaches)

# The file's lines, numbered from 1 by their position in the list (empty lines included).
function(read_lines file out)
  file(READ "${file}" text)
  # Characters a CMake list treats specially; no include line needs them.
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\\" "/" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The repository path a quoted include names: the compiler looks beside the source first, then at
# the tree's root (every target's include root).
function(resolve_include source_dir header out)
  cmake_path(APPEND ROOT "${source_dir}" "${header}" OUTPUT_VARIABLE beside)
  if(EXISTS "${beside}" OR header MATCHES "^\\.")
    cmake_path(APPEND source_dir "${header}" OUTPUT_VARIABLE path)
  else()
    set(path "${header}")
  endif()
  cmake_path(NORMAL_PATH path)
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

foreach(layer IN LISTS layers)
  if(NOT IS_DIRECTORY "${ROOT}/${layer}")
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE "${ROOT}" LIST_DIRECTORIES false
    "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  list(SORT sources)
  foreach(source IN LISTS sources)
    set(allowed ${layer} ${uses_${layer}})
    cmake_path(GET source PARENT_PATH source_dir)
    read_lines("${ROOT}/${source}" lines)
    set(line_no 0)
    foreach(line IN LISTS lines)
      math(EXPR line_no "${line_no} + 1")
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
        resolve_include("${source_dir}" "${CMAKE_MATCH_1}" header)
        string(REGEX MATCH "^[^/]+" used "${header}")
        if(NOT used IN_LIST layers AND NOT used STREQUAL "tests")
          continue()   # not a header of the tree (a generated file)
        endif()
        if(NOT used IN_LIST allowed AND NOT header IN_LIST allowed)
          list(APPEND breaches "${source}:${line_no}: includes ${header}, a header of ${used}, which ${layer} may not use")
        endif()
      elseif(layer STREQUAL "core" AND line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
        set(header "${CMAKE_MATCH_1}")
        set(module)
        if(header MATCHES "^(Qt[A-Za-z]+)/" AND NOT CMAKE_MATCH_1 STREQUAL "QtCore")
          set(module ${CMAKE_MATCH_1})
        else()
          foreach(dir IN LISTS qt_other_headers)
            if(EXISTS "${dir}/${header}")
              cmake_path(GET dir FILENAME module)
              break()
            endif()
          endforeach()
        endif()
        if(module)
          list(APPEND breaches "${source}:${line_no}: includes <${header}> of ${module}, but core uses Qt Core alone")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

foreach(lib IN LISTS core_links)
  if(NOT lib STREQUAL "Qt6::Core")
    list(APPEND breaches "zq_core links ${lib}, but core uses Qt Core alone")
  endif()
endforeach()

if(DEFINED EXPECT)
  read_lines("${EXPECT}" expected)
  list(FILTER expected EXCLUDE REGEX "^$")
  if(NOT breaches STREQUAL expected)
    list(JOIN breaches "\n  " found)
    list(JOIN expected "\n  " wanted)
    message(FATAL_ERROR "checklayers found\n  ${found}\nbut should have found\n  ${wanted}")
  endif()
elseif(breaches)
  list(LENGTH breaches count)
  list(JOIN breaches "\n  " text)
  message(FATAL_ERROR "${count} breach(es) of the layering:\n  ${text}")
endif()
