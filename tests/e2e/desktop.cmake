# The desktop game's options, its start without a display or a sound card,
# its window and Alt+Enter (desktop_test.sh). Included by e2e.cmake.
foreach(how options quiet window moved wm-later)
  add_test(NAME e2e.desktop.${how}
    COMMAND ${e2e_dir}/desktop_test.sh $<TARGET_FILE:kestravo> ${e2e_common} ${e2e_runs}/desktop-${how} ${how}
            $<$<AND:$<STREQUAL:${how},window>,$<BOOL:${X11_FOUND}>>:$<TARGET_FILE:kestravo-e2e-wm-delete>>)
endforeach()
