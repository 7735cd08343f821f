/*
 * Connects requests to the SDK with the routines waiting for their outcome. Init must run before a
 * request, since it registers the static handlers through which the answers come back. Each
 * request first stores its routines in the shared slots and then calls the SDK, so an answer that
 * arrives during the call already finds them. There is one slot per outcome, so a second request
 * of the same kind replaces the routines of the first.
 */
#include "boot/service/LoginKit.h"

#include "boot/sdk/KsListener.h"
#include "boot/sdk/KsSDK.h"
#include "engine/log/Debug.h"

namespace service {

using Vesk::Platform::KsListener;
using Vesk::Platform::KsSDK;

namespace {

// Calling an empty std::function throws, so a request may leave out a routine it does not need.
void Call(const ILogin::Routine& routine) {
    if (routine) routine();
}

}  // namespace

LoginKit::~LoginKit() {
    // Compared first, because a newer kit may have a link under way when this one is destroyed, as
    // when ServiceKit::Init replaces it.
    if (linking_ == this) linking_ = nullptr;
}

void LoginKit::Init() {
    KsSDK::InitSDK();
    KsListener::Set(KsListener::onAgreedTerms, &LoginKit::OnAgreeTerms);
    KsListener::Set(KsListener::onFinishedLogin, &LoginKit::OnFinishedLogin);
    KsListener::Set(KsListener::onFinishedLoginForLink, &LoginKit::OnFinishedLoginForLink);
    KsListener::Set(KsListener::onFailedLogin, &LoginKit::OnFailedLogin);
    KsListener::Set(KsListener::onFinishedLogout, &LoginKit::OnFinishedLogout);
    KsListener::Set(KsListener::onFailedLogout, &LoginKit::OnFailedLogout);
    KsListener::Set(KsListener::onFinishedGetAccountLinkStatus, &LoginKit::OnFinishedGetAccount);
}

void LoginKit::InitAgreement(Routine agreedTerms) { onAgreeTerms = std::move(agreedTerms); }

// Shares its two slots with LoginForLink, so a login begun during a link takes over that link's
// outcome routines.
int LoginKit::Login(LoginType type, Routine finished, FailedRoutine failed) {
    onFinishedLogin = std::move(finished);
    onFailedLogin = std::move(failed);
    return KsSDK::Login(static_cast<int>(type));
}

void LoginKit::Logout(Routine finished, Routine failed) {
    onFinishedLogout = std::move(finished);
    onFailedLogout = std::move(failed);
    KsSDK::Logout();
}

// Linking takes up to two SDK calls. The first, with true, ends in OnFinishedLoginForLink, which
// runs the routine set here and so OnCheckKsUser. If the user is already linked, linkedUser runs
// and the matter ends there; if not, the second call, with false, goes out and its outcome reaches
// finished or failed.
void LoginKit::LoginForLink(LoginType type, Routine linkedUser, Routine finished, FailedRoutine failed) {
    onFinishedLogin = std::move(finished);
    onFailedLogin = std::move(failed);
    linking_ = this;
    // Captures nothing and looks up linking_ when it runs: the slot outlives the kit, and a
    // captured pointer could dangle, whereas the destructor clears linking_.
    onFinishedLoginForLink = [] {
        if (linking_) {
            linking_->OnCheckKsUser();
        } else {
            Engine::Debug::LogError("LoginKit: the login for a link finished, but the kit that asked is gone");
        }
    };
    onLinkedUser = std::move(linkedUser);
    // Kept for the second call, which OnCheckKsUser makes later without the type at hand.
    selectChannel = type;
    KsSDK::LoginForLink(static_cast<int>(type), true);
}

void LoginKit::GetAccountLinkStatus(Routine finished) {
    onFinishedGetAccount = std::move(finished);
    KsSDK::GetAccountLinkStatus();
}

void LoginKit::RestoreLogin() { KsSDK::RestoreLogin(); }

void LoginKit::OnCheckKsUser() {
    const auto user = KsSDK::getUser();
    // No user record is no link: the login goes on, and its outcome arrives as a login callback.
    if (!user || !user->isLinked) {
        KsSDK::LoginForLink(static_cast<int>(selectChannel), false);
        return;
    }
    Call(onLinkedUser);
}

void LoginKit::OnAgreeTerms() {
    Engine::Debug::LogError("Agree Terms");
    Call(onAgreeTerms);
}

void LoginKit::OnFinishedLogin() {
    Engine::Debug::LogError("[Finished] Login");
    Call(onFinishedLogin);
}

void LoginKit::OnFailedLogin(const std::string& code) {
    // Text that is no number gives an empty optional, which equals none of the codes and ends in
    // the general message. The number merely picks the log line: for -5 that is the Google one,
    // and the routine still gets the code as text.
    const std::optional<int> number = KsListener::ParseCode(code);
    if (number == -6) {
        Engine::Debug::LogError("[Failed] Facebook Login");
    } else if (number == -5) {
        Engine::Debug::LogError("[Failed] Google Login");
    } else if (number == -4) {
        Engine::Debug::LogError("[Failed] Apple Login");
    } else {
        Engine::Debug::LogError("[Failed] Login (" + code + ")");
    }
    if (onFailedLogin) onFailedLogin(code);
}

void LoginKit::OnFinishedLoginForLink() {
    Engine::Debug::LogError("[Finished] LoginForLinks");
    Call(onFinishedLoginForLink);
}

void LoginKit::OnFinishedLogout() {
    Engine::Debug::LogError("[Finished] Logout");
    Call(onFinishedLogout);
}

void LoginKit::OnFailedLogout() {
    Engine::Debug::LogError("[Failed] Logout");
    Call(onFailedLogout);
}

void LoginKit::OnFinishedGetAccount() {
    Engine::Debug::LogError("[Finished] GetAccount");
    Call(onFinishedGetAccount);
}

}  // namespace service
