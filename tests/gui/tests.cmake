# The editor in a real window under Xvfb, driven by real X key events.
find_program(XVFB_RUN xvfb-run)
find_program(XDOTOOL xdotool)
find_program(XWD xwd)
find_program(PYTHON3 python3)
if(XVFB_RUN AND XDOTOOL AND XWD AND PYTHON3)
  add_test(NAME gui.editor_window
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
            ${PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/editor_window.py
            $<TARGET_FILE:quorva> ${CMAKE_SOURCE_DIR}/examples/demo.rip)
  # The X client libraries keep allocations to the end; they are not ours.
  set_tests_properties(gui.editor_window PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE
                       ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
else()
  message(WARNING "xvfb-run, xdotool, xwd or python3 missing: the GUI test is not registered")
endif()
