#pragma once

#include "engine/object/Ref.h"
#include "tables/presentation/IngameDirectionType.h"
#include "ui/framework/UICanvasGroup.h"
#include "ui/match/IGameStateUI.h"

namespace Engine {
class Component;
}
namespace Match {
class GameDirection;
class GameManager;
}  // namespace Match

// The home-run overlay of the single-play layer: listens to the in-game direction from each
// Hit state to the end of the following TurnEnd, and is visible from HomeRun to the end of
// Score. Its look is a variant component on the same object.
class HomerunUI : public UICanvasGroup, public IGameStateUI {
public:
    class IHomerunUI {
    public:
        virtual ~IHomerunUI() = default;
        virtual void Initialize() = 0;
        virtual void Callback_PlayDirection(IngameDirectionType type) = 0;
    };

    // The base of the variants; a variant that leaves an operation out fails when it is used.
    class CHomerunUI : public UICanvasGroup, public IHomerunUI {
    public:
        void Initialize() override;
        void Callback_PlayDirection(IngameDirectionType type) override;
    };

    void Awake() override;
    void Init() override;

    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType state) override;

    void Callback_PlayDirection(IngameDirectionType type);

    // The variant on the same object, looked up when the object is created (and again while
    // none was found, as a template may add it after this part); none when it is gone.
    IHomerunUI* ui() const;
    static Match::GameManager* gameManager();
    // The running match's direction; none without a match or a direction of ours.
    static Match::GameDirection* gameDirection();

private:
    void FindVariant() const;

    mutable IHomerunUI* ui_ = nullptr;
    mutable Engine::Ref<Engine::Component> uiComponent_;
    mutable bool searched_ = false;
};
