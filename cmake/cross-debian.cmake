# Debian's cross compiler for SANTA_CROSS_TRIPLE over a target root (SANTA_CROSS_ROOT) made
# with `mmdebstrap --variant=extract`, as `./dev cross` does; the target's programs run under
# qemu-user. Included by the toolchain-*.cmake files, which name the target.
if(NOT SANTA_CROSS_ROOT)
  message(FATAL_ERROR "SANTA_CROSS_ROOT: the target's root folder (./dev cross makes one)")
endif()
# try_compile's projects read this file again and need the root too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SANTA_CROSS_ROOT)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${SANTA_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${SANTA_CROSS_TRIPLE}-g++)
set(CMAKE_SYSROOT ${SANTA_CROSS_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config reads the root's .pc files, and their paths are inside the root.
set(ENV{PKG_CONFIG_LIBDIR}
    "${SANTA_CROSS_ROOT}/usr/lib/${SANTA_CROSS_TRIPLE}/pkgconfig:${SANTA_CROSS_ROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${SANTA_CROSS_ROOT})
set(CMAKE_CROSSCOMPILING_EMULATOR ${SANTA_CROSS_QEMU} -L ${SANTA_CROSS_ROOT})
