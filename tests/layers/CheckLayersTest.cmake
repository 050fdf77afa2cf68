# cmake -DCHECK=<CheckLayers.cmake> -DFIXTURES=<this folder> -P CheckLayersTest.cmake
# Runs the layer check on two small source trees: one_way, where every include goes down or stays in
# its layer (the app-logic folders include each other) and the runtime's implementation files use a
# platform library, must pass; wrong_way, where some includes go up or a platform library reaches a
# logic layer or a runtime header, must fail and name exactly those.
function(run_check tree result_var output_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${FIXTURES}/${tree} -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result_var} ${result} PARENT_SCOPE)
  set(${output_var} "${out}${err}" PARENT_SCOPE)
endfunction()

run_check(one_way result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "one_way: the check failed on allowed includes:\n${output}")
endif()

run_check(wrong_way result output)
if(result EQUAL 0)
  message(FATAL_ERROR "wrong_way: the check passed on wrong-way includes")
endif()
string(REGEX MATCHALL "[^ \n]+: [a-z]+ must not include [a-z ]+" found "${output}")
list(TRANSFORM found REPLACE "^.*/wrong_way/" "")
list(SORT found)
set(expected
  "backend/sdl/App.cpp: backend must not include app"
  "chooser/Names.cpp: chooser must not include a platform library"
  "content/Scenes.cpp: content must not include app"
  "core/GameController.cpp: core must not include content"
  "runtime/Runtime.h: runtime must not include core"
  "runtime/TextCase.h: runtime must not include a platform library"
  "settings/Settings.h: settings must not include backend")
if(NOT found STREQUAL expected)
  string(REPLACE ";" "\n  " found "${found}")
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "wrong_way: reported\n  ${found}\nexpected\n  ${expected}\nfull output:\n${output}")
endif()
message(STATUS "layer check: one_way passes, wrong_way fails on exactly its wrong-way includes")
