#pragma once

#include "tests/ui/SampleContentFixture.h"

#include "base/settings/GameSetting.h"
#include "club/card/PlayerBase.h"
#include "club/collection/PlayerFactory.h"
#include "club/items/ItemManager.h"
#include "engine/ui/Text.h"
#include "tables/card/PlayerTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/overlay/ToastUI.h"
#include "ui/overlay/ToolTipUI.h"

#include <memory>
#include <string>

namespace UITest {

// The sample content with the screen registry and its permanent overlays (tool tips, toasts)
// up, as the lobby has them.
class PlayerUIFixture : public SampleContentFixture {
protected:
    void SetUp() override {
        SampleContentFixture::SetUp();
        ItemManager::Initialize();
        ASSERT_TRUE(MainUI::Initialize());
        MainUI::SettingUI();
        // The registry takes the device's language from the settings; the texts here are Korean.
        GameSetting::Language = GameSetting::LANGUAGE::KOR;
    }
    void TearDown() override {
        ToolTipUI::main = nullptr;
        ToolTipUI::tooltipObjRoot = nullptr;
        ToolTipUI::poolRoot = nullptr;
        ToolTipUI::tooltipPool = nullptr;
        ToolTipUI::goExceptClose.reset();
        ToastUI::main = nullptr;
        ItemManager::Destroy();
        SampleContentFixture::TearDown();
    }

    // A fresh card of the first player row of that card kind.
    static std::shared_ptr<PlayerBase> CardOfKind(int kind) {
        for (const auto& [tid, row] : PlayerTBL::GetDicData()) {
            auto card = PlayerFactory::BuildNewCard(tid);
            if (card && static_cast<int>(card->cardKind()) == kind) return card;
        }
        return nullptr;
    }
    static std::string ToastText() {
        return ToastUI::main && ToastUI::main->isActive() && ToastUI::main->label_Message
                   ? ToastUI::main->label_Message->text()
                   : std::string();
    }
};

}  // namespace UITest
