# Precompiled Qt headers, built once per kind and reused by every target of that kind: most of a
# translation unit's compile time is Qt's headers.
option(ZQ_PCH "Use precompiled Qt headers" ON)

# Written only when it differs, so that configuring again rebuilds nothing.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch/pch.cpp CONTENT "// precompiled headers only\n")
add_library(zq_pch_core STATIC ${CMAKE_BINARY_DIR}/pch/pch.cpp)
target_link_libraries(zq_pch_core PUBLIC Qt6::Core)
# Qt Widgets alone: a target that links Qt Serial Port as well defines QT_SERIALPORT_LIB, which no
# header here looks at, so the same precompiled headers serve it.
add_library(zq_pch_widgets STATIC ${CMAKE_BINARY_DIR}/pch/pch.cpp)
target_link_libraries(zq_pch_widgets PUBLIC Qt6::Widgets)
if(ZQ_PCH)
  target_precompile_headers(zq_pch_core PRIVATE <QtCore/QtCore>)
  target_precompile_headers(zq_pch_widgets PRIVATE <QtCore/QtCore> <QtWidgets/QtWidgets>)
endif()

# zq_use_pch(target core|widgets)
function(zq_use_pch target kind)
  if(ZQ_PCH)
    target_precompile_headers(${target} REUSE_FROM zq_pch_${kind})
  endif()
endfunction()
