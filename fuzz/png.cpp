// A texture file imported as "*.png": decoded through libpng into a texture's pixels.
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::ImportAll({{"fuzz.png", Fuzz::Bytes({data, size})}});
    return 0;
}
