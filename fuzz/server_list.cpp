// The server list ("svr_*.json") the CONNECT step reads for the game server's address and port.
#include "boot/login/LoginConnect.h"
#include "fuzz/FuzzSupport.h"

#include <string>

namespace {

int TestOneInput(const uint8_t* data, size_t size) {
    const auto svr = Login_Connect::ParseSvr(Fuzz::Text({data, size}));
    if (svr && (svr->address.empty() || svr->port == 0)) __builtin_trap();
    return 0;
}

const Fuzz::Registration registration{"server_list", nullptr, TestOneInput};

}  // namespace
