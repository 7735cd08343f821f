#pragma once

#include "base/OrderedMap.h"
#include "engine/log/Debug.h"
#include "base/net/PROTOCOL_TYPE.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

namespace Net {

// The page table behind PacketHandler: per answer number the pages of the screens that refresh
// when it arrives, one per UI name, in the order their names were first registered. A page's
// action holds the screen's callback. Main thread only.
class PacketAction {
public:
    // A page's action: run without a value, or with a value of any type. A typed value travels
    // as a std::shared_ptr<T> inside the std::any.
    class IAction {
    public:
        explicit IAction(std::string uiName) : uiName_(std::move(uiName)) {}
        virtual ~IAction() = default;

        const std::string& uiName() const { return uiName_; }
        virtual void Action() = 0;
        virtual void Action(const std::any& value) = 0;

        // The register that put this action in place, 0 for none; its destruction removes the
        // page only while the page still carries this action.
        std::uint64_t owner = 0;

    private:
        std::string uiName_;
    };

    // The typed action: a callback taking one T, handed the value when it is a T and null
    // otherwise. `PageAction<>` is the plain one.
    template <class T = void>
    class PageAction : public IAction {
    public:
        using Callback = std::function<void(std::shared_ptr<T>)>;
        PageAction(std::string uiName, Callback callback) : IAction(std::move(uiName)), act(std::move(callback)) {}

        void Action() override { Engine::Debug::LogError("Action : Error!!!"); }
        void Action(const std::any& value) override {
            const auto* typed = std::any_cast<std::shared_ptr<T>>(&value);
            arg = typed ? *typed : nullptr;
            if (act) act(arg);
        }

        Callback act;
        std::shared_ptr<T> arg;
    };

    class BodyAction;

    class UIPage {
    public:
        UIPage(std::string uiName, std::shared_ptr<IAction> act) : uiName(std::move(uiName)), act(std::move(act)) {}
        // False when the page has no action.
        bool Exec() const;
        bool Exec(const std::any& value) const;

        std::string uiName;
        std::shared_ptr<IAction> act;
    };

    // The pages of one answer.
    class Packet {
    public:
        explicit Packet(PROTOCOL_TYPE pNo) : pNo(pNo) { dicPage.reserve(128); }

        // A page of a name already present only takes the new action, in the old place.
        void AppendPage(UIPage page);
        // True when a page of that name was removed.
        bool PopPage(const std::string& uiName);
        // Removes the page only while it still carries `act`.
        bool PopPage(const std::string& uiName, const IAction* act);
        // Runs the pages present when it starts; a page removed or replaced meanwhile is skipped,
        // one added meanwhile runs from the next notification on.
        bool Exec() const;
        bool Exec(const std::any& value) const;

        PROTOCOL_TYPE pNo;
        OrderedMap<std::string, UIPage> dicPage;

    private:
        template <class Run>
        void Walk(const Run& run) const;
    };

    PacketAction() { dicData.reserve(128); }

    // Always true.
    bool RegestListener(PROTOCOL_TYPE pNo, std::shared_ptr<IAction> action);
    Packet* FindListenr(PROTOCOL_TYPE pNo);
    bool DeleteListener(PROTOCOL_TYPE pNo, const std::string& uiName);
    // Only while the page still carries an action of `owner`.
    bool DeleteListener(PROTOCOL_TYPE pNo, const std::string& uiName, std::uint64_t owner);
    bool Exec(PROTOCOL_TYPE pNo);
    bool Exec(PROTOCOL_TYPE pNo, const std::any& value);
    void Clear() { dicData.clear(); }

    // Shared, so a packet being notified outlives a callback that clears the table.
    std::unordered_map<PROTOCOL_TYPE, std::shared_ptr<Packet>> dicData;
};

// The plain action: a callback without arguments.
template <>
class PacketAction::PageAction<void> : public PacketAction::IAction {
public:
    using Callback = std::function<void()>;
    PageAction(std::string uiName, Callback callback) : IAction(std::move(uiName)), act(std::move(callback)) {}

    void Action() override {
        if (act) act();
    }
    void Action(const std::any&) override { Engine::Debug::LogError("Action : Error!!!"); }

    Callback act;
};

// The action of a screen linked through its answers: one callback for both notification forms,
// handed the body as it came (empty for an answer without one), so it never sees a mismatch.
class PacketAction::BodyAction : public PacketAction::IAction {
public:
    using Callback = std::function<void(const std::any&)>;
    BodyAction(std::string uiName, Callback callback) : IAction(std::move(uiName)), act(std::move(callback)) {}

    void Action() override {
        if (act) act(std::any{});
    }
    void Action(const std::any& value) override {
        if (act) act(value);
    }

    Callback act;
};

}  // namespace Net
