# The bridge's tests start a Java VM inside their own program, on a jar with a stand-in for the app's main class.
find_program(JAVAC javac HINTS ${JNI_HEADERS}/../bin NO_DEFAULT_PATH)
find_program(JAR jar HINTS ${JNI_HEADERS}/../bin NO_DEFAULT_PATH)
find_library(JVM_LIBRARY jvm HINTS ${JNI_HEADERS}/../lib/server)
if(NOT JAVAC OR NOT JAR OR NOT JVM_LIBRARY)
    message(STATUS "No JDK: the bridge's tests are left out")
    return()
endif()

set(app_source ${CMAKE_CURRENT_LIST_DIR}/java/com/velorian/quel/strovan/velorian.java)
set(app_jar ${CMAKE_CURRENT_BINARY_DIR}/host_app.jar)
add_custom_command(OUTPUT ${app_jar} DEPENDS ${app_source}
                   COMMAND ${JAVAC} -d host_app ${app_source}
                   COMMAND ${JAR} cf ${app_jar} -C host_app .)

velor_tests(platform velor_save ${JVM_LIBRARY})
target_sources(platform_tests PRIVATE ${app_jar})
target_include_directories(platform_tests SYSTEM PRIVATE ${JNI_HEADERS} ${JNI_HEADERS}/linux)
target_compile_definitions(platform_tests PRIVATE VELOR_TEST_JAR="${app_jar}")
target_link_options(platform_tests PRIVATE "LINKER:--export-dynamic-symbol=Java_*,--export-dynamic-symbol=JNI_OnLoad_*")
