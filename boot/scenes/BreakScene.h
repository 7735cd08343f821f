#pragma once

#include "base/scene/IScene.h"
#include "boot/scenes/ScreenSceneProtocol.h"
#include "core/flow/SubSceneFrame.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

#include <memory>

class BreakScene;
class BreakSceneUI;

// The break scene's protocol, which the scene never makes: it ignores every message.
class BreakSceneProtocol : public ScreenSceneProtocol<BreakScene> {
public:
    explicit BreakSceneProtocol(const ScreenSceneServices& services)
        : ScreenSceneProtocol(std::string(BreakShape.protocolFail), services) {}

    void OnRecvMessage(Net::PROTOCOL_TYPE, Net::PacketRead&) override {}
};

using BreakSubScene = SubScene<BreakScene, BreakSubSceneType>;

// The break scene's sub-scene manager, which the scene never makes: it adds no sub-scene.
class BreakSceneManager : public SubSceneManager<BreakScene, BreakSubSceneType> {
public:
    BreakSceneManager() : SubSceneManager(BreakShape, nullptr) {}
};

// The scene object of "BreakScene", where the app goes when it cannot go on: both connections
// closed, the music stopped, the bars and overlays hidden and the notice of AppBreak's reason
// shown. Every way out loads the login scene. It makes only its screen root.
class BreakScene : public Engine::MonoBehaviour, public IScene {
public:
    static constexpr const char* SceneName = "BreakScene";

    static void RegisterScene();

    void Start() override;
    void OnDestroy() override;

    // Without a sub-scene manager the back key is not the scene's; the app's back stack is empty.
    bool OnBack() override { return sceneMgr_ ? sceneMgr_->OnBack() : false; }
    bool OnMove(int subScene, int subTab) override;

    BreakSceneUI* sceneUI() const { return sceneUI_.get(); }
    BreakSceneProtocol* sceneProtocol() const { return nullptr; }
    BreakSceneManager* sceneMgr() const { return sceneMgr_.get(); }

private:
    std::unique_ptr<BreakSceneManager> sceneMgr_;
    Engine::Ref<BreakSceneUI> sceneUI_;
};
