# The `content` target renders content/ into build/content, which all presets share. See docs/content.md.

set(RURIDID_CONTENT ${PROJECT_SOURCE_DIR}/build/content)

# A C++ program that a step calls as `build.tool("<name>", ...)`, made of tools/<name> and the given source folders
# or files. The content waits for it, so it links no layer, and is optimised and free of sanitizers in every preset.
function(ruridid_content_tool name)
  set(patterns)
  foreach(source IN LISTS ARGN)
    if(source MATCHES "[.]cpp$")
      list(APPEND patterns ${source})
    else()
      list(APPEND patterns ${source}/*.cpp)
    endif()
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS tools/${name}/*.cpp ${patterns})
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE src)
  target_compile_options(${name} PRIVATE -O2 -fno-sanitize=all)
  target_link_options(${name} PRIVATE -fno-sanitize=all)
  add_dependencies(content ${name})
endfunction()

add_custom_target(content ALL
  COMMAND ${PROJECT_SOURCE_DIR}/tools/build-content --out ${RURIDID_CONTENT} --cache ${RURIDID_CACHE}
          --programs ${PROJECT_BINARY_DIR}
  COMMENT "Content" USES_TERMINAL VERBATIM)

# The contour tracer reports a bad path index through the engine's errors, which format with fmt.
pkg_check_modules(ContentToolFmt REQUIRED IMPORTED_TARGET fmt)
ruridid_content_tool(picture-import src/imaging/pixels src/imaging/shapes/ContourTracer.cpp src/engine/base/Errors.cpp
                     src/engine/base/Format.cpp)
target_link_libraries(picture-import PRIVATE PkgConfig::ContentToolFmt)
