// The one fuzz program: every target is linked in, and the name the program is started under
// (fuzz_<kind>, a link the build makes to it) picks the one libFuzzer drives. One link of the
// game instead of one per target.
#include "fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const Fuzz::Target* chosen = nullptr;

std::string_view KindOf(std::string_view program) {
    const size_t slash = program.find_last_of('/');
    if (slash != std::string_view::npos) program.remove_prefix(slash + 1);
    constexpr std::string_view prefix = "fuzz_";
    if (!program.starts_with(prefix)) return {};
    return program.substr(prefix.size());
}

}  // namespace

namespace Fuzz {

std::vector<Target>& Targets() {
    static std::vector<Target> targets;
    return targets;
}

Registration::Registration(std::string_view kind, Setup setup, Entry entry) {
    Targets().push_back(Target{kind, setup, entry});
}

}  // namespace Fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string_view program = (argc && *argc > 0 && argv && *argv && (*argv)[0]) ? (*argv)[0] : "";
    const std::string_view kind = KindOf(program);
    std::vector<Fuzz::Target>& targets = Fuzz::Targets();
    const auto found = std::find_if(targets.begin(), targets.end(), [&](const Fuzz::Target& t) { return !kind.empty() && t.kind == kind; });
    if (found == targets.end()) {
        // Never a silent run of nothing: a name that picks no target is a mistake of the caller.
        std::sort(targets.begin(), targets.end(), [](const Fuzz::Target& a, const Fuzz::Target& b) { return a.kind < b.kind; });
        std::fprintf(stderr, "fuzz: the program is started as fuzz_<kind> (a link to it), not as \"%.*s\"; the kinds:\n",
                     static_cast<int>(program.size()), program.data());
        for (const Fuzz::Target& t : targets) std::fprintf(stderr, "  fuzz_%.*s\n", static_cast<int>(t.kind.size()), t.kind.data());
        std::exit(2);
    }
    chosen = &*found;
    Fuzz::Start();
    if (chosen->setup) chosen->setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return chosen->entry(data, size);
}
