# `shipping` is what ./run builds; `cmake --install` lays out the app, its content and its desktop entry.

add_custom_target(shipping)
add_dependencies(shipping content)
foreach(program ruridid playtest)
  if(TARGET ${program})
    add_dependencies(shipping ${program})
  endif()
endforeach()

if(TARGET ruridid)
  install(TARGETS ruridid RUNTIME DESTINATION bin)
endif()
install(DIRECTORY ${RURIDID_CONTENT}/ DESTINATION share/ruridid)
install(FILES packaging/ruridid.desktop DESTINATION share/applications)
install(FILES ${RURIDID_CONTENT}/owl/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME ruridid.png)
install(FILES README.md CREDITS.md DESTINATION share/doc/ruridid)
