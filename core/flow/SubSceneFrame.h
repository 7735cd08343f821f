#pragma once

#include "base/EnumNames.h"
#include "base/Format.h"
#include "base/scene/IScene.h"
#include "core/app/AppMaster.h"
#include "core/flow/TSceneManager.h"
#include "engine/log/Debug.h"
#include "engine/object/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a sub-scene's own Back does before its manager's back stack is asked: nothing (season,
// break) or the app's back handling, which always answers true (campaign).
enum class SubSceneBack { Stack, App };

// What tells the scenes with sub-scenes apart: the tag of the entry log, the back rule, and the
// errors of a protocol and a manager given another kind of scene.
struct SubSceneShape {
    std::string_view tag;
    SubSceneBack back;
    std::string_view protocolFail;
    std::string_view managerFail;
};

inline constexpr SubSceneShape SeasonShape{"Season", SubSceneBack::Stack, "[PROTOCOL] Season scene object failed!",
                                           "[Season] scene object is not!"};
inline constexpr SubSceneShape CampaignShape{"Campaign", SubSceneBack::App, "[PROTOCOL] Campaign scene object failed!",
                                             "[Campaign] Scene object is Not!! "};
inline constexpr SubSceneShape BreakShape{"Break", SubSceneBack::Stack, "[PROTOCOL] Break scene object failed!",
                                          "[Break] scene object is not!"};

// The sub-scene types of the three scenes; a type's value is also its page slot.
VESK_ENUM(SeasonSubSceneType, int, (Team, 0), (Level, 1), (Lobby, 2), (Play, 3), (Menu, 4), (Max, 5))
VESK_ENUM(CampaignSubSceneType, int, (Chapter, 0), (Stage, 1), (Max, 2))
VESK_ENUM(BreakSubSceneType, int, (Main, 0), (Max, 1))

// The base of a scene's sub-scenes (season, campaign and break shapes): the owning scene, the
// sub-scene's type and its flags on the manager's back stack, all fixed at construction.
// TScene is the scene's component class; TType the scene's sub-scene enumeration.
template <class TScene, class TType>
class SubScene : public TSceneManager<TType>::IScene {
public:
    SubScene(TScene* owner, TType type, bool rootScene, bool backScene, const SubSceneShape& shape)
        : sceneType(type), tag_(shape.tag), owner_(owner), root_(rootScene), back_(backScene), backRule_(shape.back) {}

    void Enter() override {
        Engine::Debug::LogError(Text::Format("[{0}] Enter SubScene - {1}", tag_, EnumName(sceneType)));
    }
    void Execute() override {}
    void Exit() override {}
    virtual bool Back() {
        if (backRule_ == SubSceneBack::App) return AppMaster::OnBack();
        return false;
    }

    bool isRootScene() const override { return root_; }
    bool isBackScene() const override { return back_; }
    // Null once the scene is gone.
    TScene* scene() const { return owner_.get(); }

    const TType sceneType;

private:
    std::string tag_;
    Engine::Ref<TScene> owner_;
    bool root_;
    bool back_;
    SubSceneBack backRule_;
};

// A scene's sub-scene manager: the sub-scene objects it makes at Initialize, registered under
// their types, and the back stack of the scene manager (initial capacity 8). Every change is
// forced, so a first change to type 0 and a change to the current type both run Exit and Enter.
template <class TScene, class TType>
class SubSceneManager : public TSceneManager<TType> {
public:
    using Base = SubScene<TScene, TType>;
    using Maker = std::function<std::vector<std::unique_ptr<Base>>(TScene& scene)>;

    // maker: makes the scene's sub-scenes with their flags.
    SubSceneManager(const SubSceneShape& shape, Maker maker)
        : TSceneManager<TType>(8), noSceneText_(shape.managerFail), maker_(std::move(maker)) {}
    ~SubSceneManager() { DestroyScenes(); }
    SubSceneManager(const SubSceneManager&) = delete;
    SubSceneManager& operator=(const SubSceneManager&) = delete;

    // Makes no first change: the scene's first answer or step chooses the first page.
    bool Initialize(IScene* obj) {
        auto* own = dynamic_cast<TScene*>(obj);
        if (!own) {
            Engine::Debug::LogError(noSceneText_);
            return false;
        }
        scene_ = own;
        if (!maker_) return true;
        for (auto& sub : maker_(*own)) {
            this->Add(sub->sceneType, sub.get());
            owned_.push_back(std::move(sub));
        }
        return true;
    }

    bool Move(TType type) { return this->Change(type, true); }

    // The current sub-scene's own Back first; else one step back on the stack.
    bool OnBack() {
        if (auto* current = dynamic_cast<Base*>(this->currentObject()); current && current->Back()) return true;
        return this->Return();
    }

    // Only while the manager still has a scene: the stack cleared, the current sub-scene exited,
    // the sub-scenes dropped, the scene forgotten.
    void DestroyScenes() {
        if (!scene_) return;
        this->Destroy();
        owned_.clear();
        scene_ = nullptr;
    }

    TScene* scene() const { return scene_.get(); }

private:
    std::string noSceneText_;
    Maker maker_;
    Engine::Ref<TScene> scene_;
    std::vector<std::unique_ptr<Base>> owned_;
};
