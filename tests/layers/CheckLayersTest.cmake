# cmake -DCHECK=<CheckLayers.cmake> -DFIXTURES=<this folder> -P CheckLayersTest.cmake
# Runs the layer check on two small source trees: one_way, where every include goes down or stays in
# its layer (the app-logic folders include each other), the platform uses its libraries, files and
# threads, and test support, the back end and the program use the platform, must pass; wrong_way,
# where some includes go up, app logic or content reaches the platform, a platform library reaches
# a logic layer, or the runtime (headers, implementation files or test support) includes a platform
# library or a header of files or threads, must fail and name exactly those.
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
string(REGEX MATCHALL "[^ \n]+: [a-z/]+ must not include [^ \n:]+" found "${output}")
list(TRANSFORM found REPLACE "^.*/wrong_way/" "")
list(SORT found)
set(expected
  "backend/sdl/App.cpp: backend must not include app"
  "chooser/Names.cpp: chooser must not include <unicode/unistr.h>"
  "content/Scenes.cpp: content must not include app"
  "content/Scenes.cpp: content must not include platform"
  "core/GameController.cpp: core must not include content"
  "core/Steps.cpp: core must not include platform"
  "platform/store/PrefStoreSqlite.cpp: platform must not include core"
  "runtime/Runtime.h: runtime must not include core"
  "runtime/Services.cpp: runtime must not include platform"
  "runtime/TextCase.h: runtime must not include <unicode/locid.h>"
  "runtime/scene/Scene.cpp: runtime must not include runtime/testing"
  "runtime/store/Store.cpp: runtime must not include <filesystem>"
  "runtime/store/Store.cpp: runtime must not include <fstream>"
  "runtime/store/Store.cpp: runtime must not include <sqlite3.h>"
  "runtime/testing/TestRuntime.cpp: runtime must not include <thread>"
  "runtime/ui/Picture.cpp: runtime must not include <condition_variable>"
  "runtime/ui/Picture.cpp: runtime must not include <fcntl.h>"
  "runtime/ui/Picture.cpp: runtime must not include <mutex>"
  "runtime/ui/Picture.cpp: runtime must not include <pthread.h>"
  "runtime/ui/Picture.cpp: runtime must not include <sys/stat.h>"
  "runtime/ui/Picture.cpp: runtime must not include <thread>"
  "runtime/ui/Picture.cpp: runtime must not include <unistd.h>"
  "runtime/ui/Window.h: runtime must not include <SDL.h>"
  "runtime/ui/Window.h: runtime must not include <fontconfig/fontconfig.h>"
  "settings/Settings.h: settings must not include backend")
if(NOT found STREQUAL expected)
  string(REPLACE ";" "\n  " found "${found}")
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "wrong_way: reported\n  ${found}\nexpected\n  ${expected}\nfull output:\n${output}")
endif()
message(STATUS "layer check: one_way passes, wrong_way fails on exactly its wrong-way includes")
