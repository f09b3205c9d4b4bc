# 32-bit x86: long and clock_t have 32 bits. Its programs run here natively, with the libraries of Debian's i386 architecture (libc6:i386, libstdc++6:i386).
set(SCHEIBENHORT_PROCESSOR i686)
set(SCHEIBENHORT_TRIPLET i686-linux-gnu)
set(SCHEIBENHORT_QEMU )
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
