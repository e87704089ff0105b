# The layers hold: a source of a folder cannot include a header of a folder above
# it. Each case compiles one include with the include root the folder's library
# is built with; the allowed includes must compile, so the refusals are not
# failures for some other reason.
set(_quorva_layer_cases
  # folder   header                           compiles
  "render    app/loading.h                    NO"
  "render    tools/pointer_tracking.h         NO"
  "rip       render/redraw.h                  NO"
  "scene     rip/rip_reader.h                 NO"
  "toolkit   scene/command_record.h           NO"
  "host      toolkit/painter.h                NO"
  "tools     menu/menu_bar.h                  NO"
  "tools     lister/edit_form.h               NO"
  "menu      tools/pointer_tracking.h         NO"
  "render    rip/rip_reader.h                 YES"
  "toolkit   platform/bgi/graphics.h          YES"
  "app       menu/menu_bar.h                  YES"
  "lister    tools/pointer_tracking.h         YES"
  # The platform libraries: dos < dbase, dos < bgi < host.
  "dos       platform/dbase/dbase_table.h     NO"
  "dos       platform/bgi/graphics.h          NO"
  "dbase     platform/dos/safe_write.h        YES"
  "dbase     platform/bgi/graphics.h          NO"
  "bgi       platform/dos/dos_files.h         YES"
  "bgi       platform/host/keyboard.h         NO"
  "bgi       platform/dbase/dbase_table.h     NO"
  "host      platform/bgi/ega_adapter.h       YES"
  "host      platform/dos/strings.h           YES"
  "host      platform/dbase/record_store.h    NO"
  "toolkit   platform/host/keyboard.h         YES"
  "toolkit   platform/dbase/dbase_table.h     NO"
  # The reader, the writer and the scene table cannot draw.
  "scene     platform/dbase/dbase_table.h     YES"
  "scene     platform/dos/strings.h           YES"
  "scene     platform/bgi/graphics.h          NO"
  "scene     platform/host/keyboard.h         NO"
  "scene     toolkit/painter.h                NO"
  "rip       platform/dos/settings.h          YES"
  "rip       platform/dbase/table_error_log.h YES"
  "rip       platform/bgi/bgi_state.h         NO"
  "rip       platform/host/host.h             NO"
  "rip       toolkit/mouse.h                  NO")
foreach(case ${_quorva_layer_cases})
  string(REGEX REPLACE " +" ";" fields "${case}")
  list(GET fields 0 folder)
  list(GET fields 1 header)
  list(GET fields 2 compiles)
  string(MAKE_C_IDENTIFIER "${folder}_includes_${header}" name)
  add_test(NAME layers.${name}
           COMMAND ${CMAKE_COMMAND}
                   -D COMPILER=${CMAKE_CXX_COMPILER}
                   -D INCLUDE_ROOT=${CMAKE_BINARY_DIR}/layers/${folder}
                   -D HEADER=${header}
                   -D PROBE=${CMAKE_CURRENT_BINARY_DIR}/layer_probe_${name}.cpp
                   -P ${CMAKE_CURRENT_LIST_DIR}/include_probe.cmake)
  if(compiles STREQUAL "NO")
    set_tests_properties(layers.${name} PROPERTIES WILL_FAIL TRUE)
  endif()
endforeach()
