#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

// The app shell's calls into services that later subsystems own: the app sounds, the platform
// SDK and the match's developer keys. The owner of each service binds its link when the
// service comes up and clears it when the service goes; an unbound link does nothing and
// answers false, which is the shell's behaviour while that service is absent.
struct AppLinks {
    // A UI sound by its number, forced, with no fade and no delay.
    static inline std::function<void(int)> playUISound;
    static inline std::function<void()> stopBGMSound;
    // KsSDK.ShowBanner.
    static inline std::function<void(const std::string&)> showBanner;
    // GameInterface.OnIBBThrow and GameCamera.NextViewCamera, the in-match developer keys.
    static inline std::function<void()> ibbThrow;
    static inline std::function<void()> nextViewCamera;

    // Calls a link when bound; false when it is not.
    template <class R, class... Args, class... Given>
    static bool Call(const std::function<R(Args...)>& link, Given&&... args) {
        if (!link) return false;
        if constexpr (std::is_same_v<R, bool>) {
            return link(std::forward<Given>(args)...);
        } else {
            link(std::forward<Given>(args)...);
            return true;
        }
    }
};
