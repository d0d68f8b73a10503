enable_testing()
find_package(GTest REQUIRED)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
include(GoogleTest)

add_executable(quorin_tests)
quorin_add_sources(quorin_tests tests)
target_link_libraries(quorin_tests PRIVATE game packing driving GTest::gmock GTest::gtest_main PkgConfig::HttpServer)
add_dependencies(quorin_tests test_content)
gtest_discover_tests(quorin_tests NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)

# The scripts under tools/check/ have tests of their own, in Python.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME tools/tiers COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/tools/check/tiers_test.py)
