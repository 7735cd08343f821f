#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/teambuff/TeamBuffLinks.h"

#include <memory>
#include <vector>

class AccelProgressItemInfo;
class TeamBuffBase;
class TeamBuffDeckSelectUI;
class TeamBuffTreeUI;
namespace TeamBuff {
class TeamBuffInfo;
class TeamBuffInfoList;
}  // namespace TeamBuff
namespace Engine {
class Text;
}

// The team-buff tree of one bought club and what the user asks of it: start a development, buy
// a level at once, take a finished one, speed one up with items or finish it with cash. A strip
// switches to another bought club. Every answer rebuilds the model from the manager; a level
// bought or finished at once is taken at once. The model is shared with the tree and kept by
// the development boxes while they show one of its levels.
class TeamBuffBoxUI : public UIBase {
public:
    using Chain = std::vector<TeamBuff::TeamBuffInfo*>;

    // What a speed-up box was opened for.
    struct AccelBoxUI {
        std::shared_ptr<TeamBuff::TeamBuffInfoList> model;
        TeamBuff::TeamBuffInfo* info = nullptr;
    };

    static TeamBuffBoxUI* Open(int teamGroupTID, const TeamBuffLinks& links);
    static void Close();

    void Apply(int teamGroupTID);
    void Refresh();
    void SetLinks(const TeamBuffLinks& links);
    // The count of owned Complete buffs of the club in the card kinds that the open type names.
    static int CountOpenType(int teamGroupTID, int openType);

    void OnOpenDevelopBoxUI(const Chain& chain, TeamBuff::TeamBuffInfo* level);
    void OnOpenCompleteBoxUI(TeamBuff::TeamBuffInfo* level);
    void OnOpenProgressBoxUI(TeamBuff::TeamBuffInfo* level);
    void OnClickFinishDevelop(TeamBuff::TeamBuffInfo* level);
    void OnClickDevelop(TeamBuff::TeamBuffInfo* level);
    void OnClickComplete(TeamBuff::TeamBuffInfo* level);
    void OnClickAccelComplete(TeamBuff::TeamBuffInfo* level);
    void OnOpenAcceclBoxUI(TeamBuff::TeamBuffInfo* level);
    void OnClickAccel(TeamBuff::TeamBuffInfo* level, const AccelProgressItemInfo& offer);
    void OnClickDeckItem(int teamGroupTID);
    void OnClickClose();

    void Init() override;
    void Clear() override;
    bool Shuts() override;

    Engine::Ref<TeamBuffTreeUI> uiTree;
    Engine::Ref<Engine::Text> label_Title;
    Engine::Ref<TeamBuffDeckSelectUI> uiDeckSelect;
    std::shared_ptr<TeamBuff::TeamBuffInfoList> infoList;
    int teamID = 0;
    TeamBuffLinks links;

private:
    void SetInfo();
    void SetTree();
    void SetDeck();
    void OnBuffNew(const std::shared_ptr<TeamBuffBase>& buff);
    void OnBuffUpdate();
    void OnFastProduct(const std::shared_ptr<TeamBuffBase>& buff);
    // Sends the purchase when the user can pay; one development at a time across clubs.
    void StartDevelopment(TeamBuff::TeamBuffInfo* level, int costType, int price);
    void SendUpdate(int buffTID);
    void ClearRegist();

    AccelBoxUI accel_;
    bool registered_ = false;
};
