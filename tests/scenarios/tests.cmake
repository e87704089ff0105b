# Save scenarios replayed through the editor (F3 and Ctrl-X).
foreach(scenario save_f3_typed_name save_ctrl_x save_ctrl_x_empty_name)
  add_test(NAME scenario_${scenario}
           COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/save_scenarios.sh $<TARGET_FILE:quorva>
                   ${CMAKE_CURRENT_LIST_DIR} ${scenario})
endforeach()
