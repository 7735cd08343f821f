#pragma once

#include "ui/framework/RefreshType.h"
#include "ui/framework/UIRefresh.h"

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

// The static facade over the one refresh bus. Every call does nothing while there is no bus
// (before Initialize, after Destroy); registrations made then are lost without a word.
class RefreshUI {
public:
    RefreshUI() = delete;

    static UIRefresh* main() { return main_.get(); }

    static void Initialize();
    static void Destroy();

    // An empty callback is stored as an entry that never runs, which Remove() drops.
    static void Register(std::string_view key, RefreshType type, std::function<void()> action,
                         bool isOnlyOne = false);
    template <class T>
    static void Register(std::string_view key, RefreshType type, std::function<void(std::type_identity_t<T>)> action,
                         T arg, bool isOnlyOne = false) {
        if (!main_) return;
        main_->Register(UIRefresh::HashKey(key),
                        std::make_shared<UIRefresh::UIAction<T>>(static_cast<int>(type), std::move(action),
                                                                 std::move(arg), isOnlyOne));
    }
    template <class T1, class T2>
    static void Register(std::string_view key, RefreshType type,
                         std::function<void(std::type_identity_t<T1>, std::type_identity_t<T2>)> action, T1 arg1,
                         T2 arg2, bool isOnlyOne = false) {
        if (!main_) return;
        main_->Register(UIRefresh::HashKey(key),
                        std::make_shared<UIRefresh::UIAction<T1, T2>>(static_cast<int>(type), std::move(action),
                                                                      std::move(arg1), std::move(arg2), isOnlyOne));
    }

    static void Remove(std::string_view key);
    static void Remove();
    static void Clear();
    static void Action(RefreshType type);

private:
    static inline std::unique_ptr<UIRefresh> main_;
};
