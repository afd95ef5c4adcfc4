# Every tests/scripts/NAME.script with a golden NAME.trace beside it is a test:
# the script runs in kestravo-headless and its trace must match byte for byte.
# tools/update-golden.sh rewrites the golden traces (review the diff!).
file(GLOB_RECURSE script_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/scripts/*.script)
foreach(script IN LISTS script_files)
  get_filename_component(name ${script} NAME_WE)
  get_filename_component(dir ${script} DIRECTORY)
  set(golden ${dir}/${name}.trace)
  if(NOT EXISTS ${golden})
    message(WARNING "no golden trace for ${script}")
    continue()
  endif()
  add_test(NAME script.${name}
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/run_script.sh $<TARGET_FILE:kestravo-headless>
            ${script} ${golden} ${CMAKE_CURRENT_BINARY_DIR}/script-runs/${name})
endforeach()

# What the runner does with outputs it cannot write.
add_test(NAME script.outputs
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/headless/outputs_test.sh $<TARGET_FILE:kestravo-headless>
          ${CMAKE_CURRENT_BINARY_DIR}/script-runs/outputs)
