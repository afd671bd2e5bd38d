// The row table tests of the native build, built by the cross compiler: the
// CPU detection and the levels it allows, as the module sees them in 32-bit
// and 64-bit Windows code.
#include "native/row_table_test.cpp"
