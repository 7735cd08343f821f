#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// The refresh bus: actions registered under an int key (the hash of a text key) and raised by
// type. Entries keep registration order. Owned by the RefreshUI facade. Main thread only.
//
// Callbacks outlive nothing by themselves: a screen that registers captures Refs, never raw
// pointers, and removes its key when it goes.
class UIRefresh {
public:
    // One registered action.
    class ACT {
    public:
        virtual ~ACT() = default;
        virtual int type() const = 0;
        virtual bool isValid() const = 0;
        virtual void Action() = 0;
    };

    // The action kinds: UIAction<> has a callback without arguments, UIAction<T> one with a
    // stored argument, UIAction<T1, T2> one with two. A run-once action drops its callback
    // after its first run and stays invalid from then on.
    template <class... Args>
    class UIAction : public ACT {
    public:
        using Callback = std::function<void(Args...)>;

        UIAction(int type, Callback action, Args... args, bool isOnlyOne = false)
            : type_(type), action_(std::move(action)), args_(std::move(args)...), isOnlyOne_(isOnlyOne) {}

        int type() const override { return type_; }
        bool isValid() const override { return static_cast<bool>(action_); }
        bool isOnlyOne() const { return isOnlyOne_; }

        void Action() override {
            if (!action_) return;
            // Moved out first: a run-once callback is gone even if it throws, and a callback
            // that drops its own entry does not free itself while running.
            Callback run = isOnlyOne_ ? std::move(action_) : action_;
            if (isOnlyOne_) action_ = nullptr;
            std::apply(run, args_);
        }

        template <class T>
            requires(sizeof...(Args) == 1 && std::is_same_v<T, std::tuple_element_t<0, std::tuple<Args...>>>)
        void SetArg(T data) {
            std::get<0>(args_) = std::move(data);
        }
        const std::tuple<Args...>& args() const { return args_; }

    private:
        int type_ = 0;
        Callback action_;
        std::tuple<Args...> args_;
        bool isOnlyOne_ = false;
    };

    struct VAL {
        int key = 0;
        std::shared_ptr<ACT> act;
    };

    static constexpr std::size_t ReservedEntries = 64;

    UIRefresh();

    // False, and nothing stored, without an action. The same key and action may be added twice.
    bool Register(int key, std::shared_ptr<ACT> action);
    void Remove(int key);
    // Drops every entry whose action is no longer valid.
    void Remove();
    void Clear();

    // Runs, in registration order, every valid action of the type, whatever its kind.
    void Action(int type);

    // Runs the valid one-argument actions for T of the type, each after its stored argument
    // became data; every other kind is passed over.
    template <class T>
    void Action(int type, T data) {
        for (const std::shared_ptr<ACT>& act : Snapshot()) {
            if (act->type() != type || !act->isValid()) continue;
            if (auto* typed = dynamic_cast<UIAction<T>*>(act.get())) {
                typed->SetArg(data);
                typed->Action();
            }
        }
    }

    const std::vector<VAL>& entries() const { return entries_; }

    // The key of a text key: FNV-1a over its bytes, stable across runs.
    static int HashKey(std::string_view key);

private:
    // Raises walk a copy, so an action that registers or removes entries cannot upset the walk.
    std::vector<std::shared_ptr<ACT>> Snapshot() const;

    std::vector<VAL> entries_;
};
