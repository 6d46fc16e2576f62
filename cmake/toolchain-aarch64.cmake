# 64-bit ARM Linux (Debian arm64): cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-aarch64.cmake
# -DSANTA_CROSS_ROOT=ROOT; `./dev cross arm64` makes ROOT and builds.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(SANTA_CROSS_TRIPLE aarch64-linux-gnu)
set(SANTA_CROSS_QEMU qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/cross-debian.cmake)
