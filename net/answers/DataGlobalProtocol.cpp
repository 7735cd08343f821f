/*
 * Turns each answer from the server into what the player sees. The constructor fills one map from
 * answer number to reaction, and OnRecvMessage looks the number up and runs what it finds.
 * Typically a reaction lets its codec read the packet and fill a few locals, then passes the
 * Result to React, which either runs the success steps or goes to OnFailed. The success steps
 * combine a message or toast, a refresh of the top bar and a Notify to the registered pages; their
 * order differs between answers. The locals die with the reaction, so whatever a page or effect
 * may keep is passed as a shared pointer.
 */
#include "net/answers/DataGlobalProtocol.h"

#include "base/EnumNames.h"
#include "base/Format.h"
#include "club/card/PlayerBase.h"
#include "club/goods/Prices.h"
#include "club/goods/PurcahseResult.h"
#include "club/items/ItemBase.h"
#include "club/items/PackageContentInfo.h"
#include "club/items/UseItemResultInfo.h"
#include "club/mail/MailBase.h"
#include "club/roster/UserTeamManager.h"
#include "club/stuff/StuffBase.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamUpgradeApply.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/uniform/TeamUniformBase.h"
#include "core/effects/EffectPlayerEnchantInfo.h"
#include "core/effects/EffectSkillUpInfo.h"
#include "core/effects/EffectStuffMakingInfo.h"
#include "core/effects/EventActionManager.h"
#include "core/flow/AppBreak.h"
#include "engine/log/Debug.h"
#include "net/answers/PacketHandler.h"
#include "net/requests/GProtocol.h"
#include "tables/Utility.h"
#include "tables/card/PlayerTBL.h"
#include "tables/content/ItemTBL.h"
#include "tables/content/TeamListTBL.h"
#include "tables/progression/TeamBuffTBL.h"
#include "tables/progression/TendencyListTBL.h"
#include "tables/progression/UniformListTBL.h"
#include "ui/items/ItemPackageOpenBoxUI.h"
#include "ui/lobby/MainTopUI.h"
#include "ui/message/MessageUI.h"
#include "ui/overlay/ToastUI.h"
#include "ui/stuff/StuffManagerBoxUI.h"

#include <memory>
#include <string>
#include <vector>

namespace Net {

namespace {

using P = PROTOCOL_TYPE;

constexpr float ShowSeconds = 2.0f;

void Message(int stringId, MessageUI::Type type) { MessageUI::Active(stringId, type, ShowSeconds); }
void Message(const std::string& text, MessageUI::Type type) { MessageUI::Active(std::string_view(text), type, ShowSeconds); }
void Toast(int stringId) { ToastUI::Active(stringId, ShowSeconds); }
void Toast(const std::string& text) { ToastUI::Active(std::string_view(text), ShowSeconds); }
void Notify(P type) { PacketHandler::PacketAction(type); }
template <class T>
void Notify(P type, std::shared_ptr<T> value) {
    // The value travels in a std::any as exactly std::shared_ptr<T>. A page registered for another
    // T, even a base class of it, fails the cast and receives null, so T here must match the T of
    // the registration.
    PacketHandler::PacketAction<T>(type, std::move(value));
}

// Records the managers own are handed to the pages without a share of their ownership; the
// pages run at once, and the records live until the next login.
template <class T>
std::shared_ptr<T> Borrowed(T* record) {
    // This is the aliasing constructor over an empty owner: the pointer reads as record but has no
    // control block, so dropping the last copy deletes nothing. A null record gives a pointer that
    // tests false.
    return std::shared_ptr<T>(std::shared_ptr<T>(), record);
}

// The manager's lookup yields a plain pointer, so the list is searched for the shared pointer
// holding that same object; pages then get a real share in it, unlike a Borrowed record. An id the
// manager does not know ends in null.
std::shared_ptr<TeamBuffBase> FindBuff(int buffTID) {
    const TeamBuffBase* found = TeamBuffManager::Inst().GetTeamBuffBase(buffTID);
    for (const auto& held : TeamBuffManager::Inst().lstBuffBase) {
        if (held.get() == found) return held;
    }
    return nullptr;
}

// Null when the manager has no rune of that id, so a caller can test the result before notifying.
std::shared_ptr<TeamUpgradeRuneBase> FindRune(int runeID) { return Borrowed(TeamUpgradeManager::Inst().GetRuneBase(runeID)); }

// The codec, then the success steps or the failure reaction.
void React(const Result& result, const std::function<void()>& onSuccess) {
    // The codec has already run as the argument of this call, so the locals it fills are set
    // before onSuccess starts. onSuccess is called here and not stored, which is why callers may
    // capture those locals by reference.
    if (!result.isOK()) {
        DataGlobalProtocol::OnFailed(result);
        return;
    }
    onSuccess();
}

// The message of an equipped buff, with the buff's name: a text of its own, as 1101012 is the
// "just now" of a user's connect state.
constexpr int TeamBuffEquippedString = 1101092;

// Formats twice: the buff's own name text takes its condition value first, and the result is then
// placed in the equipped message. An id without a row shows nothing.
void BuffMessage(int buffTID) {
    const TeamBuffData* row = TeamBuffTBL::GetData(buffTID);
    if (!row) return;
    const std::string inner = Manage::Utility::GetStringFormat(row->nameTID, row->conditionValue);
    Message(Manage::Utility::GetStringFormat(TeamBuffEquippedString, inner), MessageUI::Type::Check);
}

// An id without a uniform row names the club's default uniform.
void UniformMessage(int uniformID) {
    if (!UniformListTBL::GetData(uniformID)) {
        if (const TeamListData* team = TeamListTBL::GetData(UserTeamManager::Inst().teamTID)) uniformID = team->teamUniform;
    }
    // Looked up again because the id may just have been replaced by the team's. When that one has
    // no row either, no message appears.
    if (const UniformListData* row = UniformListTBL::GetData(uniformID))
        Message(Manage::Utility::GetStringFormat(1101027, Manage::Utility::GetString(row->uniformName)), MessageUI::Type::Check);
}

// An empty list shows nothing: there is no card to name.
void LockMessage(const std::vector<std::shared_ptr<PlayerBase>>& cards) {
    if (cards.empty() || !cards.front()) return;
    const PlayerBase& card = *cards.front();
    // Only the first card is read, so after locking three cards the message carries the name and
    // lock state of the first alone.
    const std::string state = Manage::Utility::GetString(card.isLock ? 1040027 : 1040028);
    Message(Manage::Utility::GetStringFormat(1040026, card.name(), state), MessageUI::Type::Check);
}

// An item named "Bat" bought 3 times reads "Bat x3 구매 완료". Without an item row there is no name to
// show, and the toast is left out.
void PurchaseToast(const PurcahseResult& result) {
    if (const ItemData* row = ItemTBL::GetData(result.purchaseItemID))
        Toast(Text::Format("{0} x{1} 구매 완료", row->itemName(), result.purchaseItemCount));
}

// Money results name the last of them; items and cards gather by kind and id. A money result
// whose item has no row adds no text, and an empty text shows no toast.
void ItemUseSummary(const UseItemResultInfo& info) {
    std::string text;
    std::vector<PackageContentInfo> contents;
    for (const UseItemResult& r : info.lstItems) {
        switch (r.getItemType) {
            case UseItemResult::Type::Gold:
            case UseItemResult::Type::Cash:
                if (const ItemData* row = ItemTBL::GetData(r.getItemID)) {
                    // Assigned, not appended: after a Gold and then a Cash result, only the Cash
                    // text is left.
                    text = Manage::Utility::GetStringFormat(
                        1060011, row->itemDesc(), r.useItemCount,
                        Manage::Utility::GetNumberString(Prices::ItemUseWorth(row->itemEffectValue, r.useItemCount)),
                        row->itemName());
                }
                break;
            case UseItemResult::Type::Item:
                // The row is checked first so that an id the tables do not know never reaches the
                // box.
                if (ItemTBL::GetData(r.getItemID)) AddPackageContent(contents, PackageContentType::Item, r.getItemID, r.getItemCount);
                break;
            case UseItemResult::Type::Player:
                if (PlayerTBL::GetData(r.getItemID))
                    AddPackageContent(contents, PackageContentType::PlayerCard, r.getItemID, r.getItemCount);
                break;
            default: break;
        }
    }
    // A level-up shows neither the box nor the toast from here. The results were gathered into
    // locals only, so leaving at this point changes nothing else.
    if (info.isLevelup()) return;
    // The box wins over the toast: one Gold and one Item result open the box with the item, and
    // the Gold text is dropped.
    if (!contents.empty()) {
        ItemPackageOpenBoxUI::Open(contents, false);
    } else if (!text.empty()) {
        Toast(text);
    }
}

// Only 0 and 1 have a break of their own; a value such as 7 falls to the application error.
BreakType LogoutBreak(std::uint8_t type) {
    switch (type) {
        case 1: return BreakType::Break_Maintaince;
        case 0: return BreakType::Break_LoginOverlap;
        default: return BreakType::Break_AppError;
    }
}

// The answers whose success only notifies their pages.
constexpr P NotifyOnly[] = {P::A_TEAM_BUFF_UPDATE, P::A_TEAM_BUFF_SLOT_UNEQUIP, P::A_PLAYER_TENDENCY_NEW,
                            P::A_PLAYER_TENDENCY_LEVELUP, P::A_ROSTER_CHANGE, P::A_ROSTER_COPY, P::A_ITEM_USE_JOKER,
                            P::A_MAIL_REMOVE};

// The default branch stands for A_MAIL_REMOVE. A number added to NotifyOnly therefore needs its
// own case here too, or its packet would be read by the mail codec.
Result NotifyOnlyCodec(P type, PacketRead& reader) {
    switch (type) {
        case P::A_TEAM_BUFF_UPDATE: return GProtocol::OnRecv_A_TEAM_BUFF_UPDATE(reader);
        case P::A_TEAM_BUFF_SLOT_UNEQUIP: return GProtocol::OnRecv_A_TEAM_BUFF_SLOT_UNEQUIP(reader);
        case P::A_PLAYER_TENDENCY_NEW: return GProtocol::OnRecv_A_PLAYER_TENDENCY_NEW(reader);
        case P::A_PLAYER_TENDENCY_LEVELUP: return GProtocol::OnRecv_A_PLAYER_TENDENCY_LEVELUP(reader);
        case P::A_ROSTER_CHANGE: return GProtocol::OnRecv_A_ROSTER_CHANGE(reader);
        case P::A_ROSTER_COPY: return GProtocol::OnRecv_A_ROSTER_COPY(reader);
        case P::A_ITEM_USE_JOKER: return GProtocol::OnRecv_A_ITEM_USE_JOKER(reader);
        default: return GProtocol::OnRecv_A_MAIL_REMOVE(reader);
    }
}

// The lineup answers: a message, then their pages.
struct LineupAnswer {
    P type;
    // A plain function pointer, which lets the whole table be constexpr.
    Result (*codec)(PacketRead&);
    int message;
};
// The four manual changes share one text, and optimizing has its own. A row is all a lineup answer
// needs: AddRoster builds its reaction from it.
constexpr LineupAnswer LineupAnswers[] = {
    {P::A_LINEUP_CHANGE_PLAYER, &GProtocol::OnRecv_A_LINEUP_CHANGE_PLAYER, 1101042},
    {P::A_LINEUP_SWAP_LINEINDEX, &GProtocol::OnRecv_A_LINEUP_SWAP_LINEINDEX, 1101042},
    {P::A_LINEUP_SWAP_PLAYER, &GProtocol::OnRecv_A_LINEUP_SWAP_PLAYER, 1101042},
    {P::A_LINEUP_SWAP_POSITION, &GProtocol::OnRecv_A_LINEUP_SWAP_POSITION, 1101042},
    {P::A_LINEUP_OPTIMIZE, &GProtocol::OnRecv_A_LINEUP_OPTIMIZE, 1101058},
};

}  // namespace

DataGlobalProtocol::DataGlobalProtocol() {
    // Goes round React: whatever the codec makes of the packet, the break type is updated and no
    // failure toast is shown.
    reactions_[P::E_ACCOUNT_LOGOUT] = [](PacketRead& r) {
        std::uint8_t type = 0;
        GProtocol::OnRecv_E_ACCOUNT_LOGOUT(r, type);
        AppBreak::UpdateBreakType(LogoutBreak(type));
    };
    reactions_[P::A_USER_NAME] = [](PacketRead& r) {
        React(GProtocol::OnRecv_A_USER_NAME(r), [] {
            Notify(P::A_USER_NAME);
            MainTopUI::Refresh();
            Message(1021310, MessageUI::Type::Check);
        });
    };
    reactions_[P::A_CHEAT] = [](PacketRead& r) {
        // Held by a shared pointer because the pages receive the text itself and may keep it after
        // this reaction has returned.
        auto text = std::make_shared<std::string>();
        React(GProtocol::OnRecv_A_CHEAT(r, *text), [&] { Notify(P::A_CHEAT, text); });
    };
    for (const P type : NotifyOnly) {
        // The number is captured by value, since the reaction runs long after this loop variable
        // is gone.
        reactions_[type] = [type](PacketRead& r) { React(NotifyOnlyCodec(type, r), [type] { Notify(type); }); };
    }
    AddTeam();
    AddPlayer();
    AddRoster();
    AddItems();
    AddMail();
}

// In these reactions the id starts at 0 and is filled by the codec. It is looked up only in the
// success steps, once the codec has had its chance to update the managers.
void DataGlobalProtocol::AddTeam() {
    reactions_[P::A_TEAM_DECK_OPEN] = [](PacketRead& r) {
        React(GProtocol::OnRecv_A_TEAM_DECK_OPEN(r), [] {
            Message(1010031, MessageUI::Type::Finish);
            Notify(P::A_TEAM_DECK_OPEN);
            MainTopUI::Refresh();
        });
    };
    reactions_[P::A_TEAM_BUFF_NEW] = [](PacketRead& r) {
        int id = 0;
        React(GProtocol::OnRecv_A_TEAM_BUFF_NEW(r, id), [&] {
            // The pages are notified even when the buff is not found, so a callback must be ready
            // for null.
            Notify(P::A_TEAM_BUFF_NEW, FindBuff(id));
            MainTopUI::Refresh();
        });
    };
    reactions_[P::A_TEAM_UPGRADE_NEW] = [](PacketRead& r) {
        int id = 0;
        React(GProtocol::OnRecv_A_TEAM_UPGRADE_NEW(r, id), [&] {
            MainTopUI::Refresh();
            // Unlike the other rune answers, this one tells the pages only when the rune exists.
            // The top bar is refreshed before the test and so does not depend on it.
            if (auto rune = FindRune(id)) Notify(P::A_TEAM_UPGRADE_NEW, std::move(rune));
        });
    };
    reactions_[P::A_TEAM_BUFF_FAST_PRODUCT] = [](PacketRead& r) {
        int id = 0;
        React(GProtocol::OnRecv_A_TEAM_BUFF_FAST_PRODUCT(r, id), [&] {
            Notify(P::A_TEAM_BUFF_FAST_PRODUCT, FindBuff(id));
            MainTopUI::Refresh();
        });
    };
    reactions_[P::A_TEAM_UPGRADE_FAST_PRODUCT] = [](PacketRead& r) {
        int id = 0;
        React(GProtocol::OnRecv_A_TEAM_UPGRADE_FAST_PRODUCT(r, id), [&] {
            Message(1030006, MessageUI::Type::Check);
            MainTopUI::Refresh();
            // No test here: an unknown id still notifies, with a null rune.
            Notify(P::A_TEAM_UPGRADE_FAST_PRODUCT, FindRune(id));
        });
    };
    reactions_[P::A_TEAM_UPGRADE_UPDATE] = [](PacketRead& r) {
        int id = 0;
        React(GProtocol::OnRecv_A_TEAM_UPGRADE_UPDATE(r, id), [&] {
            Message(1020021, MessageUI::Type::Finish);
            Notify(P::A_TEAM_UPGRADE_UPDATE, FindRune(id));
            // Runs after the pages, so their callbacks execute before the upgrade is applied; code
            // in a page must not count on the applied effect yet.
            Manage::TeamUpgradeApply::ApplyTeamUpgrade(id);
        });
    };
    reactions_[P::A_TEAM_BUFF_SLOT_EQUIP] = [](PacketRead& r) {
        int id = 0;
        React(GProtocol::OnRecv_A_TEAM_BUFF_SLOT_EQUIP(r, id), [&] {
            BuffMessage(id);
            Notify(P::A_TEAM_BUFF_SLOT_EQUIP);
        });
    };
    reactions_[P::A_BADGE_EQUIP] = [](PacketRead& r) {
        React(GProtocol::OnRecv_A_BADGE_EQUIP(r), [] {
            Notify(P::A_BADGE_EQUIP);
            MainTopUI::Refresh();
        });
    };
    reactions_[P::A_UNIFORM_BUY] = [](PacketRead& r) {
        std::shared_ptr<TeamUniformBase> uniform;
        React(GProtocol::OnRecv_A_UNIFORM_BUY(r, uniform), [&] {
            Message(1021207, MessageUI::Type::Check);
            // The uniform is passed on as the codec left it, null included.
            Notify(P::A_UNIFORM_BUY, uniform);
            MainTopUI::Refresh();
        });
    };
    reactions_[P::A_UNIFORM_EQUIP] = [](PacketRead& r) {
        int id = 0;
        React(GProtocol::OnRecv_A_UNIFORM_EQUIP(r, id), [&] {
            UniformMessage(id);
            Notify(P::A_UNIFORM_EQUIP);
        });
    };
}

void DataGlobalProtocol::AddPlayer() {
    reactions_[P::A_PLAYER_LOCK] = [](PacketRead& r) {
        // The pages get the full list, while the message above them speaks of its first card. The
        // vector is shared so that a page can hold on to it.
        auto cards = std::make_shared<std::vector<std::shared_ptr<PlayerBase>>>();
        React(GProtocol::OnRecv_A_PLAYER_LOCK(r, *cards), [&] {
            LockMessage(*cards);
            Notify(P::A_PLAYER_LOCK, cards);
        });
    };
    reactions_[P::A_PLAYER_TENDENCY_LINE_NEW] = [](PacketRead& r) {
        const PlayerTendencyNodeData* node = nullptr;
        React(GProtocol::OnRecv_A_PLAYER_TENDENCY_LINE_NEW(r, node), [&] {
            // Without a node there is no name to put in the text. Only the message is skipped; the
            // pages are still told.
            if (node)
                Message(Manage::Utility::GetStringFormat(1102021, Manage::Utility::GetString(node->nodeNameID)),
                        MessageUI::Type::Finish);
            Notify(P::A_PLAYER_TENDENCY_LINE_NEW);
        });
    };
    reactions_[P::A_PLAYER_TENDENCY_CLEAR] = [](PacketRead& r) {
        React(GProtocol::OnRecv_A_PLAYER_TENDENCY_CLEAR(r), [] {
            Toast(1102027);
            Notify(P::A_PLAYER_TENDENCY_CLEAR);
        });
    };
    reactions_[P::A_PLAYER_ENCHANT_UP] = [](PacketRead& r) {
        std::shared_ptr<PlayerBase> card;
        // Both infos exist before the codec runs because it fills them through references. On
        // failure they are dropped without having been queued.
        auto skillUp = std::make_shared<EffectSkillUpInfo>();
        auto enchant = std::make_shared<EffectPlayerEnchantInfo>();
        React(GProtocol::OnRecv_A_PLAYER_ENCHANT_UP(r, card, *skillUp, *enchant), [&] {
            // The skill-up goes into the queue ahead of the enchant, and both are in it before any
            // page reacts to the card.
            EventActionManager::Inst().PushEvent(skillUp);
            EventActionManager::Inst().PushEvent(enchant);
            Notify(P::A_PLAYER_ENCHANT_UP, card);
        });
    };
    reactions_[P::A_PLAYER_STUFF_EQUIP] = [](PacketRead& r) {
        std::shared_ptr<PlayerBase> card;
        React(GProtocol::OnRecv_A_PLAYER_STUFF_EQUIP(r, card), [&] {
            MainTopUI::RefreshMoney();
            Toast(1050312);
            Notify(P::A_PLAYER_STUFF_EQUIP, card);
        });
    };
    reactions_[P::A_PLAYER_STUFF_UNEQUIP] = [](PacketRead& r) {
        std::shared_ptr<PlayerBase> card;
        React(GProtocol::OnRecv_A_PLAYER_STUFF_UNEQUIP(r, card), [&] {
            Toast(1050316);
            Notify(P::A_PLAYER_STUFF_UNEQUIP, card);
        });
    };
    reactions_[P::A_PLAYER_STUFF_MAKE] = [](PacketRead& r) {
        std::shared_ptr<StuffBase> stuff;
        React(GProtocol::OnRecv_A_PLAYER_STUFF_MAKE(r, stuff), [&] {
            MainTopUI::RefreshMoney();
            StuffManagerBoxUI::Close(true);
            // The pages are not notified here. The effect carries that step in onRefreshUI, so a
            // page of this answer waits for the effect; adding a Notify to this reaction would
            // refresh it early and then a second time.
            auto effect = std::make_shared<EffectStuffMakingInfo>(stuff);
            effect->onRefreshUI = &DataGlobalProtocol::StuffMakingRefreshUI;
            EventActionManager::Inst().PushEvent(effect);
        });
    };
    reactions_[P::A_PLAYER_STUFF_RELEASE] = [](PacketRead& r) {
        auto items = std::make_shared<std::vector<std::shared_ptr<ItemBase>>>();
        React(GProtocol::OnRecv_A_PLAYER_STUFF_RELEASE(r, *items), [&] {
            MainTopUI::RefreshMoney();
            Notify(P::A_PLAYER_STUFF_RELEASE, items);
        });
    };
}

void DataGlobalProtocol::AddRoster() {
    for (const LineupAnswer& answer : LineupAnswers) {
        // Each reaction keeps its own copy of the row, so codec, text and number stay together.
        // The inner lambda can use a reference because React finishes before the reaction returns.
        reactions_[answer.type] = [answer](PacketRead& r) {
            React(answer.codec(r), [&] {
                Message(answer.message, MessageUI::Type::Check);
                Notify(answer.type);
            });
        };
    }
}

void DataGlobalProtocol::AddItems() {
    reactions_[P::A_SHOPPRODUCT_LIST] = [](PacketRead& r) {
        // No React here: the pages are notified whatever the outcome of the codec, and OnFailed is
        // not reached from this answer.
        GProtocol::OnRecv_A_SHOPPRODUCT_LIST(r);
        Notify(P::A_SHOPPRODUCT_LIST);
    };
    reactions_[P::A_SHOPPRODUCT_PURCHASE] = [](PacketRead& r) {
        std::shared_ptr<PurcahseResult> bought;
        React(GProtocol::OnRecv_A_SHOPPRODUCT_PURCHASE(r, bought), [&] {
            MainTopUI::RefreshMoney();
            Notify(P::A_SHOPPRODUCT_PURCHASE, bought);
            // A missing purchase result skips the toast alone; the pages have already been
            // notified with null.
            if (bought) PurchaseToast(*bought);
        });
    };
    reactions_[P::A_ITEM_USE] = [](PacketRead& r) {
        std::shared_ptr<UseItemResultInfo> info;
        React(GProtocol::OnRecv_A_ITEM_USE(r, info), [&] {
            MainTopUI::RefreshMoney();
            // The box or toast is put up before the pages run, and a null info skips just this
            // summary.
            if (info) ItemUseSummary(*info);
            Notify(P::A_ITEM_USE, info);
        });
    };
    reactions_[P::A_ITEM_PLAYER_EXP_USE] = [](PacketRead& r) {
        std::shared_ptr<PlayerBase> card;
        React(GProtocol::OnRecv_A_ITEM_PLAYER_EXP_USE(r, card), [&] { Notify(P::A_ITEM_PLAYER_EXP_USE, card); });
    };
    reactions_[P::A_ITEM_JOKER_EXCHANGE_CARD] = [](PacketRead& r) {
        std::shared_ptr<PlayerBase> card;
        React(GProtocol::OnRecv_A_ITEM_JOKER_EXCHANGE_CARD(r, card), [&] {
            Toast(1050103);
            Notify(P::A_ITEM_JOKER_EXCHANGE_CARD, card);
        });
    };
    reactions_[P::A_CARD_EXCHANGE_ITEM_JOKER] = [](PacketRead& r) {
        std::shared_ptr<ItemBase> joker;
        std::int32_t count = 0;
        React(GProtocol::OnRecv_A_CARD_EXCHANGE_ITEM_JOKER(r, joker, count), [&] {
            // Both the joker and its table row may be missing; the name id is then 0, and the
            // toast and the notification still go out.
            const int name = joker && joker->itemData ? joker->itemData->nameStringTID : 0;
            Toast(Manage::Utility::GetStringFormat(1050505, Manage::Utility::GetString(name), count));
            Notify(P::A_CARD_EXCHANGE_ITEM_JOKER);
        });
    };
}

void DataGlobalProtocol::AddMail() {
    reactions_[P::A_MAIL_LIST] = [](PacketRead& r) {
        int added = 0;
        int page = 0;
        React(GProtocol::OnRecv_A_MAIL_LIST(r, added, page), [&] {
            // A first page counts even when empty, so the list can show that there is no mail.
            // Later pages count only if they brought something: page 1 with 0 added notifies, page
            // 3 with 0 does not, page 3 with 5 does.
            if (added > 0 || page == 1) Notify(P::A_MAIL_LIST);
        });
    };
    reactions_[P::A_MAIL_VIEW] = [](PacketRead& r) {
        std::shared_ptr<MailBase> mail;
        React(GProtocol::OnRecv_A_MAIL_VIEW(r, mail), [&] { Notify(P::A_MAIL_VIEW, mail); });
    };
    reactions_[P::A_MAIL_RECV] = [](PacketRead& r) {
        // The codec supplies the list itself, so it may still be null when the pages receive it.
        std::shared_ptr<std::vector<PackageContentInfo>> contents;
        React(GProtocol::OnRecv_A_MAIL_RECV(r, contents), [&] { Notify(P::A_MAIL_RECV, contents); });
    };
}

void DataGlobalProtocol::OnRecvMessage(PROTOCOL_TYPE type, PacketRead& reader) {
    Engine::Debug::Log(Text::Format("[ Global ] RECV Packet >> {0} !!", EnumName(type)));
    const auto it = reactions_.find(type);
    // A number without a reaction is logged and dropped with its body unread. find is used, not
    // operator[], which would insert an empty function whose call throws.
    if (it == reactions_.end()) {
        Engine::Debug::LogWarning("##Network : " + std::string(EnumName(type)));
        return;
    }
    it->second(reader);
}

// No number of this kind has a reaction: each one leaves a warning and then an error in the log,
// and its body is not read.
void DataGlobalProtocol::OnRecvMessage(PROTOCOL_TYPE_AX type, PacketRead& /*reader*/) {
    Engine::Debug::LogWarning("##Network : " + std::string(EnumName(type)));
    OnRecv_UnknownProtocolAx(type);
}

void DataGlobalProtocol::OnRecv_UnknownProtocolAx(PROTOCOL_TYPE_AX type) {
    Engine::Debug::LogError(Text::Format("Unknown protocol ax receive!!! : {0}", EnumName(type)));
}

// Notifies without a value, so the making answer suits plain or body pages; a typed PageAction<T>
// would only log an error.
void DataGlobalProtocol::StuffMakingRefreshUI() { Notify(P::A_PLAYER_STUFF_MAKE); }

// The toast and the log share one text, so what the player saw can be found in the log next to the
// packet name.
void DataGlobalProtocol::OnFailed(const Result& result) {
    const std::string text = result.ToString();
    Toast(text);
    Engine::Debug::LogError(Text::Format("#Network : OnRecv_{0} Error {1}", result.packetName(), text));
}

}  // namespace Net
