/*
 * Keeps the login flag and the count of finished loads, and turns the flag on when the count
 * reaches the expected number. The login state is changed through SetLogin, which also tells
 * TeamUpgradeApply.
 */
#include "net/requests/GServer.h"

#include "base/Format.h"
#include "club/teambuff/TeamUpgradeApply.h"
#include "engine/log/Debug.h"

namespace Net {

namespace {

template <class... Args>
void LOG(std::string_view format, const Args&... args) {
    // Formats twice: the inner call puts the prefix before the pattern, giving "[NET] Login : {0}
    // > {1}", and the outer call fills in the arguments.
    Engine::Debug::Log(Text::Format(Text::Format("[NET] {0}", format), args...));
}

}  // namespace

void GServer::OnDefault(int count) {
    SetLogin(false);
    loadDataCount_ = 0;
    // The counts are stored in eight bits, so they must stay within 0 to 255; 256 would be stored
    // as 0.
    dataCount_ = static_cast<std::uint8_t>(count);
}

void GServer::OnLoadDataCount(int count) {
    LOG("LoadDataCount : {0} > {1}", static_cast<int>(loadDataCount_), count);
    loadDataCount_ = static_cast<std::uint8_t>(count);
    // With 3 expected, the step from 2 to 3 logs in. Further loads pass this test too and report
    // the login again.
    if (loadDataCount_ >= dataCount_) SetLogin(true);
}

int GServer::OnAddLoadDataCount(int step) {
    OnLoadDataCount(loadDataCount_ + step);
    return loadDataCount_;
}

void GServer::OnLogin(bool value) {
    LOG("Login : {0} > {1}", isLogin_, value);
    SetLogin(value);
}

void GServer::SetLogin(bool value) {
    isLogin_ = value;
    Manage::TeamUpgradeApply::OnLogin(value);
}

}  // namespace Net
