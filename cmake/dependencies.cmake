find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(box2d REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# velor_package(<name> <modules>...): PkgConfig::<name>, less its compiler options. Those only restate defaults
# (-pthread, -D_REENTRANT), and would make the shared precompiled headers unusable.
function(velor_package name)
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${ARGN})
    set_property(TARGET PkgConfig::${name} PROPERTY INTERFACE_COMPILE_OPTIONS "")
endfunction()

velor_package(sdl sdl2 SDL2_image SDL2_mixer)
velor_package(gles glesv2)
velor_package(curl libcurl)
velor_package(crypto libcrypto)
velor_package(zlib zlib)

# Header-only, and on the compiler's own search path.
find_path(GLM_HEADERS glm/vec2.hpp REQUIRED)
find_path(RAPIDJSON_HEADERS rapidjson/document.h REQUIRED)

# A JDK is optional: only the Java side of the bridge and its test need one. The desktop game runs without a Java VM.
find_path(JNI_HEADERS jni.h HINTS /usr/lib/jvm/default-java/include $ENV{JAVA_HOME}/include)
