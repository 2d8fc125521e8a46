find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)

pkg_check_modules(engine REQUIRED IMPORTED_TARGET
  box2d bullet glesv2 libjpeg libpng ogg openal pangocairo sdl2 sndfile sqlite3 stb theoradec tinygltf yaml-cpp)
pkg_check_modules(desktop REQUIRED IMPORTED_TARGET libcurl sdl2)

# Recast comes with neither a CMake nor a pkg-config file.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::engine spdlog::spdlog Detour Recast)
