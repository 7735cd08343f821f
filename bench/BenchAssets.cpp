// The benchmarks run as the playing client does: tables and screens read through the shell's
// asset loader, bound for the whole run.
#include "base/assets/AssetSource.h"
#include "core/assets/AssetLoader.h"

namespace {

struct BoundForTheRun {
    BoundForTheRun() { Assets::Bind(&AssetLoader::Source()); }
    ~BoundForTheRun() { Assets::Bind(nullptr); }
};

const BoundForTheRun bound;

}  // namespace
