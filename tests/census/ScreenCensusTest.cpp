/*
 * Walks the client through its screens as a user would, by pressing controls found by path, and
 * fails if the tour has gathered any finding at the end. One Tour object goes through all the
 * helpers and carries the visited screens, the findings and the allowances. The test starts the
 * client, passes the login, then runs one helper per area of the game, each picking up from the
 * state the one before left behind. Their order is therefore part of the test, and the breaks
 * stand last because they do not return to the lobby for good.
 */
#include "tests/census/CensusClient.h"
#include "tests/census/Tour.h"

#include "base/BreakType.h"
#include "core/flow/AppBreak.h"
#include "core/flow/AppScene.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/math/Vector2.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UIAutomation.h"
#include "ui/framework/UI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace ScreenCensusTestLocal {

namespace {

namespace fs = std::filesystem;
using Census::CensusClient;
using Census::Tour;

// What the client does on purpose that the checks would otherwise report: the errors it logs on
// its normal roads, the templates no road opens or the sample account does not lead to, and
// the bound labels that stay empty on every screen the census shows.
void AllowWhatTheClientMeans(Census::Allowances& allowed) {
    // Each entry pairs a log text with the reason it is expected, so a new one needs both halves.
    // The list is assigned whole, which replaces whatever the tour held before.
    allowed.errors = {
        {"[Campaign] Enter SubScene - ", "every sub-scene of the campaign logs its entry at error level"},
        {"[Season] Enter SubScene - ", "every sub-scene of the season logs its entry at error level"},
        {"[Break] Enter SubScene - ", "every sub-scene of the break logs its entry at error level"},
        {"[InvenManager] is Not Find Item : ", "an item's first arrival is looked up before the inventory holds it"},
        // The making result shows the new piece in 3D for no player and no uniform, so the
        // tables log the misses of player 0 and team parts 0.
        {"[TBL] PlayerTBL(86) : player(0) is not exists!", "the making result's 3D view of the piece alone"},
        {"[TBL] PlayerPartsTBL(87) : parts(0) is not exists!", "the making result's 3D view of the piece alone"},
        {"[TBL] TeamPartsTBL(6) : parts(0) is not exists!", "the making result's 3D view of the piece alone"},
    };
    // Templates are listed by their bare name, while the live copies on screen are addressed with
    // "(Clone)" behind it, as in MailBoxUI and MailBoxUI(Clone).
    allowed.unopened = {
        {"InfiniteList", "a sample of the toolkit's infinite list; no screen places it"},
        {"ListCell", "a sample row of the toolkit's lists; no screen places it"},
        {"ListRow", "a sample row of the toolkit's lists; no screen places it"},
        {"LoopList", "a sample of the toolkit's loop list; no screen places it"},
        {"Pager", "a sample of the toolkit's snapping pager; no screen places it"},
        {"TeamSelectUI", "the team select carousel, which no screen of this build places"},
        {"TimerBoxUI", "the timer box, which nothing opens in this build"},
        {"LongTouchUI", "the hold gauge of slot 4, which nothing shows in this build"},
        {"LoadingPageUI", "the loading page of slot 60, which nothing opens in this build"},
        {"PlayerViewUI", "the 3D view of slot 69; the detail box carries a view of its own"},
        {"SinglePlayUI", "the controls of a match the user plays himself, which no flow of this build starts"},
        {"NetworkUI", "the notice of a connection that drops, which the census's own server never does"},
        {"DropdownContent", "the list of the program's drop-down, which no screen's template places"},
    };
    // Boxes the sample account gives the census no way to: each needs a state the sample club
    // is not in (listed so that a new road or a richer sample takes them in).
    allowed.notReached = {
        {"AccelProgressBoxUI", "the speed-up of a development under way; the sample club develops nothing"},
        {"AccelProgressItemUI", "a row of the speed-up box"},
        {"TeamBuffProgressBoxUI", "a team buff under development; the sample club develops none"},
        {"TeamBuffItemGroup_02", "a tree group of two buffs; the sample's groups hold five"},
        {"TeamBuffItemGroup_03", "a tree group of three buffs; the sample's groups hold five"},
        {"TeamBuffItemGroup_04", "a tree group of four buffs; the sample's groups hold five"},
        {"EffectCampaignUnLockBoxUI", "a chapter opened by its last stage; the census clears the first stage"},
        {"EffectPlayerEnchantBoxUI", "a successful enchanting; the visited cards have no copy to enchant with"},
        {"SkillUpFxBoxUI", "a skill raised by an enchanting; the visited cards have no copy to enchant with"},
        {"JokerConfirmBoxUI", "a joker's choice of card; the sample's jokers list no candidate"},
        {"PlayerBackCard", "the card back of the joker's confirmation"},
        {"PlayerBuffToolTipUI", "the buffs a card takes; the visited lineup cards take none"},
        {"PlayerConvertBoxUI", "a card enchanted to the full; the sample holds none"},
        {"PlayerTendencyPreviewBoxUI", "a tree's preview of the next nodes; the visited trees preview none"},
        {"PlayerTendencyResetBoxUI", "a tree with a completed node; the census's development completes none"},
        {"StuffBoxUI", "the equipment that fits a slot; none of the sample's fits the visited cards"},
        {"StuffItemUI", "a row of the equipment box"},
        {"StuffInvenResolveBoxUI", "the release of a worn piece; the visited cards wear none"},
        {"Tendency_Arm", "the tree of a kind none of the visited cards has"},
        {"Tendency_Speed", "the tree of a kind none of the visited cards has"},
        {"Tendency_Veteran", "the tree of a kind none of the visited cards has"},
    };
    // Keys here name a template and one of its label fields, joined by a dot, so the allowance
    // covers that single label and not the whole screen.
    allowed.silentFields = {
        {"LobbySceneUI.label_After", "the new name's preview stays empty until a name is typed"},
        {"ShopProductUI.label_ItemValue", "only gold and cash products show a value; the sample shop sells neither"},
        {"CheatKeyBoxUI.label_After", "the console's result line stays empty until a command runs"},
        {"StuffSlotItemUI.label_AddStat", "only a worn piece has a stat line; no visited card wears one"},
    };
}

// The top bar's roads: the club's name first (the screens that show it then have one to show),
// team management with its boxes, and the shop.
void VisitTeamManagement(Tour& tour) {
    // The asserts in this helper return from the helper alone. The caller has to wrap the call in
    // ASSERT_NO_FATAL_FAILURE for the test itself to stop.
    ASSERT_TRUE(tour.Press("MainTopUI(Clone)/goTeamInfo/btn_Account"));
    ASSERT_TRUE(tour.Press("TeamManagementBoxUI(Clone)/Frame/Card/btn_NameChange"));
    ASSERT_TRUE(Engine::UIAutomation::Type(Engine::UIAutomation::Find("TeamNameChangeBoxUI(Clone)/Frame/inputField"), "Census"));
    ASSERT_TRUE(tour.Press("TeamNameChangeBoxUI(Clone)/Frame/btn_Change"));
    // The name box is opened a second time for its visit. The first opening only typed the name
    // and confirmed it, so this one is looked at when the change has already been sent.
    tour.Visit("TeamNameChangeBoxUI", [&] { return tour.Press("TeamManagementBoxUI(Clone)/Frame/Card/btn_NameChange"); });
    tour.Press("TeamNameChangeBoxUI(Clone)/Frame/btn_Cancel");
    // This box has been open since the first press above, so the step only confirms that it is
    // showing again now that the name box is cancelled.
    tour.Visit("TeamManagementBoxUI", [] { return Tour::Shown("TeamManagementBoxUI(Clone)"); });
    tour.Visit("TeamBadgeBoxUI", [&] { return tour.Press("TeamManagementBoxUI(Clone)/Frame/Card/btn_Badge"); });
    Tour::Leave(UI::TeamBadgeBoxUI);
    tour.Visit("TeamUniformBoxUI", [&] { return tour.Press("TeamManagementBoxUI(Clone)/Frame/Menu/btn_TeamUniform"); });
    // Copies count from 0, so 9 asks for the tenth uniform icon. The purchase button is pressed
    // only if that icon could be pressed, because the two are joined with &&.
    tour.Visit("TeamUniformBuyBoxUI", [&] {
        return tour.PressCopy("TeamUniformIconItemUI", 9) && tour.Press("TeamUniformBoxUI(Clone)/Frame/button_BuyUniform");
    });
    Tour::Leave(UI::TeamUniformBuyBoxUI);
    Tour::Leave(UI::TeamUniformBoxUI);
    tour.Visit("TeamDeckSelectBoxUI", [&] { return tour.Press("TeamManagementBoxUI(Clone)/Frame/Menu/btn_TeamBuff"); });
    tour.Visit("TeamBuffBoxUI", [&] { return tour.PressCopy("TeamDeckSelectItemUI"); });
    // A group of the tree opens its buffs over the tree; each buff opens the box of its state.
    tour.Visit("TeamBuffBoxUI-Group", [&] { return tour.PressCopy("TeamBuffCardKindUI", 0, "Groups/Group0"); },
               {"TeamBuffBoxUI(Clone)/Tree/SelectGroup"});
    const std::vector<std::string> buffBoxes = {"TeamBuffDevelopBoxUI", "TeamBuffProgressBoxUI", "TeamBuffCompleteBoxUI"};
    // The group template differs with the number of buffs it holds, so each item name is looked up
    // under all four templates. With a group of five, Item0 is skipped three times and then found
    // under TeamBuffItemGroup_05; with a group of two, Item2 to Item4 are found nowhere and cost
    // nothing.
    for (int item = 0; item < 5; ++item) {
        const std::string name = "Item" + std::to_string(item);
        for (const char* group : {"TeamBuffItemGroup_02", "TeamBuffItemGroup_03", "TeamBuffItemGroup_04", "TeamBuffItemGroup_05"}) {
            if (!Tour::Copy(group, 0, name)) continue;
            tour.VisitWhichever(buffBoxes, [&] { return tour.PressCopy(group, 0, name); }, true);
            // Which of the three boxes opened depends on the buff's state, so all three are left
            // in turn instead of asking which one it was.
            for (UI box : {UI::TeamBuffDevelopBoxUI, UI::TeamBuffProgressBoxUI, UI::TeamBuffCompleteBoxUI}) Tour::Leave(box);
            // Leaving a buff's box may have closed the group as well. It must be open again before
            // the next item is looked up, or the remaining buffs would be passed over.
            if (!Tour::Shown("TeamBuffBoxUI(Clone)/Tree/SelectGroup")) tour.PressCopy("TeamBuffCardKindUI", 0, "Groups/Group0");
        }
    }
    // The buff tree was opened from the deck selection, so it is closed first, and the management
    // box beneath stays up for the upgrade button.
    for (UI box : {UI::TeamBuffBoxUI, UI::TeamDeckSelectBoxUI}) Tour::Leave(box);
    tour.Visit("TeamUpgradeBoxUI", [&] { return tour.Press("TeamManagementBoxUI(Clone)/Frame/Menu/btn_TeamUpgrade"); });
    tour.Visit("TeamUpgradeDevelopBoxUI", [&] { return tour.PressCopy("TeamUpgradeNodeUI"); });
    Tour::Leave(UI::TeamUpgradeDevelopBoxUI);
    tour.Visit("TeamUpgradePreviewBoxUI", [&] { return tour.Press("TeamUpgradeBoxUI(Clone)/Frame/btn_Preview"); });
    Tour::Leave(UI::TeamUpgradePreviewBoxUI);
    Tour::Leave(UI::TeamUpgradeBoxUI);
    Tour::Leave(UI::TeamManagementBoxUI);
    tour.Visit("ShopBoxUI", [&] { return tour.Press("MainTopUI(Clone)/Money/btn_Shop"); });
    Tour::Leave(UI::ShopBoxUI);
}

// On a card's detail box: the boxes that only some cards open, each visited once.
void TryTheCardsBoxes(Tour& tour) {
    // Expects the detail box to be open on its main page, and leaves closing it to the caller.
    // Each block below returns to that page before the next one starts, since the next one presses
    // a button of the main page. The Seen checks spare later cards the boxes that an earlier card
    // has already shown.
    if (!tour.Seen("PlayerConvertBoxUI") && Tour::Shown("PlayerDetailBoxUI(Clone)/PlayerGroup/btn_Convert")) {
        tour.Visit("PlayerConvertBoxUI", [&] { return tour.Press("PlayerDetailBoxUI(Clone)/PlayerGroup/btn_Convert"); });
        Tour::Leave(UI::PlayerConvertBoxUI);
    }
    if (tour.Press("PlayerDetailBoxUI(Clone)/MainGroupUI/btn_Property")) {
        // Which tree a card has is known only once the box is open, so the five kinds are tried by
        // name. A kind not seen before gets a visit of its own, for example
        // PlayerTendencyBoxUI-Tendency_Power.
        for (const char* kind : {"Tendency_Arm", "Tendency_Contact", "Tendency_Power", "Tendency_Speed", "Tendency_Veteran"})
            if (Tour::Copy(kind) && !tour.Seen(kind))
                tour.Visit(std::string("PlayerTendencyBoxUI-") + kind, [] { return true; }, {"PlayerTendencyBoxUI(Clone)"});
        Tour::Leave(UI::PlayerTendencyBoxUI);
    }
    if (!tour.Seen("StuffBoxUI") && tour.Press("PlayerDetailBoxUI(Clone)/MainGroupUI/btn_Equip")) {
        // Slots are pressed from 0 upwards until one opens the equipment box. The check comes
        // before each press, so if Slot1 opens it, Slot2 to Slot4 are left alone; if none does,
        // the loop ends after the fifth.
        for (int slot = 0; slot < 5 && !Tour::Shown("StuffBoxUI(Clone)"); ++slot)
            tour.Press("PlayerDetailBoxUI(Clone)/EquipGroupUI/Slots/Slot" + std::to_string(slot));
        if (Tour::Shown("StuffBoxUI(Clone)")) {
            // The box is already open here, so the visit's step has nothing to press. It comes
            // before the equip button, while the list still stands as it was opened.
            tour.Visit("StuffBoxUI", [] { return true; });
            // The piece worn shows its stat line in the slot.
            if (tour.PressCopy("StuffItemUI")) tour.Press("StuffBoxUI(Clone)/Frame/btn_Equip");
            tour.Visit("PlayerDetailBoxUI-Equipped", [] { return true; }, {"PlayerDetailBoxUI(Clone)"});
        }
        Tour::Leave(UI::StuffBoxUI);
        // The equipment slots are a page inside the detail box, not a box of their own, so the
        // back button returns to the main page where Leave would close too much.
        tour.Press("PlayerDetailBoxUI(Clone)/btn_Back");
    }
    if (!tour.Seen("EffectPlayerEnchantBoxUI") && tour.Press("PlayerDetailBoxUI(Clone)/MainGroupUI/btn_Enchant")) {
        // A successful enchanting can show either of two boxes, and both are closed afterwards.
        // Only the first one decides in the condition above whether later cards try again.
        tour.VisitWhichever({"EffectPlayerEnchantBoxUI", "SkillUpFxBoxUI"},
                            [&] { return tour.Press("PlayerDetailBoxUI(Clone)/EnchantGroupUI/btn_Enchant"); }, true);
        for (UI box : {UI::EffectPlayerEnchantBoxUI, UI::SkillUpFxBoxUI}) Tour::Leave(box);
        tour.Press("PlayerDetailBoxUI(Clone)/btn_Back");
    }
}

// The bottom bar's roster hub and the boxes it opens: a lineup card's information and change, the
// team buffs, the uniforms, the player storage with a card's detail pages, the equipment.
void VisitRosterHub(Tour& tour) {
    // The menu opened here is also the one VisitMailAndItems presses its icons in. That helper
    // does not open it itself, so it relies on running after this one.
    tour.Visit("MainBottomUI", [&] { return tour.Press("MainBottomUI(Clone)/btn_MenuOpen"); });
    tour.Visit("PlayerManagementBoxUI", [&] { return tour.Press("MainBottomUI(Clone)/rootMenus/Icon0/button_Menu"); });
    tour.Press("PlayerManagementBoxUI(Clone)/Roster/Header/BatterTab");
    tour.Visit("PlayerManagementBoxUI-Batters", [] { return true; }, {"PlayerManagementBoxUI(Clone)"});
    tour.Visit("PlayerInfoBoxUI", [&] { return tour.Press("PlayerManagementBoxUI(Clone)/Roster/Lineup/Batters/Starting/C"); });
    tour.Visit("PlayerChangeBoxUI", [&] { return tour.Press("PlayerInfoBoxUI(Clone)/Frame/Actions/ChangePlayer"); });
    tour.VisitWhichever({"PlayerBuffToolTipUI"}, [&] { return tour.Press("PlayerChangeBoxUI(Clone)/Frame/OrgGroup/Card/Buffs"); }, true);
    // Closed by its own button: the hub leaves its change for it.
    tour.Press("PlayerChangeBoxUI(Clone)/Frame/Close");
    // Two ways back are offered because either the information box or the hub's lineup change may
    // be what is showing at this point.
    tour.PressShown({"PlayerInfoBoxUI(Clone)/Frame/Close", "PlayerManagementBoxUI(Clone)/Roster/Lineup/ChangeGroup/Cancel"});
    Tour::Leave(UI::PlayerInfoBoxUI);
    // Any of the four slots with an open button will do. The buff already placed in the first slot
    // is the last alternative, for a lineup with no open button to press.
    tour.Visit("PlayerTeamBuffBoxUI", [&] {
        return tour.PressShown({"PlayerManagementBoxUI(Clone)/TeamBuff/Slot0/Open", "PlayerManagementBoxUI(Clone)/TeamBuff/Slot1/Open",
                                "PlayerManagementBoxUI(Clone)/TeamBuff/Slot2/Open", "PlayerManagementBoxUI(Clone)/TeamBuff/Slot3/Open",
                                "PlayerManagementBoxUI(Clone)/TeamBuff/Slot0/Buff"});
    });
    Tour::Leave(UI::PlayerTeamBuffBoxUI);
    tour.Visit("PlayerUniformBoxUI", [&] { return tour.Press("PlayerManagementBoxUI(Clone)/Uniform"); });
    Tour::Leave(UI::PlayerUniformBoxUI);
    // A piece of equipment made first, for the cards' slots below.
    tour.Visit("StuffManagerBoxUI", [&] { return tour.Press("PlayerManagementBoxUI(Clone)/Menu/Item2"); });
    tour.Visit("StuffManagerBoxUI-Making", [&] { return tour.Press("StuffManagerBoxUI(Clone)/Frame/Tab_Making"); },
               {"StuffManagerBoxUI(Clone)"});
    tour.Visit("ToolTipLabel", [&] { return tour.Press("StuffManagerBoxUI(Clone)/Frame/btn_Help"); },
               {"StuffManagerBoxUI(Clone)", "ToolTipUI(Clone)"});
    // The making page is nested inside the manager box, so its recipes are reached through the
    // manager's path. The first three recipes are offered, and one that can be pressed is enough
    // to show the result box.
    const std::string recipes = "StuffManagerBoxUI(Clone)/Frame/Pages/StuffMakingBoxUI(Clone)/Scroll/Content/";
    tour.Visit("ResultStuffMakingBoxUI", [&] {
        return tour.PressShown({recipes + "Recipe0/btn_Make", recipes + "Recipe1/btn_Make", recipes + "Recipe2/btn_Make"});
    });
    Tour::Leave(UI::ResultStuffMakingBoxUI);
    Tour::Leave(UI::StuffManagerBoxUI);

    tour.Visit("PlayerInvenBoxUI", [&] { return tour.Press("PlayerManagementBoxUI(Clone)/Menu/Item3"); });
    // The detail box opened here stays up through all the pages below, until the experience box
    // has been visited. Each page is left by the back button, because the buttons that follow
    // belong to the main page.
    tour.Visit("PlayerDetailBoxUI", [&] { return tour.PressCopy("PlayerInvenCardUI", 0, "Face"); });
    tour.Visit("SkillToolTipItemUI", [&] { return tour.Press("PlayerDetailBoxUI(Clone)/MainGroupUI/Skills/Skill0"); },
               {"PlayerDetailBoxUI(Clone)", "ToolTipUI(Clone)"});
    tour.Visit("PlayerDetailBoxUI-Info", [&] { return tour.Press("PlayerDetailBoxUI(Clone)/MainGroupUI/btn_Info"); },
               {"PlayerDetailBoxUI(Clone)"});
    tour.Press("PlayerDetailBoxUI(Clone)/btn_Back");
    tour.Visit("PlayerDetailBoxUI-Enchant", [&] { return tour.Press("PlayerDetailBoxUI(Clone)/MainGroupUI/btn_Enchant"); },
               {"PlayerDetailBoxUI(Clone)"});
    tour.Visit("ChangeJokerBoxUI", [&] { return tour.Press("PlayerDetailBoxUI(Clone)/EnchantGroupUI/btn_Joker"); });
    Tour::Leave(UI::ChangeJokerBoxUI);
    tour.Press("PlayerDetailBoxUI(Clone)/btn_Back");
    tour.Visit("PlayerDetailBoxUI-Equip", [&] { return tour.Press("PlayerDetailBoxUI(Clone)/MainGroupUI/btn_Equip"); },
               {"PlayerDetailBoxUI(Clone)"});
    // The same search through slots 0 to 4 as in TryTheCardsBoxes. A card with no fitting piece
    // opens nothing, and then the visit is left to one of the cards tried further down.
    for (int slot = 0; slot < 5 && !Tour::Shown("StuffBoxUI(Clone)"); ++slot)
        tour.Press("PlayerDetailBoxUI(Clone)/EquipGroupUI/Slots/Slot" + std::to_string(slot));
    if (Tour::Shown("StuffBoxUI(Clone)")) tour.Visit("StuffBoxUI", [] { return true; });
    Tour::Leave(UI::StuffBoxUI);
    tour.Press("PlayerDetailBoxUI(Clone)/btn_Back");
    tour.Visit("PlayerTendencyBoxUI", [&] { return tour.Press("PlayerDetailBoxUI(Clone)/MainGroupUI/btn_Property"); });
    tour.Visit("PlayerTendencyNodeDetailBoxUI", [&] { return tour.PressCopy("PlayerTendencyNodeIconUI"); });
    // The node's development is confirmed before the summary and the reset are asked for, so both
    // are opened on a tree whose development has been requested.
    tour.Press("PlayerTendencyNodeDetailBoxUI(Clone)/Frame/btn_DevelopOK");
    Tour::Leave(UI::PlayerTendencyNodeDetailBoxUI);
    tour.Visit("PlayerTendencyCompleteBoxUI", [&] { return tour.Press("PlayerTendencyBoxUI(Clone)/Frame/btn_Detail"); });
    Tour::Leave(UI::PlayerTendencyCompleteBoxUI);
    // The reset box may not open for this tree, so it is tried through VisitWhichever with a
    // single candidate and then left in either case.
    tour.VisitWhichever({"PlayerTendencyResetBoxUI"}, [&] { return tour.Press("PlayerTendencyBoxUI(Clone)/Frame/btn_Reset"); }, true);
    Tour::Leave(UI::PlayerTendencyResetBoxUI);
    Tour::Leave(UI::PlayerTendencyBoxUI);
    tour.Visit("PlayerExpBoxUI", [&] { return tour.Press("PlayerDetailBoxUI(Clone)/PlayerGroup/btn_Expup"); });
    Tour::Leave(UI::PlayerExpBoxUI);
    Tour::Leave(UI::PlayerDetailBoxUI);
    // Other cards, the storage's and the lineup's: a card enchanted to the full converts, the
    // tendency trees of the other kinds, a slot with equipment that fits, an enchanting that
    // succeeds.
    for (int i = 0; i < 4; ++i) {
        // TryTheCardsBoxes returns with the detail box still open, so each round first closes the
        // one from the card before. The call after the loop does the same for the last card.
        Tour::Leave(UI::PlayerDetailBoxUI);
        if (tour.PressCopy("PlayerInvenCardUI", i, "Face")) TryTheCardsBoxes(tour);
    }
    Tour::Leave(UI::PlayerDetailBoxUI);
    Tour::Leave(UI::PlayerInvenBoxUI);
    // Each pair gives the header tab and the slot beneath it. The first pair becomes
    // Roster/Header/PitcherTab and Roster/Lineup/Pitchers/SP1, and the tab has to be pressed first
    // so that its slots are the ones showing.
    const std::pair<const char*, const char*> lineup[] = {
        {"PitcherTab", "Pitchers/SP1"}, {"PitcherTab", "Pitchers/SP2"}, {"PitcherTab", "Pitchers/MR1"}, {"PitcherTab", "Pitchers/CP"},
        {"BatterTab", "Batters/Starting/FB"}, {"BatterTab", "Batters/Starting/SS"}, {"BatterTab", "Batters/Starting/LF"},
        {"BatterTab", "Batters/Starting/CF"}, {"BatterTab", "Batters/Starting/DH"}};
    for (const auto& [tab, slot] : lineup) {
        tour.Press(std::string("PlayerManagementBoxUI(Clone)/Roster/Header/") + tab);
        // A slot that cannot be pressed has opened no box, so there is nothing to close and the
        // loop moves straight on.
        if (!tour.Press(std::string("PlayerManagementBoxUI(Clone)/Roster/Lineup/") + slot)) continue;
        if (tour.Press("PlayerInfoBoxUI(Clone)/Frame/Actions/Detail")) TryTheCardsBoxes(tour);
        Tour::Leave(UI::PlayerDetailBoxUI);
        // The information box may or may not still be there once the detail box is gone, so its
        // close button is pressed only while it shows.
        if (Tour::Shown("PlayerInfoBoxUI(Clone)")) tour.Press("PlayerInfoBoxUI(Clone)/Frame/Close");
    }
    tour.Press("PlayerManagementBoxUI(Clone)/Roster/Header/BatterTab");
    Tour::Leave(UI::PlayerDetailBoxUI);
    Tour::Leave(UI::PlayerInvenBoxUI);
    Tour::Leave(UI::PlayerManagementBoxUI);
}

// The mailbox with a mail's detail and the receipt, and the item inventory with its boxes.
void VisitMailAndItems(Tour& tour) {
    tour.Visit("MailBoxUI", [&] { return tour.Press("MainBottomUI(Clone)/rootMenus/Icon2/button_Menu"); });
    // The rows are tried from 0 to 4 until one opens the detail box. The step's answer comes from
    // the box itself and not from the last press, so a row that opens nothing does no harm.
    tour.Visit("MailDetailBoxUI", [&] {
        for (int i = 0; i < 5 && !Tour::Shown("MailDetailBoxUI(Clone)"); ++i) tour.PressCopy("MailListItemUI", i, "Open");
        return Tour::Shown("MailDetailBoxUI(Clone)");
    });
    Tour::Leave(UI::MailDetailBoxUI);
    tour.Visit("ItemReceiveBoxUI", [&] { return tour.Press("MailBoxUI(Clone)/Frame/BundleReceive"); });
    Tour::Leave(UI::ItemReceiveBoxUI);
    Tour::Leave(UI::MailBoxUI);
    tour.Visit("ItemInvenBoxUI", [&] { return tour.Press("MainBottomUI(Clone)/rootMenus/Icon3/button_Menu"); });
    tour.Visit("ItemDetailTooltipUI", [&] { return tour.Press("ItemInvenBoxUI(Clone)/Detail/ViewGroup/btn_Tooltip"); },
               {"ItemInvenBoxUI(Clone)", "ToolTipUI(Clone)"});
    // Each item of the inventory used in turn, until a package and a joker have shown their boxes.
    for (int i = 0; i < 12; ++i) {
        // The tests run in this order for a reason: the icon must exist before it is pressed, and
        // the use button belongs to the item that press selected. An item without a use button is
        // skipped.
        if (!Tour::Copy("ItemIconUI", i) || !tour.PressCopy("ItemIconUI", i) ||
            !Tour::Shown("ItemInvenBoxUI(Clone)/Detail/UseGroup/btn_Use"))
            continue;
        // Using an item may open a package, a joker's selection or a plain receipt, and which one
        // it is becomes known only after the press.
        tour.VisitWhichever({"ItemPackageOpenBoxUI", "JokerSelectBoxUI", "ItemReceiveBoxUI"},
                            [&] { return tour.Press("ItemInvenBoxUI(Clone)/Detail/UseGroup/btn_Use"); });
        // The confirmation needs a candidate to press, so a joker without candidates goes straight
        // on to the closing of the boxes.
        if (Tour::Shown("JokerSelectBoxUI(Clone)") && Tour::Copy("CandidateTemplate"))
            tour.Visit("JokerConfirmBoxUI", [&] { return tour.PressCopy("CandidateTemplate"); });
        // The confirmation lies over the selection it came from, so it is closed first. The other
        // two are left whether or not this item opened them.
        for (UI box : {UI::JokerConfirmBoxUI, UI::JokerSelectBoxUI, UI::ItemPackageOpenBoxUI, UI::ItemReceiveBoxUI}) Tour::Leave(box);
    }
    Tour::Leave(UI::ItemInvenBoxUI);
    tour.Visit("RosterChangeBoxUI", [&] { return tour.Press("LobbySceneUI(Clone)/btn_RosterChange"); });
    Tour::Leave(UI::RosterChangeBoxUI);
    // Five fingers on a phone's screen open the developer console.
    tour.Visit("CheatKeyBoxUI", [] {
        // The platform is switched only for the gesture and put back before the wait, so the rest
        // of the tour runs on the real one.
        const Engine::RuntimePlatform platform = Engine::Platform::platform();
        Engine::Platform::SetPlatform(Engine::RuntimePlatform::Android);
        // All five touches begin before a frame runs, so the client sees them down together, at x
        // 200, 300, 400, 500 and 600. Two frames pass with the fingers held and two more after
        // they lift.
        for (int finger = 0; finger < 5; ++finger) Engine::Input::BeginTouch(finger, Engine::Vector2(200.0f + 100.0f * finger, 360.0f));
        Engine::Application::RunFrames(2);
        for (int finger = 0; finger < 5; ++finger) Engine::Input::EndTouch(finger);
        Engine::Application::RunFrames(2);
        Engine::Platform::SetPlatform(platform);
        return Tour::WaitFor("CheatKeyBoxUI(Clone)", 5);
    });
    Tour::Leave(UI::CheatKeyBoxUI);
}

// The campaign: its chapters, a chapter's stages, a stage's box with a roster's tool tip, and the
// stage's match watched to its end.
void VisitCampaign(Tour& tour) {
    // The chapter and stage pages are shown inside the campaign's own screen, with the top and
    // bottom bars around it, so these visits all look at the same three objects.
    const std::vector<std::string> campaign = {"CampaignSceneUI(Clone)", "MainTopUI(Clone)", "MainBottomUI(Clone)"};
    tour.Visit("CampaignChapterSceneUI", [&] { return tour.Press("LobbySceneUI(Clone)/btn_Campaign"); }, campaign);
    tour.Visit("CampaignStageSceneUI", [&] { return tour.PressCopy("ChapterItemTemplate"); }, campaign);
    tour.Visit("CampaignStageBoxUI", [&] { return tour.PressCopy("StageIconTemplate", 0, "mainIcon"); });
    tour.Visit("CampaignStageToolTipUI", [&] {
        return tour.PressShown({"CampaignStageBoxUI(Clone)/Panel/TeamGroupUI/HomeTeamUnitUI/go_BtnGroup/btn_Roster0",
                                "CampaignStageBoxUI(Clone)/Panel/TeamGroupUI/AwayTeamUnitUI/go_BtnGroup/btn_Roster0"});
    }, {"CampaignStageBoxUI(Clone)", "ToolTipUI(Clone)"});
    // The step waits for the play screen and then until the level has run for 20 seconds on the
    // engine's clock, so the visit falls into a running match and not on its first frame. Each
    // wait has a limit of 60 seconds of wall time.
    tour.Visit("GamePlaySceneUI", [&] {
        return tour.Press("CampaignStageBoxUI(Clone)/Panel/btn_GameStart") && Tour::WaitFor("GamePlaySceneUI(Clone)", 60) &&
               CensusClient::RunUntil([] { return Engine::Time::timeSinceLevelLoad() > 20.0f; }, 60);
    });
    // The match plays itself out and the client returns to the stages on its own. The limit is
    // five minutes, and a failure is fatal because the steps after it press buttons of that page.
    ASSERT_TRUE(Tour::WaitFor("CampaignStageSceneUI(Clone)", 300));
    tour.Visit("CampaignStageSceneUI-AfterTheMatch", [] { return true; }, campaign);
    // Two steps back are needed, from the stages to the chapters and from there to the lobby,
    // where VisitSeason presses its first button.
    tour.Press("CampaignStageSceneUI(Clone)/btn_Back");
    tour.Press("CampaignChapterSceneUI(Clone)/btn_Back");
    ASSERT_TRUE(Tour::WaitFor("LobbySceneUI(Clone)"));
}

// The season: its team and level pages, its lobby and a game the server plays.
void VisitSeason(Tour& tour) {
    const std::vector<std::string> season = {"SeasonSceneUI(Clone)"};
    tour.Visit("SeasonTeamSceneUI", [&] { return tour.Press("LobbySceneUI(Clone)/btn_GameStart"); }, season);
    tour.Visit("SeasonLevelSceneUI", [&] { return tour.Press("SeasonTeamSceneUI(Clone)/btn_Team0"); }, season);
    tour.Visit("SeasonLobbySceneUI", [&] { return tour.Press("SeasonLevelSceneUI(Clone)/btn_Level2"); }, season);
    // The server's season clock is set very fast in CensusClient, so the game is soon over. The
    // play screen has to be caught right after the press, before the client goes back to the
    // season's lobby.
    tour.Visit("SeasonPlaySceneUI", [&] {
        return tour.Press("SeasonLobbySceneUI(Clone)/btn_PlayStart") && Tour::WaitFor("SeasonPlaySceneUI(Clone)");
    }, season);
    ASSERT_TRUE(Tour::WaitFor("SeasonLobbySceneUI(Clone)", 60));
    // The season's pages keep the back key to themselves: the scene flow takes the user home.
    AppScene::Load(SceneType::LobbyScene, false);
    ASSERT_TRUE(Tour::WaitFor("LobbySceneUI(Clone)"));
}

// A break of each kind with its notice, then the way back through the login, and the club
// creation screen a new account would see.
void VisitBreaks(Tour& tour) {
    // The order of the table matters at its end: the notice of the last entry is the one still
    // showing after the loop, and pressing it is the way back to the login.
    const std::pair<BreakType, const char*> breaks[] = {{BreakType::Break_NetworkConnectError, "NetworkFailUI"},
                                                        {BreakType::Break_Maintaince, "MaintenanceUI"},
                                                        {BreakType::Break_VersionUpdate, "NewVersionUI"},
                                                        {BreakType::Break_LoginOverlap, "NotAvailableUI"}};
    for (const auto& [type, notice] : breaks) {
        const std::string path = std::string(notice) + "(Clone)";
        // The type is captured under a new name because a structured binding cannot be captured
        // directly in C++17. The path is copied into the step, so it does not depend on the loop's
        // variable.
        tour.Visit(std::string("BreakSceneUI-") + notice, [type = type, path] {
            AppBreak::UpdateBreakType(type);
            if (!Tour::WaitFor(path)) return false;
            // The maintenance notice reads its description from the configuration server.
            if (type == BreakType::Break_Maintaince)
                CensusClient::RunUntil([] { return !Engine::UIAutomation::ReadText(Engine::UIAutomation::Find("MaintenanceUI(Clone)/Panel/label_Desc")).empty(); }, 10);
            return true;
        }, {path});  // the notice lies over the whole break screen, its own OK control included
    }
    tour.Visit("LoginSceneUI-AfterTheBreak", [&] { return tour.Press("NotAvailableUI(Clone)") && Tour::WaitFor("LoginSceneUI(Clone)"); },
               {"LoginSceneUI(Clone)"});
    // Unlike the first start, no message box is answered on the way from the login to the lobby
    // here.
    ASSERT_TRUE(Tour::WaitFor("LobbySceneUI(Clone)", 60));
    // The scene is loaded directly because the sample account already has a club, so the login
    // never leads to it. Nothing after this step returns to the lobby, so it has to be the last
    // screen.
    tour.Visit("TeamCreateSceneUI", [] {
        AppScene::Load(SceneType::TeamCreateScene, true);
        return Tour::WaitFor("TeamCreateSceneUI(Clone)");
    });
}

class ScreenCensus : public ::testing::Test {
protected:
    // The console is silenced for the length of the test. GoogleTest runs TearDown after a fatal
    // assertion too, so the output comes back for the tests that follow.
    void SetUp() override { Engine::Debug::SetConsoleEnabled(false); }
    void TearDown() override { Engine::Debug::SetConsoleEnabled(true); }
};

TEST_F(ScreenCensus, EveryScreenOfTheContentOpensAndShowsItsTextsWhereAPressReachesThem) {
    // The tour is declared before the client, so it is destroyed after it. Its allowances are
    // filled in before the client exists, which means they are in place when the first message is
    // logged.
    Tour tour;
    AllowWhatTheClientMeans(tour.allowed);
    // The process id keeps two runs at the same time apart. Without it, one client's constructor
    // would wipe the folder the other is working in.
    CensusClient client(fs::temp_directory_path() / ("vesk-census-" + std::to_string(::getpid())));

    // The client passes through these screens by itself while starting, so they must be awaited in
    // the order they appear. The message box then holds the login until its button is pressed.
    tour.Visit("LogoSceneUI", [] { return Tour::WaitFor("LogoSceneUI(Clone)"); });
    tour.Visit("LoginSceneUI", [] { return Tour::WaitFor("LoginSceneUI(Clone)"); });
    tour.Visit("MessageBoxUI", [] { return Tour::WaitFor("MessageBoxUI(Clone)/Frame/btnOK"); });
    ASSERT_TRUE(tour.Press("MessageBoxUI(Clone)/Frame/btnOK"));
    ASSERT_TRUE(Tour::WaitFor("LobbySceneUI(Clone)", 60));

    // The macro ends the test as soon as a helper hits a fatal assertion; otherwise the next
    // helper would press buttons on a screen that never came up.
    ASSERT_NO_FATAL_FAILURE(VisitTeamManagement(tour));
    ASSERT_NO_FATAL_FAILURE(VisitRosterHub(tour));
    ASSERT_NO_FATAL_FAILURE(VisitMailAndItems(tour));
    ASSERT_NO_FATAL_FAILURE(VisitCampaign(tour));
    ASSERT_NO_FATAL_FAILURE(VisitSeason(tour));
    // The lobby is already showing when the season's helper returns, so this visit presses nothing
    // and names the lobby together with its two bars.
    tour.Visit("LobbySceneUI", [] { return true; }, {"LobbySceneUI(Clone)", "MainTopUI(Clone)", "MainBottomUI(Clone)"});
    ASSERT_NO_FATAL_FAILURE(VisitBreaks(tour));

    // Finish is called before the findings are read. A fatal assertion further up returns before
    // this point, so such a run ends without it.
    tour.Finish();
    std::string all;
    // The findings are joined into one text, each on an indented line, so a single failure reports
    // all of them and not just the first.
    for (const std::string& line : tour.findings) all += "  " + line + "\n";
    EXPECT_TRUE(tour.findings.empty()) << "the census found (build/census/findings.txt, each screen beside it):\n" << all;
}

}  // namespace

}  // namespace ScreenCensusTestLocal
