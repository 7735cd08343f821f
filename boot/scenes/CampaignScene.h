#pragma once

#include "base/scene/IScene.h"
#include "boot/scenes/ScreenSceneProtocol.h"
#include "core/flow/SubSceneFrame.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "net/answers/PacketRegister.h"
#include "tables/server/Result.h"

#include <memory>

class CampaignScene;
class CampaignSceneUI;
class CampaignSetInfo;
class CampaignChapterSceneUI;
class CampaignStageSceneUI;
class StageBoxSetInfo;
namespace Campaign {
class StageBase;
}

// The campaign's protocol: the five campaign answers, each followed by its page change or
// refresh; a failed one shows its toast and keeps the page.
class CampaignSceneProtocol : public ScreenSceneProtocol<CampaignScene> {
public:
    explicit CampaignSceneProtocol(const ScreenSceneServices& services)
        : ScreenSceneProtocol(std::string(CampaignShape.protocolFail), services) {}

    void OnRecvMessage(Net::PROTOCOL_TYPE type, Net::PacketRead& reader) override;

private:
    void OnRecv_A_CAMPAIGN(Net::PacketRead& reader);
    void OnRecv_A_CAMPAIGN_STAGE(Net::PacketRead& reader);
    void OnRecv_A_CAMPAIGN_NEW_CHAPTER(Net::PacketRead& reader);
    void OnRecv_A_CAMPAIGN_CHAPTER_REWARD(Net::PacketRead& reader);
    void OnRecv_A_CAMPAIGN_STAGE_REWARD(Net::PacketRead& reader);
    static void OnFailed(const Net::Result& result);
};

// The base of the campaign's pages: the scene's accessors, and the per-page refresh.
class CampaignSubScene : public SubScene<CampaignScene, CampaignSubSceneType> {
public:
    CampaignSubScene(CampaignScene* owner, CampaignSubSceneType type, bool rootScene, bool backScene)
        : SubScene(owner, type, rootScene, backScene, CampaignShape) {}

    virtual void Adjust() {}

    CampaignSceneUI* sceneUI() const;
    CampaignSceneProtocol* sceneProtocol() const;
    std::shared_ptr<CampaignSetInfo> setInfo() const;
};

// The chapter list; on entry it claims the chapters the client's terms open and the server does
// not know as open yet.
class CampaignChapterScene : public CampaignSubScene {
public:
    explicit CampaignChapterScene(CampaignScene* owner) : CampaignSubScene(owner, CampaignSubSceneType::Chapter, true, true) {}

    void Enter() override;
    void Exit() override;
    void Adjust() override;

    void OnChapterChoice(int chapterID);
    void OnChapterReward(int chapterID);

private:
    CampaignChapterSceneUI* ui() const;

    // Made anew on every entry; a new one replaces the page actions of the last.
    std::unique_ptr<PacketRegister> packetEvent_;
};

// The stage map of the current chapter; a stage opens the stage box, whose start builds the
// campaign match and loads the game-play scene.
class CampaignStageScene : public CampaignSubScene {
public:
    explicit CampaignStageScene(CampaignScene* owner) : CampaignSubScene(owner, CampaignSubSceneType::Stage, false, true) {}

    void Enter() override;
    void Exit() override;
    void Adjust() override;

    void OnStageReward(int stageID);
    void OnStageChoice(const std::shared_ptr<Campaign::StageBase>& stage);
    void OnGameStart(const StageBoxSetInfo& box);

private:
    CampaignStageSceneUI* ui() const;

    std::unique_ptr<PacketRegister> packetEvent_;
};

// The campaign's page manager: back on a page that is not the list goes to the list when the
// page stack is short; otherwise one step back on the stack.
class CampaignSceneManager : public SubSceneManager<CampaignScene, CampaignSubSceneType> {
public:
    CampaignSceneManager();

    bool OnBack();
};

// The scene object of "CampaignScene": the chapter list and the stage map of one chapter. From
// the lobby (sub-scene 0) it asks the server first; after a match (1) it shows the stage map.
class CampaignScene : public Engine::MonoBehaviour, public IScene {
public:
    static constexpr const char* SceneName = "CampaignScene";

    static void RegisterScene(ScreenSceneServices services);

    void Start() override;
    void OnDestroy() override;

    bool OnBack() override { return sceneMgr_ ? sceneMgr_->OnBack() : false; }
    bool OnMove(int subScene, int subTab) override;
    // The current page's refresh.
    void Adjust();

    CampaignSceneProtocol* sceneProtocol() const { return sceneProtocol_.get(); }
    CampaignSceneManager* sceneMgr() const { return sceneMgr_.get(); }
    CampaignSceneUI* sceneUI() const { return sceneUI_.get(); }
    const std::shared_ptr<CampaignSetInfo>& setInfo() const { return setInfo_; }

private:
    ScreenSceneServices services_;
    std::shared_ptr<CampaignSetInfo> setInfo_;
    std::unique_ptr<CampaignSceneProtocol> sceneProtocol_;
    std::unique_ptr<CampaignSceneManager> sceneMgr_;
    Engine::Ref<CampaignSceneUI> sceneUI_;
};
