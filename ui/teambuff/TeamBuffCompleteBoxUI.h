#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

class BoxFrameUI;
namespace TeamBuff {
class TeamBuffInfo;
}
namespace Engine {
class Text;
}
namespace Unit {
class UnitStringUI;
}

// Shows a completed team-buff level: its name as the title and its description.
class TeamBuffCompleteBoxUI : public UIBase {
public:
    static TeamBuffCompleteBoxUI* Open(const TeamBuff::TeamBuffInfo* level);

    void Apply(const TeamBuff::TeamBuffInfo* level);
    void Close();

    void Init() override;
    bool Shuts() override;

    Engine::Ref<Unit::UnitStringUI> stringUI;
    Engine::Ref<BoxFrameUI> uiFrame;
    Engine::Ref<Engine::Text> label_Desc;
};
