# Cross builds with Debian's cross compilers (g++-<triplet>) and GoogleTest of the target's
# architecture (dpkg --add-architecture <arch>; libgtest-dev:<arch>). The toolchain file of each
# architecture names it and includes this one. Where the build machine cannot run the target's
# programs, CTest and the tests start them through qemu-user, with the cross libraries as root.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${SCHEIBENHORT_PROCESSOR})
set(CMAKE_CXX_COMPILER ${SCHEIBENHORT_TRIPLET}-g++)
if(SCHEIBENHORT_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${SCHEIBENHORT_QEMU} -L /usr/${SCHEIBENHORT_TRIPLET})
endif()
