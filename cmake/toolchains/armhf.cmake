# 32-bit ARM with hardware floating point: char is unsigned, long and clock_t have 32 bits.
set(SCHEIBENHORT_PROCESSOR arm)
set(SCHEIBENHORT_TRIPLET arm-linux-gnueabihf)
set(SCHEIBENHORT_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
