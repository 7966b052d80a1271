# Compiler, warnings, sanitizers, ccache and the precompiled header.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Ruridid needs clang 19 or newer (g++ 12 miscompiles its coroutines). Use ./run or a CMake preset.")
endif()

option(RURIDID_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(DEFINED ENV{XDG_CACHE_HOME})
  set(RURIDID_CACHE "$ENV{XDG_CACHE_HOME}/ruridid")
else()
  set(RURIDID_CACHE "$ENV{HOME}/.cache/ruridid")
endif()

set(RURIDID_FLAGS -std=c++20 -pthread -fPIE -DGLM_FORCE_CTOR_INIT)
if(RURIDID_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
  list(APPEND RURIDID_FLAGS ${sanitizers} -gline-tables-only -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  # Each test program links nearly every layer, so its size is counted many times over on the disk: a program at a
  # fixed address needs no table of its own pointers to move, and the sanitizers' reports read compressed line tables.
  add_link_options(${sanitizers} -no-pie -Wl,--compress-debug-sections=zlib)
  set(RURIDID_OPTIMIZE_HOT -O1)
  set(RURIDID_OPTIMIZE -O0)
else()
  list(APPEND RURIDID_FLAGS -DNDEBUG -ffunction-sections -fdata-sections)
  add_link_options(-Wl,--gc-sections)
  set(RURIDID_OPTIMIZE_HOT -O2)
  set(RURIDID_OPTIMIZE -O1)
endif()
# libstdc++ 12 trips its own deprecation warning inside std::stable_sort.
add_compile_options(${RURIDID_FLAGS} -Wall -Wextra -Werror -Wno-missing-field-initializers
                    -Wno-missing-designated-field-initializers -Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold -pthread)
# A layer's archive names its objects instead of holding a second copy of them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Gives `target` the extra flags and a precompiled header made with them. The header is kept in the user's cache and
# holds library headers only, so that every checkout uses the same file and ccache can share their objects.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS cmake/Precompiled.h)
function(ruridid_precompile target)
  file(READ ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h text)
  file(TIMESTAMP ${CMAKE_CXX_COMPILER} compiler_date UTC)
  string(MD5 key "${text} ${RURIDID_FLAGS} ${ARGN} ${CMAKE_CXX_COMPILER_VERSION} ${compiler_date}")
  set(header ${RURIDID_CACHE}/precompiled/${key}.h)
  if(NOT EXISTS ${header}.pch)
    file(LOCK ${header}.lock GUARD FUNCTION)
    if(NOT EXISTS ${header}.pch)
      file(WRITE ${header} "${text}")
      execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${RURIDID_FLAGS} ${ARGN} -fpch-instantiate-templates
                      -Xclang -fno-pch-timestamp -x c++-header ${header} -o ${header}.pch COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endif()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header}.pch)
  target_compile_options(${target} PRIVATE ${ARGN} "SHELL:-include-pch ${header}.pch")
endfunction()
