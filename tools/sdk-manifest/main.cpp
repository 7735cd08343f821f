// vesk-sdk-manifest: writes the SDK's ids from the "KsSDK_Settings" asset into an Android
// project's manifest and push-service resources.
#include "boot/sdk/KsSDKAndroidSettings.h"
#include "engine/log/Debug.h"
#include "engine/platform/Paths.h"

#include <iostream>
#include <string>
#include <string_view>

namespace {

// The caller picks stream and exit code: requested help goes to standard output with 0, a wrong
// command line to standard error with 2.
int Usage(std::ostream& out, int code) {
    out << "usage: vesk-sdk-manifest --assets DIR [--data DIR]\n"
           "  updates DIR/Plugins/Android/AndroidManifest.xml and, from DIR/Plugins/Android/google-services.json,\n"
           "  DIR/Plugins/Android/Firebase/res/values/google-services.xml with the SDK's ids\n"
           "  --data DIR  the data folder whose resources/ hold the KsSDK_Settings asset (default: the engine's)\n";
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets;
    std::string data;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Checked before the value test below, because help takes no value and a lone --help would
        // otherwise count as misuse.
        if (arg == "--help" || arg == "-h") return Usage(std::cout, 0);
        if (i + 1 >= argc) return Usage(std::cerr, 2);
        const std::string value = argv[++i];
        if (arg == "--assets") {
            assets = value;
        } else if (arg == "--data") {
            data = value;
        } else {
            return Usage(std::cerr, 2);
        }
    }
    if (assets.empty()) return Usage(std::cerr, 2);
    // The data path has to be set before the update runs; without --data the engine's default
    // stays in force.
    if (!data.empty()) Engine::Paths::SetDataPath(data);
    // The writer reports its failures as logged errors; any of them fails the run.
    int errors = 0;
    // Registered before the update so that no error is missed, and removed right after it, since
    // the callback holds a reference to the local counter.
    const auto token = Engine::Debug::AddListener([&errors](Engine::LogType type, std::string_view) {
        if (type == Engine::LogType::Error) ++errors;
    });
    Vesk::Platform::KsSDKAndroidSettings::UpdateAndroidSettings(assets);
    Engine::Debug::RemoveListener(token);
    if (errors > 0) {
        std::cerr << "vesk-sdk-manifest: failed\n";
        return 1;
    }
    return 0;
}
