# The libraries that scripts/setup installs.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(LIBRARIES REQUIRED IMPORTED_TARGET
    fontconfig freetype2 libjpeg libpng openal sndfile sqlite3 tinyxml2 zlib)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)

# Only the headers: the Java VM loads us, not we it.
find_path(JNI_INCLUDE_DIR jni.h HINTS $ENV{JAVA_HOME}/include /usr/lib/jvm/default-java/include REQUIRED)
set(JNI_INCLUDE_DIRS ${JNI_INCLUDE_DIR} ${JNI_INCLUDE_DIR}/linux)
