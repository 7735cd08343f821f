// vesk-animgen: writes an animator controller document from its short description.
#include "engine/animation/ControllerScript.h"
#include "engine/platform/AtomicFile.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

namespace {

int Usage() {
    std::cerr << "usage: vesk-animgen INPUT [-o OUTPUT]\n"
                 "  reads the controller description INPUT and writes its controller document to OUTPUT\n"
                 "  (a .controller.json file) or to the standard output; nothing is written on an error\n";
    // Exit code 2 marks a bad command line, while a failed read, compile or write ends with 1.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string input;
    std::string output;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A trailing -o without a file name fails this test and, because of its dash, the next one
        // too, so it ends in the usage text. If -o is repeated, the last one wins.
        if (arg == "-o" && i + 1 < argc) {
            output = argv[++i];
        } else if (input.empty() && !arg.empty() && arg[0] != '-') {
            // Only one input is taken: a second one finds input filled and falls through to
            // Usage().
            input = std::string(arg);
        } else {
            return Usage();
        }
    }
    if (input.empty()) return Usage();
    const Engine::AtomicFile::ReadResult read = Engine::AtomicFile::Read(input);
    if (read.status == Engine::AtomicFile::ReadStatus::Missing) {
        std::cerr << "vesk-animgen: " << input << ": no such file\n";
        return 1;
    }
    if (read.status == Engine::AtomicFile::ReadStatus::Failed) {
        std::cerr << "vesk-animgen: cannot read " << input << ": " << read.error << "\n";
        return 1;
    }
    const auto document = Engine::ControllerScript::Compile(read.bytes, std::filesystem::path(input).filename().string());
    // Compiling comes before any output, so a bad description leaves an existing OUTPUT file as it
    // was.
    if (!document) return 1;
    if (output.empty()) {
        std::cout << *document;
        return 0;
    }
    return Engine::AtomicFile::Write(output, *document, 0644) ? 0 : 1;
}
