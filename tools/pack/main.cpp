// vesk-pack: packs data/bundles into bundles and the patch list the bundle server publishes.
#include "engine/asset/DataPacker.h"
#include "engine/log/Debug.h"

#include <iostream>
#include <string>
#include <string_view>

namespace {

// Returns 2 so that main can return the call directly, which keeps a wrong command line apart from
// a failed pack, which exits with 1.
int Usage() {
    std::cerr << "usage: vesk-pack --data DIR --out DIR [--dir NAME] [--ext EXT]\n"
                 "  packs every folder DIR/bundles/<key>/ into OUT/NAME/<key>EXT (NAME \"bundles\", EXT \".g\")\n"
                 "  and writes OUT/patch.json\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string data;
    std::string out;
    Engine::DataPacker::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Each option takes a value, so a last argument standing alone is a usage error, whatever
        // it is.
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg == "--data") {
            data = value;
        } else if (arg == "--out") {
            out = value;
        } else if (arg == "--dir") {
            options.dir = value;
        } else if (arg == "--ext") {
            options.extension = value;
        } else {
            return Usage();
        }
    }
    // Both folders are required, and an empty value counts as missing.
    if (data.empty() || out.empty()) return Usage();
    // The callback prints each line the packer reports, and an empty result means failure.
    const auto entries = Engine::DataPacker::PackAll(data, out, options, [](const std::string& line) {
        std::cout << "vesk-pack: " << line << '\n';
    });
    if (!entries) {
        std::cerr << "vesk-pack: failed\n";
        return 1;
    }
    return 0;
}
