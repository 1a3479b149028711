# stalvorn_embed_data(TARGET FUNCTION FILES...): compiles the files into TARGET as resources
# named by their path below the source root; FUNCTION() registers them.
function(stalvorn_embed_data target function)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND stalvorn_embed ${out} ${function} ${CMAKE_SOURCE_DIR} ${ARGN}
    DEPENDS stalvorn_embed ${ARGN}
    COMMENT "Embedding data for ${target}")
  target_sources(${target} PRIVATE ${out})
endfunction()
