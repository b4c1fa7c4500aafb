// The interop suite's runner of the mono side, built into this suite too.
#include "../interop/MonoSide.cpp"
