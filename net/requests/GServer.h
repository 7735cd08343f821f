#pragma once

#include <cstdint>

namespace Net {

// The login's progress on the game server: how many of the expected bulk loads have arrived.
// The login scene sets the expected count when it starts and each bulk-load codec adds one;
// every change of the login state is reported to the club's team upgrades, whose roster
// effects wait for a confirmed login.
class GServer {
public:
    // A new login: not logged in, nothing loaded, `count` loads expected.
    static void OnDefault(int count);
    static void OnLoadDataCount(int count);
    // Answers the new count.
    static int OnAddLoadDataCount(int step);
    static void OnLogin(bool value);

    static bool isLogin() { return isLogin_; }
    static int loadDataCount() { return loadDataCount_; }
    static int dataCount() { return dataCount_; }

private:
    static void SetLogin(bool value);

    static inline bool isLogin_ = false;
    static inline std::uint8_t loadDataCount_ = 0;
    static inline std::uint8_t dataCount_ = 0;
};

}  // namespace Net
