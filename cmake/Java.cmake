# The JDK: JNI for the Android program, and jars.

find_package(Java 17 REQUIRED QUIET COMPONENTS Development)

# FindJNI does not follow Debian's links to the JDK by itself.
if(NOT JAVA_HOME)
    file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
    cmake_path(GET javac PARENT_PATH jdkPrograms)
    cmake_path(GET jdkPrograms PARENT_PATH JAVA_HOME)
endif()
find_package(JNI REQUIRED QUIET COMPONENTS JVM)

# emberline_jar(<name> <folder> [USES <name>])
#
# The target <name>_jar, which compiles the Java sources below the folder into <name>.jar beside
# the programs.
function(emberline_jar name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.java)
    set(classes ${CMAKE_CURRENT_BINARY_DIR}/${name}.classes)
    set(jar ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}.jar)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" USES "")
    if(arg_USES)
        set(used ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${arg_USES}.jar)
        set(flags -classpath ${used})
        set(dependencies ${used} ${arg_USES}_jar)
    endif()
    add_custom_command(OUTPUT ${jar}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${classes}
        COMMAND ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 -Xlint:all -Werror ${flags}
            -d ${classes} ${sources}
        COMMAND ${Java_JAR_EXECUTABLE} --create --file ${jar} -C ${classes} .
        DEPENDS ${sources} ${dependencies}
        COMMENT "Building ${name}.jar"
        VERBATIM)
    add_custom_target(${name}_jar DEPENDS ${jar})
endfunction()
