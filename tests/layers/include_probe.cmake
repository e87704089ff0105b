# Compiles a source holding one #include with only the given include root;
# fails when the compiler cannot.
file(WRITE ${PROBE} "#include \"${HEADER}\"\nint main() { return 0; }\n")
execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${INCLUDE_ROOT} ${PROBE}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${HEADER} does not compile with ${INCLUDE_ROOT}:\n${err}")
endif()
