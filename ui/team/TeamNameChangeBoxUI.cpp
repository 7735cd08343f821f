/*
 * Collects a new club name and passes it to whoever opened the box, without sending it itself.
 * Open redraws the price and empties the entry, OnClickInput copies the field into teamName, and
 * OnClickChange hands that copy to onClickChange. CheckName and IsFreeChange are static because
 * the caller applies the same rules before it sends. The box is closed by cancel, by Shuts or from
 * outside through OnClose.
 */
#include "ui/team/TeamNameChangeBoxUI.h"

#include "base/text/StringUtil.h"
#include "base/text/Utf16.h"
#include "club/account/AccountUtility.h"
#include "club/account/UserInfo.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/content/GameCommonTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/UIUtility.h"

VESK_COMPONENT(TeamNameChangeBoxUI, "TeamNameChangeBoxUI", UIBase) {
    f.Field("label_CurrentTitle", &TeamNameChangeBoxUI::label_CurrentTitle);
    f.Field("label_CurrentName", &TeamNameChangeBoxUI::label_CurrentName);
    f.Field("label_Before", &TeamNameChangeBoxUI::label_Before);
    f.Field("label_First", &TeamNameChangeBoxUI::label_First);
    f.Field("label_Ask", &TeamNameChangeBoxUI::label_Ask);
    f.Field("inputField", &TeamNameChangeBoxUI::inputField);
    f.Field("label_Cancel", &TeamNameChangeBoxUI::label_Cancel);
    f.Field("btn_Change", &TeamNameChangeBoxUI::btn_Change);
    f.Field("label_Change", &TeamNameChangeBoxUI::label_Change);
    f.Field("img_ChangeIcon", &TeamNameChangeBoxUI::img_ChangeIcon);
}

namespace {

constexpr int NameChangeBoxDepth = 930;
constexpr int IconColor = 98;

[[maybe_unused]] const bool nameBoxMethods = [] {
    using M = Engine::Methods<TeamNameChangeBoxUI>;
    M::Register("OnClickInput", &TeamNameChangeBoxUI::OnClickInput);
    M::Register("OnClickChange", &TeamNameChangeBoxUI::OnClickChange);
    M::Register("OnClickCancel", &TeamNameChangeBoxUI::OnClickCancel);
    return true;
}();

}  // namespace

TeamNameChangeBoxUI* TeamNameChangeBoxUI::Open() {
    auto* box = MainUI::ActiveUI<TeamNameChangeBoxUI>(eUIRootType::Overlay, UI::TeamNameChangeBoxUI,
                                                      UIResc("TeamManagement", "TeamNameChangeBoxUI"), NameChangeBoxDepth, true, false);
    if (box) box->Apply();
    return box;
}

void TeamNameChangeBoxUI::OnClose() {
    if (auto* box = MainUI::GetUI<TeamNameChangeBoxUI>(UI::TeamNameChangeBoxUI)) box->Close();
}

void TeamNameChangeBoxUI::Init() {
    UIUtil::SetText(label_CurrentTitle.get(), 1021301);
    UIUtil::SetText(label_First.get(), 1021304);
    UIUtil::SetText(label_Ask.get(), 1021303);
    // The field limits the typing, and CheckName still tests the length itself because its
    // argument can be any text.
    if (inputField) inputField->SetCharacterLimit(NameLimit);
}

bool TeamNameChangeBoxUI::IsFreeChange() {
    // Strictly less: with a free count of 1 the first change is free and the second is paid.
    return UserInfo::nameChangeCount() < GameCommonTBL::GetData(GameCommonType::TeamNameChangeCount);
}

std::optional<std::string> TeamNameChangeBoxUI::CheckName(std::string_view typed) {
    std::string name = Text::Trim(typed);
    // Length is measured after trimming and in UTF-16 units, not bytes. A Hangul syllable counts
    // as one, while a character outside the basic plane counts as two, so six of those fill the
    // limit of 12.
    if (name.empty() || Text::Utf16Length(name) > NameLimit) return std::nullopt;
    std::size_t pos = 0;
    while (pos < name.size()) {
        // DecodeUtf8 moves pos past the character it read; the loop has no other step forward.
        const char32_t c = Text::DecodeUtf8(name, pos);
        // Refuses the C0 controls, DEL with the C1 controls, and the Unicode line and paragraph
        // separators. One of them inside the name, such as a tab between two letters, refuses the
        // whole name instead of being removed.
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029) return std::nullopt;
    }
    return name;
}

void TeamNameChangeBoxUI::Apply() {
    if (label_CurrentName) label_CurrentName->SetText(UserInfo::accountName());  // literal, never markup
    UIUtil::SetText(label_Before.get(), 1021302);
    UIUtil::SetText(label_Cancel.get(), 1001002);
    const bool free = IsFreeChange();
    if (free) {
        UIUtil::SetText(label_Change.get(), 1021305);
    } else {
        const int type = GameCommonTBL::GetData(GameCommonType::TeamNameChangeMoneyType);
        const int price = GameCommonTBL::GetData(GameCommonType::TeamNameChangeMoneyValue);
        // The price is shown in both cases and only the wording differs. The button is not
        // disabled here; the caller's own money check does the refusing.
        UIUtil::SetText(label_Change.get(), Manage::Utility::CheckUserMoney(type, price) ? 1021306 : 1021313, price);
        Manage::Utility::SetMoneyIcon(img_ChangeIcon.get(), type, false);
        UIUtil::SetColor(img_ChangeIcon.get(), IconColor);
    }
    UIUtil::SetActive(label_First.get(), free);
    UIUtil::SetActive(img_ChangeIcon.get(), !free);
    // Cleared together with the field, otherwise a name from an earlier opening could be sent
    // while the field looks empty.
    teamName.clear();
    if (inputField) inputField->SetTextWithoutNotify("");
}

void TeamNameChangeBoxUI::OnClickInput() {
    // The only place that fills teamName. Without this call OnClickChange passes an empty name,
    // which CheckName refuses.
    if (inputField) teamName = inputField->text();
}

void TeamNameChangeBoxUI::OnClickChange() {
    // The box stays open here, since the caller may still refuse the name.
    if (onClickChange) onClickChange(teamName);
}

void TeamNameChangeBoxUI::OnClickCancel() { Close(); }

void TeamNameChangeBoxUI::Close() {
    teamName.clear();
    SetActive(false);
}

bool TeamNameChangeBoxUI::Shuts() {
    Close();
    return true;
}
