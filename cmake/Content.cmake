# The `content` target renders content/ into build/content, which all presets share. See docs/content.md.

set(RURIDID_CONTENT ${PROJECT_SOURCE_DIR}/build/content)

# A C++ program, made of tools/<name>/*.cpp and the given layers, that a step calls as `build.tool("<name>", ...)`.
function(ruridid_content_tool name)
  file(GLOB sources CONFIGURE_DEPENDS tools/${name}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN})
  ruridid_precompile(${name} ${RURIDID_OPTIMIZE_HOT})
  add_dependencies(content ${name})
endfunction()

add_custom_target(content ALL
  COMMAND ${PROJECT_SOURCE_DIR}/tools/build-content --out ${RURIDID_CONTENT} --cache ${RURIDID_CACHE}
          --programs ${PROJECT_BINARY_DIR}
  COMMENT "Content" USES_TERMINAL VERBATIM)
