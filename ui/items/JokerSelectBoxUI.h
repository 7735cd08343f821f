#pragma once

#include "club/roster/JokerSetInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/items/JokerSelectParts.h"

#include <functional>
#include <memory>
#include <vector>

class PlayerBackCard;
class PlayerCard;

// The cards a joker may become: every card of its kind the collection lacks, filtered by club,
// year and side and sorted by one key at a time. A tap asks for confirmation, which sends the use.
class JokerSelectBoxUI : public UIBase {
public:
    static constexpr int Depth = 940;
    using SendUseJoker = std::function<bool(int cardID)>;

    static JokerSelectBoxUI* Open(int cardKind, SendUseJoker sendUseJoker);
    // Hides the box when it exists.
    static void Close();

    void Init() override;
    bool Shuts() override;
    void Apply(int cardKind);
    void Refresh();
    void OnClickFilterItem(Joker::FilterType type, int value);
    void OnClickFilterRoot(Joker::FilterType type);
    void OnClickSort(JokerSortItem::SortState state, Joker::SortType type);
    void OnClickPlayer(const std::shared_ptr<PlayerBase>& card);
    void OnClose();

    Engine::Ref<JokerSelectPlayerListUI> listUI;
    std::vector<Engine::Ref<JokerFilterRoot>> lstFilter;
    std::vector<Engine::Ref<JokerSortItem>> lstSort;
    Joker::SetInfo setInfo;
    Joker::TermsInfo termsInfo;
    SendUseJoker sendUseJoker;
};

// The chosen card, front and back, with its club, year, position, hand and name.
class JokerConfirmBoxUI : public UIBase {
public:
    static constexpr int Depth = 950;

    static JokerConfirmBoxUI* Open(const std::shared_ptr<PlayerBase>& card, JokerSelectBoxUI::SendUseJoker sendUseJoker);

    void Init() override;
    bool Shuts() override;
    void Apply(const std::shared_ptr<PlayerBase>& card);
    void OnClickOK();
    void OnClose();

    Engine::Ref<PlayerCard> cardUI;
    Engine::Ref<PlayerBackCard> backCardUI;
    Engine::Ref<Engine::GameObject> cardRoot;
    Engine::Ref<Engine::GameObject> backCardRoot;
    Engine::Ref<Vesk::UI::UILabel> label_Team;
    Engine::Ref<Vesk::UI::UILabel> label_Year;
    Engine::Ref<Vesk::UI::UILabel> label_Position;
    Engine::Ref<Vesk::UI::UILabel> label_LR;
    Engine::Ref<Vesk::UI::UILabel> label_PlayerName;
    Engine::Ref<Vesk::UI::UILabel> label_TeamValue;
    Engine::Ref<Vesk::UI::UILabel> label_YearValue;
    Engine::Ref<Vesk::UI::UILabel> label_PositionValue;
    Engine::Ref<Vesk::UI::UILabel> label_LRValue;
    Engine::Ref<Vesk::UI::UILabel> label_PlayerNameValue;
    Engine::Ref<Vesk::UI::UILabel> label_Title;
    Engine::Ref<Vesk::UI::UILabel> label_Notice;
    Engine::Ref<Vesk::UI::UILabel> label_CancelBtn;
    Engine::Ref<Vesk::UI::UILabel> label_OKBtn;
    int playerTID = 0;
    JokerSelectBoxUI::SendUseJoker sendUseJoker;
};
