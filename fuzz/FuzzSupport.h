#pragma once

#include "engine/asset/Asset.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What every fuzz target shares: a quiet engine, inputs that name what they are for on their
// first line, and the asset importer the client loads files through.
namespace Fuzz {

// Every target is in one program (fuzz/FuzzMain.cpp), which runs the one named by the name it is
// started under (fuzz_<kind>, a link to it). A target registers its entry, and the setup it needs
// once per process beyond `Start()` (which runs before it), from a namespace-scope
// `Registration` in its own source.
using Entry = int (*)(const std::uint8_t* data, size_t size);
using Setup = void (*)();
struct Target {
    std::string_view kind;
    Setup setup = nullptr;
    Entry entry = nullptr;
};
// Made on first use, so a registration made during static initialisation always finds it.
std::vector<Target>& Targets();
struct Registration {
    Registration(std::string_view kind, Setup setup, Entry entry);
};

// Once per process: the console off (VESK_FUZZ_LOG=1 keeps it on, for reading what an input
// does) and a scratch folder of this process's own.
void Start();
const std::filesystem::path& Scratch();

// An input whose first line names one of `kinds` is that kind with the rest as its bytes; any
// other first line picks a kind by its hash, so mutated names still reach every kind.
struct Split {
    size_t kind = 0;
    std::span<const std::uint8_t> bytes;
};
Split SplitKind(std::span<const std::uint8_t> data, std::span<const std::string> kinds);

std::string Text(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> Bytes(std::span<const std::uint8_t> bytes);
// Bytes of a file under the checkout's data/ folder; empty when missing.
std::vector<std::uint8_t> SampleBytes(std::string_view relativePath);
void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// A file set (relative name to bytes) imported as the built-in folder imports it: the catalog
// built from the names, then every record loaded. The assets that loaded, in catalog order.
struct File {
    std::string name;
    std::vector<std::uint8_t> bytes;
};
std::vector<std::shared_ptr<Engine::Asset>> ImportAll(const std::vector<File>& files);

}  // namespace Fuzz
