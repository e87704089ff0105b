# The window tests of test_platform run once more under a virtual X server.
find_program(QUORVA_XVFB_RUN xvfb-run)
if(QUORVA_XVFB_RUN)
  add_test(NAME platform_window_under_xvfb
           COMMAND ${QUORVA_XVFB_RUN} -a -s "-screen 0 1600x1200x24"
                   $<TARGET_FILE:test_platform> --gtest_filter=WindowUnderX.*)
  # The X and GL client libraries keep allocations to the end; they are not ours.
  set_tests_properties(platform_window_under_xvfb PROPERTIES TIMEOUT 120
                       ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endif()

# The Hershey face test reads the installed .jhf files the fonts are made from.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/bgi/hershey_faces_test.cpp PROPERTIES
                            COMPILE_DEFINITIONS QUORVA_HERSHEY_DIR="${QUORVA_HERSHEY_DIR}")
