# Every script under tests/scenarios is a test. A line "# options: ..." in it is given to playtest.
set(scenario_folder ${PROJECT_SOURCE_DIR}/tests/scenarios)
file(GLOB_RECURSE scenarios CONFIGURE_DEPENDS RELATIVE ${scenario_folder} ${scenario_folder}/*.play)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/shots)
foreach(scenario IN LISTS scenarios)
    add_test(NAME scenario/${scenario}
        COMMAND ${PROJECT_SOURCE_DIR}/tools/check/scenario.sh $<TARGET_FILE:playtest> ${scenario_folder}/${scenario}
        WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/shots)
endforeach()

# The tests that open a real window, each on a display of its own.
set(on_spare_display xvfb-run --auto-servernum "--server-args=-screen 0 1280x1024x24 -noreset")
add_test(NAME window/launch
    COMMAND ${on_spare_display} ${PROJECT_SOURCE_DIR}/tests/app/launch.sh $<TARGET_FILE:quorin>)
add_test(NAME window/input COMMAND ${on_spare_display} $<TARGET_FILE:quorin_tests> --gtest_filter=RealWindow.*)
add_test(NAME window/play COMMAND ${on_spare_display} $<TARGET_FILE:quorin_tests> --gtest_filter=RealGame.*)
set_tests_properties(window/launch window/input window/play PROPERTIES
    ENVIRONMENT "QUORIN_SPARE_DISPLAY=1;SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=x11;QUORIN_CLOSE_WINDOW=${PROJECT_SOURCE_DIR}/tests/app/close_window.py"
    RESOURCE_LOCK display_number
    TIMEOUT 300
    COST 100)

# A random player on twenty seeds; the short run plays the first two only.
foreach(seed RANGE 1 20)
    add_test(NAME monkey/seed_${seed}
        COMMAND ${PROJECT_SOURCE_DIR}/tools/check/monkey.sh $<TARGET_FILE:playtest> ${seed} ${CMAKE_BUILD_TYPE})
    set_tests_properties(monkey/seed_${seed} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 7200 COST 200)
endforeach()

# Where ctest has not run before, it has no record of how long each test takes and starts the tests in the
# order they are declared. The costs above start the window tests and the monkey, the longest and declared
# last, first, so that they do not end the run alone.

# What the tests run: `./check` builds only these in the sanitize preset, where no test runs the other tools.
add_custom_target(tested)
add_dependencies(tested quorin_tests quorin playtest)
