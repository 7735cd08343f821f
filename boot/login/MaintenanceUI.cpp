/*
 * Shows the maintenance notice and fills it from the maintenance file named in the common
 * configuration. Open puts the notice on the overlay and calls Apply, which starts the load;
 * OnMaintance later fills in the text and the remaining time. Refreshing either repeats that load
 * or, once bEnd is set, starts the login scene over.
 */
#include "boot/login/MaintenanceUI.h"

#include "base/Format.h"
#include "base/settings/Config.h"
#include "base/settings/GameSetting.h"
#include "boot/login/ConfigFileLoad.h"
#include "boot/service/ServiceKit.h"
#include "core/flow/AppScene.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/message/MaintanceData.h"
#include "ui/overlay/ToastUI.h"
#include "ui/toolkit/UILabel.h"

#include <string>

VESK_COMPONENT(MaintenanceUI, "MaintenanceUI", UIBase) {
    f.Field("label_Title", &MaintenanceUI::label_Title);
    f.Field("label_Desc", &MaintenanceUI::label_Desc);
    f.Field("label_SubTitle", &MaintenanceUI::label_SubTitle);
    f.Field("label_Time", &MaintenanceUI::label_Time);
    f.Field("label_Refresh", &MaintenanceUI::label_Refresh);
}

namespace {
// The comma expression discards the result of Register and yields true, so that initialising this
// constant performs the registration. The method can then be found by the name "OnRefresh".
[[maybe_unused]] const bool maintenanceMethods =
    (Engine::Methods<MaintenanceUI>::Register("OnRefresh", &MaintenanceUI::OnRefresh), true);
}  // namespace

MaintenanceUI* MaintenanceUI::Open() {
    // The break shows one notice at a time: maintenance shares the connection notice's slot.
    MaintenanceUI* notice = MainUI::ActiveUI<MaintenanceUI>(eUIRootType::Overlay, UI::NetworkFailUI,
                                                            UIResc("Common/Network", "MaintenanceUI"), 1000, true, false);
    // Stored even when null, so Quit does not act on a notice from an earlier call.
    maintenanceUI = notice;
    if (notice) notice->Apply();
    return notice;
}

void MaintenanceUI::Quit() {
    if (maintenanceUI) maintenanceUI->SetActive(false);
}

void MaintenanceUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Title.get(), 900961);
    UIUtil::SetText(label_SubTitle.get(), 900962);
    UIUtil::SetText(label_Time.get(), 900973);
    // The description stays blank until the file has been read; the other labels have fixed texts.
    UIUtil::SetText(label_Desc.get(), std::string_view());
}

void MaintenanceUI::Apply() {
    // Taken anew on each call, so a refresh follows a configuration loaded since the last one.
    cfg = Config::commonConfig;
    if (!cfg) {
        Engine::Debug::LogError("[CONFIG] the common configuration is not loaded; no maintenance file to read");
        ToastUI::Active("format error : config", 2.0f);
        return;
    }
    ConfigFileLoad::Start(
        this, cfg->maintanceJsonName, "maintance",
        [](const std::string& escaped) {
            // The file name arrives already escaped, so only the version is escaped here.
            // ConfigFiles::MaintanceUri escapes its argument and would do it a second time.
            return Text::Format("{0}/{1}/{2}.{3}", Config::svrName,
                                www::Request::EscapeSegment(ServiceKit::getEnv().VersionNameShort()), escaped, Config::extName);
        },
        [self = Engine::Ref<MaintenanceUI>(this)](const std::string& text) {
            const std::optional<CFG::MaintanceData> data = CFG::MaintanceData::Parse(text);
            if (!data) return false;
            // The notice may be gone when the file arrives. The text is parsed first all the same,
            // so the returned value speaks only of the file.
            if (self) self->OnMaintance(*data);
            return true;
        });
}

void MaintenanceUI::OnMaintance(const CFG::MaintanceData& data) {
    UIUtil::SetText(label_Desc.get(), data.getText(GameSetting::Language));
    remainSeconds = data.getRemainSecond();
}

void MaintenanceUI::OnRefresh() {
    if (bEnd) {
        // Loading the login scene runs all steps again, including the maintenance check.
        AppScene::Load(SceneType::LoginScene, true);
        return;
    }
    Apply();
}
