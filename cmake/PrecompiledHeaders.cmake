# Precompiled headers: the standard, Qt and GoogleTest headers that most files of a target include, parsed once per
# build instead of once per batch.
#
# tovrel_precompile(target HEADERS header...)
# tovrel_precompile(target REUSE_FROM other)
#
# The first form makes the target's own precompiled header; the second uses another target's, which saves making one
# more: the two must compile with the same options and definitions (a definition only the user has, unused by the
# headers, is fine), as the Qt layers do. Does nothing without TOVREL_PRECOMPILED_HEADERS or when the target does not
# exist.
#
# Only the batched build precompiles by default: a precompiled header is included before every file, so in the
# file-by-file build, which checks that each file includes what it uses, it would hide a missing include. (A batch
# shares its includes anyway; the file-by-file build keeps that check.)

# CMake marks a precompiled header as a system header, which silences every warning in the headers it includes: the
# tree's own headers in one keep their warnings.
set(CMAKE_PCH_PROLOGUE "")

option(TOVREL_PRECOMPILED_HEADERS "Precompile the headers most files include (on by default in the batched build)"
       ${TOVREL_UNITY})

# ccache reuses objects built with a precompiled header only when told that the header's defines and time macros
# do not matter, and that a header written by this build just now may be trusted (the precompiled header is made
# from headers ccache hashes anyway).
if(TOVREL_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(tovrel_pch_launcher env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# The tree's headers that nearly every batch of the model and of the Qt layers above it reaches (the farm, the plan,
# mobs, events, period lists), precompiled with Clang only: that takes a tenth off the model's compile time under the
# sanitizers. GCC loads a precompiled header that large more slowly than it parses those headers, and the optimised
# build would take a fifth longer.
set(TOVREL_TREE_PCH)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  foreach(header IN ITEMS common/persist/memory_stream.h model/calendar/calendar.h model/core/farm.h model/core/plan.h
                          model/events/event_list.h model/periods/data_node.h model/periods/period_list_set.h
                          model/periods/typed_period_list.h model/stock/mob.h)
    list(APPEND TOVREL_TREE_PCH "\"${header}\"")
  endforeach()
endif()

# The standard headers the model's files include most (<string> or <memory> in four of ten files), then the tree's.
set(TOVREL_MODEL_PCH
  <algorithm> <array> <cmath> <cstdint> <functional> <limits> <map> <memory> <optional> <stdexcept> <string>
  <string_view> <typeinfo> <utility> <vector> ${TOVREL_TREE_PCH})

# The standard headers the Qt layers and their tests include most, then Qt's.
set(TOVREL_QT_PCH
  <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <memory> <optional> <stdexcept> <string> <utility>
  <vector>
  <QAction> <QApplication> <QCheckBox> <QColor> <QDialog> <QEvent> <QFont> <QFrame> <QGroupBox> <QImage> <QKeyEvent>
  <QLabel> <QLineEdit> <QListWidget> <QMenu> <QMouseEvent> <QPainter> <QPixmap> <QPointer> <QPushButton> <QScreen>
  <QSignalBlocker> <QString> <QStyledItemDelegate> <QTextEdit> <QTimer> <QTreeWidget> <QVBoxLayout> <QWidget>)

function(tovrel_precompile target)
  if(NOT TOVREL_PRECOMPILED_HEADERS OR NOT TARGET ${target})
    return()
  endif()
  cmake_parse_arguments(P "" "REUSE_FROM" "HEADERS" ${ARGN})
  if(P_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${P_REUSE_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${P_HEADERS})
  endif()
  # Clang stamps a precompiled header with its build time, which ccache would hash into every object using it.
  target_compile_options(${target} PRIVATE "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
  if(tovrel_pch_launcher)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${tovrel_pch_launcher}")
  endif()
endfunction()
