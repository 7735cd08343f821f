// The local server's store file, opened as the server opens it at start: the files made
// owner-only, the sessions file attached, the check, and the migrations the file has not had.
// A damaged file, one of an unknown version or one whose migration fails is refused with an
// Engine::Exception, which the server's start reports and exits on.
#include "devserver/Store.h"
#include "engine/log/Exception.h"
#include "fuzz/FuzzSupport.h"

#include <filesystem>

namespace {

int TestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path folder = Fuzz::Scratch() / "store";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "vesk-dev.sqlite";
    Fuzz::WriteFile(file, {data, size});
    try {
        DevServer::Store store(file);
        (void)store.version();
    } catch (const Engine::Exception&) {
    }
    return 0;
}

const Fuzz::Registration registration{"store", nullptr, TestOneInput};

}  // namespace
