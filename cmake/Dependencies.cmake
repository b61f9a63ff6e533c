find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(Formatting REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer vorbisfile)
pkg_check_modules(Data REQUIRED IMPORTED_TARGET yaml-cpp pugixml sqlite3 libcurl)
pkg_check_modules(Testing REQUIRED IMPORTED_TARGET gtest gmock cpp-httplib)
pkg_check_modules(Benchmark REQUIRED IMPORTED_TARGET benchmark)

find_path(GLM_INCLUDE_DIR glm/glm.hpp REQUIRED)
find_path(JSON_INCLUDE_DIR nlohmann/json.hpp REQUIRED)
