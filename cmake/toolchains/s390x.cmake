# IBM Z: 64 bits, big-endian.
set(SCHEIBENHORT_PROCESSOR s390x)
set(SCHEIBENHORT_TRIPLET s390x-linux-gnu)
set(SCHEIBENHORT_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
