// The row tests of the native build, built by the cross compiler: its
// code generation differs (in the 32-bit build: eight vector registers, bit
// words in 32-bit registers, a stack aligned only to 4 bytes on entry).
// Links the module's objects, so it can force levels.
#include "native/rows_test.cpp"
