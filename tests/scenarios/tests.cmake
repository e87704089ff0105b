# Save scenarios replayed through the editor (F3 and Ctrl-X). They are registered
# once the editor is built, that is when runEditor is no longer a placeholder.
set(_quorva_placeholders ${CMAKE_SOURCE_DIR}/src/app/not_built_yet.cpp)
set(_quorva_editor_built TRUE)
if(EXISTS ${_quorva_placeholders})
  file(READ ${_quorva_placeholders} _quorva_placeholder_text)
  string(FIND "${_quorva_placeholder_text}" "runEditor" _quorva_editor_missing)
  if(NOT _quorva_editor_missing EQUAL -1)
    set(_quorva_editor_built FALSE)
  endif()
endif()
if(_quorva_editor_built)
  foreach(scenario save_f3_typed_name save_ctrl_x save_ctrl_x_empty_name)
    add_test(NAME scenario_${scenario}
             COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/save_scenarios.sh $<TARGET_FILE:quorva>
                     ${CMAKE_CURRENT_LIST_DIR} ${scenario})
  endforeach()
endif()
