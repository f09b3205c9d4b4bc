# 64-bit ARM: char is unsigned.
set(SCHEIBENHORT_PROCESSOR aarch64)
set(SCHEIBENHORT_TRIPLET aarch64-linux-gnu)
set(SCHEIBENHORT_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
