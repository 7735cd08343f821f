#pragma once

#include "engine/object/Event.h"
#include "engine/object/MonoBehaviour.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vesk::Platform {

// The component on the scene object "KsListener", whose methods the platform SDK calls by name
// with at most one text. Each callback logs and hands the event to its slot. The slots are
// shared by the whole app and outlive the object, which each scene may make anew.
class KsListener : public Engine::MonoBehaviour {
public:
    using FinishedShowLogo = Engine::Event<>;
    using FinishedLogin = Engine::Event<>;
    using FinishedLoginForLink = Engine::Event<>;
    using FailedLogin = Engine::Event<const std::string&>;
    using FinishedLogout = Engine::Event<>;
    using FailedLogout = Engine::Event<>;
    using NotConnectedNetwork = Engine::Event<>;
    using AgreedTerms = Engine::Event<>;
    using AgreedTermsAndNightPush = Engine::Event<>;
    using ReceivedResponseCode = Engine::Event<const std::string&>;
    using AllowedPermissions = Engine::Event<const std::string&>;
    using ReceivePushUrl = Engine::Event<const std::string&>;
    using FinishedGetAccountLinkStatus = Engine::Event<>;
    using TerminateApp = Engine::Event<>;
    using ReceivedBannerLink = Engine::Event<const std::string&>;
    using FinishedBanner = Engine::Event<const std::string&>;
    using FinishedAgreedPush = Engine::Event<>;

    static inline FinishedShowLogo onFinishedShowLogo;
    static inline FinishedLogin onFinishedLogin;
    static inline FinishedLoginForLink onFinishedLoginForLink;
    static inline FailedLogin onFailedLogin;
    static inline FinishedLogout onFinishedLogout;
    static inline FailedLogout onFailedLogout;
    static inline NotConnectedNetwork onNotConnectedNetwork;
    static inline AgreedTerms onAgreedTerms;
    static inline AgreedTermsAndNightPush onAgreedTermsAndNightPush;
    static inline ReceivedResponseCode onReceivedResponseCode;
    static inline AllowedPermissions onAllowedPermissions;
    static inline ReceivePushUrl onReceivePushUrl;
    static inline FinishedGetAccountLinkStatus onFinishedGetAccountLinkStatus;
    static inline TerminateApp onTerminateApp;
    static inline ReceivedBannerLink onReceivedBannerLink;
    static inline FinishedBanner onFinishedBanner;
    static inline FinishedAgreedPush onFinishedAgreedPush;

    // A subscriber's routine in place of whatever the slot held.
    template <class Slot, class F>
    static void Set(Slot& slot, F&& routine) {
        slot.Clear();
        slot.Add(std::forward<F>(routine));
    }

    // Empties every slot.
    static void initListener();

    // The plugin's callbacks, by the names it calls. Those without an argument ignore any text.
    void didFinishedShowLogo(const std::string& ignored);
    void didFinishedLogin(const std::string& ignored);
    void didFinishedLoginForLink(const std::string& ignored);
    void didFailedLogin(const std::string& code);
    void didFinishedLogout(const std::string& ignored);
    void didFailedLogout(const std::string& ignored);
    void didNotConnectedNetwork(const std::string& ignored);
    void didAgreedTerms(const std::string& ignored);
    void didAgreedTermsAndNightPush(const std::string& ignored);
    void didReceivedResponseCode(const std::string& code);
    void didAllowedPermissions(const std::string& isAllowedAll);
    void didReceivePushUrl(const std::string& url);
    void didFinishedGetAccountLinkStatus(const std::string& ignored);
    void didTerminateApp(const std::string& ignored);
    void didReceivedBannerLink(const std::string& url);
    void didFinishedBanner(const std::string& name);
    void didFinishedAgreedPush(const std::string& ignored);

    // The code text as a decimal integer; none for anything else.
    static std::optional<int> ParseCode(std::string_view text);

private:
    static void CodeCallback(std::string_view line, const std::string& code, Engine::Event<const std::string&>& slot);
};

}  // namespace Vesk::Platform
