#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <cstdint>
#include <functional>
#include <memory>

class BoxFrameUI;
namespace TeamBuff {
class TeamBuffInfo;
class TeamBuffInfoList;
}  // namespace TeamBuff
namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Unit {
class UnitStringUI;
}

// A level in development: the time left, followed every frame, and a live price to finish it at
// once (one per started minute). Hides itself and asks its opener to refresh when the time runs
// out. The level belongs to the team buff box's model.
class TeamBuffProgressBoxUI : public UIBase {
public:
    // The model, when given, is kept while the box shows its level.
    static TeamBuffProgressBoxUI* Open(TeamBuff::TeamBuffInfo* level, std::shared_ptr<TeamBuff::TeamBuffInfoList> model = nullptr);
    static void OnClose();
    // Whole minutes left, plus one for a started minute; 0 once expired.
    static int FinishPrice(double remainSeconds);

    void Apply(TeamBuff::TeamBuffInfo* level);
    void OnClickAccel();
    void OnClickComplete();
    void Close();

    void Init() override;
    bool Shuts() override;
    void Update() override;

    std::function<void(TeamBuff::TeamBuffInfo*)> onClickComplete;
    std::function<void(TeamBuff::TeamBuffInfo*)> onClickAccel;
    std::function<void()> onRefresh;
    Engine::Ref<Unit::UnitStringUI> stringUI;
    Engine::Ref<BoxFrameUI> uiFrame;
    Engine::Ref<Engine::Text> label_Desc;
    Engine::Ref<Engine::Text> label_RemainTime;
    Engine::Ref<Engine::Text> label_Rating;
    Engine::Ref<Engine::Image> sprite_CompleteCostType;
    Engine::Ref<Engine::Text> label_Complete;
    TeamBuff::TeamBuffInfo* info = nullptr;
    bool isUpdate = false;
    std::shared_ptr<TeamBuff::TeamBuffInfoList> model;

private:
    void SetTimer();

    std::int64_t shownSeconds_ = -1;
};
