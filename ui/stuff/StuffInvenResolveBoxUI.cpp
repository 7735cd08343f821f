/*
 * Shows one piece with the price of its release and passes the release on after an OK. Open stores
 * the sender and then fills the box through Apply; OnClickOK repeats the price and balance checks
 * before it sends. CostRow supplies the price row to both, looked up by the piece's grade and
 * kind, so the price shown and the price checked come from the same table. stuffBase ties these
 * steps together, and without it OK does nothing.
 */
#include "ui/stuff/StuffInvenResolveBoxUI.h"

#include "base/Format.h"
#include "base/SpriteAtlasType.h"
#include "club/account/UserInfo.h"
#include "club/goods/Prices.h"
#include "club/stuff/StuffBase.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "tables/Utility.h"
#include "tables/progression/StuffListTBL.h"
#include "tables/progression/StuffRemoveTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToastUI.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/toolkit/UITexture.h"

VESK_COMPONENT(StuffInvenResolveBoxUI, "StuffInvenResolveBoxUI", UIBase) {
    f.Field("texture_Icon", &StuffInvenResolveBoxUI::texture_Icon);
    f.Field("sprite_IconBG", &StuffInvenResolveBoxUI::sprite_IconBG);
    f.Field("label_Name", &StuffInvenResolveBoxUI::label_Name);
    f.Field("label_Notice1", &StuffInvenResolveBoxUI::label_Notice1);
    f.Field("label_Notice2", &StuffInvenResolveBoxUI::label_Notice2);
    f.Field("sprite_Cost", &StuffInvenResolveBoxUI::sprite_Cost);
    f.Field("label_OK", &StuffInvenResolveBoxUI::label_OK);
    f.Field("label_Cancel", &StuffInvenResolveBoxUI::label_Cancel);
}

namespace {

constexpr int Notice1String = 1050628;
constexpr int Notice2String = 1050629;
constexpr int ConfirmString = 1050630;
constexpr int ShortString = 1050641;
constexpr int CancelString = 1050631;
constexpr int ResolveNoMoneyToast = 1010030;

[[maybe_unused]] const bool resolveMethods = [] {
    Engine::Methods<StuffInvenResolveBoxUI>::Register("OnClickOK", &StuffInvenResolveBoxUI::OnClickOK);
    Engine::Methods<StuffInvenResolveBoxUI>::Register("OnClose", &StuffInvenResolveBoxUI::OnClose);
    return true;
}();

// Only these two types are compared with the user's balance; a price in another type is neither
// shown on the OK label nor checked before sending.
bool IsWallet(MoneyType type) { return type == MoneyType::Gold || type == MoneyType::Cash; }

}  // namespace

// Returns null when the box cannot be opened, and then sendRelease is dropped without being
// called. The caller's function is moved into the box, which keeps it for a later OK.
StuffInvenResolveBoxUI* StuffInvenResolveBoxUI::Open(const std::shared_ptr<StuffBase>& entry, bool,
                                                     std::function<bool(int stuffUID)> sendRelease) {
    auto* box = MainUI::ActiveUI<StuffInvenResolveBoxUI>(eUIRootType::Overlay, UI::StuffInvenResolveBoxUI,
                                                         UIResc("StuffManagerBoxUI/StuffInvenResolveBoxUI"), Depth, true, false);
    if (!box) {
        Engine::Debug::LogError("[StuffInvenResolveBoxUI] the box StuffManagerBoxUI/StuffInvenResolveBoxUI could not be opened");
        return nullptr;
    }
    box->sendRelease = std::move(sendRelease);
    box->Apply(entry);
    return box;
}

void StuffInvenResolveBoxUI::Init() {
    UIUtil::SetText(label_Notice1.get(), Notice1String);
    UIUtil::SetText(label_Notice2.get(), Notice2String);
}

// Null without a piece or without a table row for its grade and kind; both callers have to handle
// that.
const StuffRemoveData* StuffInvenResolveBoxUI::CostRow() const {
    return stuffBase ? StuffRemoveTBL::GetData(stuffBase->stuffGrade(), stuffBase->stuffKind()) : nullptr;
}

void StuffInvenResolveBoxUI::Apply(const std::shared_ptr<StuffBase>& entry) {
    stuffBase = entry;
    if (!entry) return;
    const StuffData* row = entry->stuffData();
    if (row) {
        UIUtil::SetRawImage(texture_Icon.get(), "Texture/StuffIcon", row->icon);
        UIUtil::SetSpritePatchImage(sprite_IconBG.get(), SpriteAtlasType::Item, row->iconBG, false);
    }
    // A piece without a design row is still named, as "-", so it can be released too.
    UIUtil::SetText(label_Name.get(), row ? Manage::Utility::GetString(row->nameStr) : std::string("-"));
    UIUtil::SetText(label_Cancel.get(), CancelString);
    const StuffRemoveData* cost = CostRow();
    if (!cost) return;
    if (cost->moneyType == MoneyType::Gold) UIUtil::SetSpritePatchImage(sprite_Cost.get(), SpriteAtlasType::Item, "C_CASH_001", false);
    if (cost->moneyType == MoneyType::Cash) UIUtil::SetSpritePatchImage(sprite_Cost.get(), SpriteAtlasType::Item, "C_CASH_002", false);
    if (!IsWallet(cost->moneyType)) return;
    const Prices::Money price = Prices::StuffRelease(*cost);
    // Having exactly the price is enough: 500 owned against 500 is not short, 499 is. The label
    // takes the amount in both cases, and a shortage changes only its text, not whether OK can be
    // clicked.
    const bool shortOf = UserInfo::GetMoney(cost->moneyType) < price.amount;
    UIUtil::SetText(label_OK.get(), shortOf ? ShortString : ConfirmString, Manage::Utility::GetMoneyText(price.amount));
}

// Each failed check returns before the box hides, so the user can still cancel or try again.
void StuffInvenResolveBoxUI::OnClickOK() {
    if (!stuffBase) return;
    const StuffRemoveData* cost = CostRow();
    if (!cost) {
        // Without a price the server would be asked for a release nobody was shown the cost of.
        Engine::Debug::LogError(Text::Format("[StuffInvenResolveBoxUI] no StuffRemove row for grade {0} kind {1}; not released",
                                             EnumName(stuffBase->stuffGrade()), EnumName(stuffBase->stuffKind())));
        return;
    }
    // Checked again because the balance may have changed since Apply wrote the label. This is the
    // same comparison turned round, so an equal balance passes here too.
    if (IsWallet(cost->moneyType) && Prices::StuffRelease(*cost).amount > UserInfo::GetMoney(cost->moneyType)) {
        ToastUI::Active(ResolveNoMoneyToast, ToastUI::defaultSeconds);
        return;
    }
    // Calling an empty std::function would throw, so a missing link is logged instead.
    if (!sendRelease) {
        Engine::Debug::LogError("[StuffInvenResolveBoxUI] no link sendStuffRelease");
        return;
    }
    // The returned bool is not used: the box closes once the request is handed over, whatever the
    // outcome.
    sendRelease(stuffBase->uID());
    SetActive(false);
}

void StuffInvenResolveBoxUI::OnClose() { SetActive(false); }

// Closing from outside equals a cancel: the box hides and nothing is sent.
bool StuffInvenResolveBoxUI::Shuts() {
    OnClose();
    return true;
}
