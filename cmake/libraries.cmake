# Everything here comes from Debian 12; scripts/setup installs it.
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(PkgConfig REQUIRED)
if(BUILD_TESTING)
    find_package(GTest REQUIRED)
endif()

# What talks to the device. Only the engine's source files may include these.
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 SDL2_image egl glesv2 freetype2 libcurl libcrypto)
