#pragma once

#include "boot/service/Services.h"

namespace service {

// The SDK's login, logout, link and terms outcomes turned into calls of the routines each
// request hands over. The routine slots are shared: a later request, or a kit made by a later
// ServiceKit::Init, finds them as the last request left them.
class LoginKit : public ILogin {
public:
    static inline Routine onAgreeTerms;
    static inline Routine onFinishedLogin;
    static inline FailedRoutine onFailedLogin;
    static inline Routine onFinishedLoginForLink;
    static inline Routine onFinishedLogout;
    static inline Routine onFailedLogout;
    static inline Routine onFinishedGetAccount;
    static inline Routine onLinkedUser;

    LoginKit() = default;
    LoginKit(const LoginKit&) = delete;
    LoginKit& operator=(const LoginKit&) = delete;
    ~LoginKit() override;

    // Initialises the SDK (which empties the listener's slots), then puts the kit's handlers in.
    void Init() override;
    void InitAgreement(Routine agreedTerms) override;
    // The SDK's immediate answer, unchanged.
    int Login(LoginType type, Routine finished, FailedRoutine failed) override;
    void Logout(Routine finished, Routine failed) override;
    void LoginForLink(LoginType type, Routine linkedUser, Routine finished, FailedRoutine failed) override;
    void GetAccountLinkStatus(Routine finished) override;
    void RestoreLogin();

    // The listener's handlers.
    static void OnAgreeTerms();
    static void OnFinishedLogin();
    static void OnFailedLogin(const std::string& code);
    static void OnFinishedLoginForLink();
    static void OnFinishedLogout();
    static void OnFailedLogout();
    static void OnFinishedGetAccount();

    // The link check after the SDK's login for a link: a missing or unlinked user record goes
    // on with the link, a linked one goes to the already-linked routine.
    void OnCheckKsUser();

    LoginType selectChannel = LoginType::None;

private:
    // The kit whose link is under way, for the shared handler; empty between links.
    static inline LoginKit* linking_ = nullptr;
};

}  // namespace service
