#pragma once

#include "engine/object/Event.h"
#include "match/setup/GameMode.h"

#include <any>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Match {

class GameManager;

// The match's commands from its screens, and the keyed registry through which it notifies them.
// Owned by the match manager. The play commands join with the play modules.
class GameInterface {
public:
    using Args = std::vector<std::any>;
    using dgOnInterface = Engine::Event<const Args&>;

    // Handlers by key. A member handler attached twice to one key is called once.
    class UIDelegaters {
    public:
        UIDelegaters() : dicDelegates(std::make_unique<std::map<std::string, dgOnInterface>>()) {}

        bool isAvailable() const { return dicDelegates != nullptr; }
        bool isExistData() const { return dicDelegates && !dicDelegates->empty(); }
        bool IsContain(const std::string& key) const { return isExistData() && dicDelegates->count(key) > 0; }

        template <class T, class M>
            requires std::is_member_function_pointer_v<M>
        void Attach(const std::string& key, T* obj, M method) {
            if (!dicDelegates) return;
            dgOnInterface& handlers = (*dicDelegates)[key];
            handlers.Remove(obj, method);
            handlers.Add(obj, method);
        }
        // A free handler has no identity: keep the token to remove it.
        Engine::EventToken Attach(const std::string& key, std::function<void(const Args&)> handler);
        void Remove(const std::string& key);
        void Execute(const std::string& key, const Args& args);
        void Clear();

    private:
        std::unique_ptr<std::map<std::string, dgOnInterface>> dicDelegates;
    };

    explicit GameInterface(GameManager* gm) : gameMgr(gm) {}

    void Initialize() { delegaters.Clear(); }

    template <class T, class M>
    void AttachDelegate(const std::string& key, T* obj, M method) {
        delegaters.Attach(key, obj, method);
    }
    Engine::EventToken AttachDelegate(const std::string& key, std::function<void(const Args&)> handler) {
        return delegaters.Attach(key, std::move(handler));
    }
    void DelDelegate(const std::string& key) { delegaters.Remove(key); }
    void ExeDelegate(const std::string& key, const Args& args) { delegaters.Execute(key, args); }

    void OnGameEnd(GameMode mode, GameSubMode subMode, PlayModuleType moduleType);
    void OnGameExit();
    void OnGamePause();
    // Outside a network game: pauses sound and the mechanism, or resumes them and the game time.
    void OnPause(bool pause);

    UIDelegaters& uiDelegaters() { return delegaters; }

private:
    GameManager* gameMgr = nullptr;
    UIDelegaters delegaters;
};

}  // namespace Match
