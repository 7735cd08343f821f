// The remote configuration the client downloads at boot: the common configuration, the white
// list, the market list and the maintenance notice, each read as the boot steps read it. The
// first line names the file ("config.json", "whitelist.json", "market.json", "maintance.json").
#include "boot/login/ConfigFiles.h"
#include "boot/login/MarketData.h"
#include "boot/login/WhiteListData.h"
#include "fuzz/FuzzSupport.h"
#include "ui/message/MaintanceData.h"

#include <array>
#include <string>
#include <string_view>

namespace {

const std::array<std::string, 4> Kinds = {"config.json", "whitelist.json", "market.json", "maintance.json"};

int TestOneInput(const uint8_t* data, size_t size) {
    const Fuzz::Split split = Fuzz::SplitKind({data, size}, Kinds);
    const std::string text = Fuzz::Text(split.bytes);
    switch (split.kind) {
        case 0: (void)ConfigFiles::ParseCommon(text); break;
        case 1: (void)CFG::WhiteListData::Parse(text); break;
        case 2: (void)CFG::MarketData::Parse(text); break;
        default: (void)CFG::MaintanceData::Parse(text); break;
    }
    return 0;
}

const Fuzz::Registration registration{"remote_config", nullptr, TestOneInput};

}  // namespace
