# qx_ui_binding_sources(<var> <source file>)
# The generated UI bindings (tools/ui-bindgen/): adds the command that writes
# them under ${CMAKE_BINARY_DIR}/generated/game/ui/bindings/ from the UI
# package source and sets <var> to the files it writes. Which files those are
# follows from the source's package names, read here at configure time (a
# package marked nobinder has none), so an edit of the source re-configures.
function(qx_ui_binding_sources var source)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(STRINGS ${source} lines REGEX "^[ \t]*(package|nobinder)([ \t#]|$)")
  set(packages "")
  set(current "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*package[ \t]+([A-Za-z0-9_]+)")
      set(current ${CMAKE_MATCH_1})
      list(APPEND packages ${current})
    elseif(line MATCHES "^[ \t]*nobinder" AND NOT current STREQUAL "")
      list(REMOVE_ITEM packages ${current})
    endif()
  endforeach()

  set(generated_dir ${CMAKE_BINARY_DIR}/generated)
  set(outputs "")
  foreach(name IN LISTS packages ITEMS EmptyBinder UIPackageRegister)
    list(APPEND outputs ${generated_dir}/game/ui/bindings/${name}.h ${generated_dir}/game/ui/bindings/${name}.cpp)
  endforeach()
  file(RELATIVE_PATH source_name ${CMAKE_SOURCE_DIR} ${source})
  # The generator rewrites only files whose content changed; the stamp marks the run.
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/ui-bindings.stamp ${outputs}
    COMMAND $<TARGET_FILE:quorlantix-ui-bindgen> --source ${source} --source-name ${source_name}
            --cpp-out ${generated_dir}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/ui-bindings.stamp
    DEPENDS quorlantix-ui-bindgen ${source}
    COMMENT "Generating the UI bindings from ${source_name}"
    VERBATIM)
  set(${var} ${outputs} PARENT_SCOPE)
endfunction()
