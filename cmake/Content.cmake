# The `content` target renders content/ into build/content, which all presets share. See docs/content.md.

set(RURIDID_CONTENT ${PROJECT_SOURCE_DIR}/build/content)

# A C++ program that a step calls as `build.tool("<name>", ...)`, made of tools/<name> and the given source folders.
# The content waits for it, so it links no layer, and is optimised and free of sanitizers in every preset.
function(ruridid_content_tool name)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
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

ruridid_content_tool(picture-import src/imaging/pixels)
