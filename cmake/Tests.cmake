enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

add_executable(quorin_tests)
quorin_add_sources(quorin_tests tests)
target_link_libraries(quorin_tests PRIVATE game packing driving GTest::gmock GTest::gtest_main)
add_dependencies(quorin_tests test_content)
gtest_discover_tests(quorin_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
