# The portable core every build links, the platform files the build picks,
# and, for Windows, the module itself.

file(GLOB VK_PORTABLE_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/tables/*.cpp
  ${PROJECT_SOURCE_DIR}/src/copy/*.cpp
  ${PROJECT_SOURCE_DIR}/src/copy/simd/*.cpp
  ${PROJECT_SOURCE_DIR}/src/draw/*.cpp
  ${PROJECT_SOURCE_DIR}/src/util/*.cpp
  ${PROJECT_SOURCE_DIR}/src/desktop/*.cpp)
list(APPEND VK_PORTABLE_SOURCES ${PROJECT_SOURCE_DIR}/src/frame/module_state.cpp)

if(VK_WIN32)
  set(VK_PLATFORM_SOURCES
    ${PROJECT_SOURCE_DIR}/src/frame/screen_record_host.cpp
    ${PROJECT_SOURCE_DIR}/src/frame/platform/win32.cpp)
else()
  set(VK_PLATFORM_SOURCES
    ${PROJECT_SOURCE_DIR}/src/frame/screen_record_native.cpp
    ${PROJECT_SOURCE_DIR}/src/frame/platform/recorder.cpp)
endif()

add_library(vorlisk_core STATIC ${VK_PORTABLE_SOURCES} ${VK_PLATFORM_SOURCES})
target_include_directories(vorlisk_core PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_options(vorlisk_core PRIVATE -fno-exceptions -fno-rtti)
if(VK_WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 4)
  # Nothing unwinds through the module (no exceptions; 32-bit Windows unwinds
  # structured exceptions by frame chain, not by these tables), so the
  # 32-bit build carries no DWARF unwind tables. The 64-bit one keeps its
  # unwind data, which Windows needs to walk any x64 stack.
  target_compile_options(vorlisk_core PRIVATE -fno-asynchronous-unwind-tables)
endif()
# The fast rows' levels, read from their one list in levels.h: each level's
# row file src/copy/simd/rows_<level>.cpp, and only it, is compiled with that
# level's flags (none: the target's own baseline). The prefetch check gets
# the same list.
set(VK_LEVELS_HEADER ${PROJECT_SOURCE_DIR}/src/copy/simd/levels.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VK_LEVELS_HEADER})
file(READ ${VK_LEVELS_HEADER} vk_levels_text)
string(REGEX MATCHALL "X\\(k[A-Za-z0-9]+, [a-z0-9]+, \"[^\"]*\"\\)" vk_level_lines "${vk_levels_text}")
set(VK_ROW_LEVELS)
foreach(line IN LISTS vk_level_lines)
  string(REGEX MATCH "X\\(k[A-Za-z0-9]+, ([a-z0-9]+), \"([^\"]*)\"\\)" _ "${line}")
  set(level ${CMAKE_MATCH_1})
  separate_arguments(flags UNIX_COMMAND "${CMAKE_MATCH_2}")
  list(APPEND VK_ROW_LEVELS ${level})
  set(row_file ${PROJECT_SOURCE_DIR}/src/copy/simd/rows_${level}.cpp)
  if(NOT EXISTS ${row_file})
    message(FATAL_ERROR "level ${level} in levels.h has no row file ${row_file}")
  endif()
  set_source_files_properties(${row_file} PROPERTIES COMPILE_OPTIONS "${flags}")
endforeach()
if(NOT VK_ROW_LEVELS)
  message(FATAL_ERROR "no levels read from ${VK_LEVELS_HEADER}")
endif()
# The correctly rounded sine and cosine rely on each product being rounded on
# its own: no fused multiply-add contraction there.
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/tables/trig_math.cpp
  PROPERTIES COMPILE_OPTIONS "-ffp-contract=off")
if(VK_WIN32)
  target_link_libraries(vorlisk_core PUBLIC gdi32 user32 winmm)
endif()

if(VK_WIN32)
  # vorlisk.dll for the 32-bit runtime, vorlisk_64.dll for the 64-bit one.
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(VK_DLL_NAME vorlisk_64)
  else()
    set(VK_DLL_NAME vorlisk)
  endif()
  set(VK_DLL_FILE ${VK_DLL_NAME}.dll)
  # The version resource carries the project version into the file's properties.
  enable_language(RC)
  configure_file(${PROJECT_SOURCE_DIR}/src/frame/version.rc.in
                 ${PROJECT_BINARY_DIR}/generated/version.rc @ONLY)
  add_library(vorlisk SHARED
    ${PROJECT_SOURCE_DIR}/src/frame/exports.cpp
    ${PROJECT_SOURCE_DIR}/src/frame/dllmain.cpp
    ${PROJECT_SOURCE_DIR}/src/frame/${VK_DLL_NAME}.def
    ${PROJECT_BINARY_DIR}/generated/version.rc)
  target_link_libraries(vorlisk PRIVATE vorlisk_core)
  target_compile_options(vorlisk PRIVATE -fno-exceptions -fno-rtti
    $<$<EQUAL:${CMAKE_SIZEOF_VOID_P},4>:-fno-asynchronous-unwind-tables>)
  target_link_options(vorlisk PRIVATE -static -static-libgcc -static-libstdc++ -s
                      -Wl,--no-insert-timestamp)
  set_target_properties(vorlisk PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${VK_DLL_NAME}
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endif()
