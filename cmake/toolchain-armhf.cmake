# 32-bit ARM Linux, hard float (Debian armhf): cmake
# -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-armhf.cmake -DSANTA_CROSS_ROOT=ROOT; `./dev cross armhf`
# makes ROOT and builds.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(SANTA_CROSS_TRIPLE arm-linux-gnueabihf)
set(SANTA_CROSS_QEMU qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/cross-debian.cmake)
