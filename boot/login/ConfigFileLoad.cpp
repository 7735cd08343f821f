#include "boot/login/ConfigFileLoad.h"

#include "base/Format.h"
#include "base/settings/Config.h"
#include "core/assets/ABUtil.h"
#include "engine/log/Debug.h"
#include "ui/overlay/ToastUI.h"

bool ConfigFileLoad::Start(Engine::MonoBehaviour* host, const std::string& fileName, std::string_view localFolder,
                           const RemoteAddress& remote, Reader reader) {
    if (!host) return false;
    if (!AB::ABUtil::IsPlainFileName(fileName)) {
        Engine::Debug::LogError(Text::Format("[CONFIG] file name \"{0}\" is not a plain name", fileName));
        FormatError(fileName);
        return false;
    }
    auto onResult = [fileName, reader = std::move(reader)](const www::Result& result) {
        if (!result.isOk) {
            ToastUI::Active(std::string_view(result.resultStr), 2.0f);
            return;
        }
        if (!reader(result.resultStr)) FormatError(fileName);
    };
    if (Config::isLocalConfig()) {
        host->StartCoroutine(www::Request::LoadLocalUri(Text::Format("{0}/{1}", localFolder, fileName), std::move(onResult)));
    } else {
        host->StartCoroutine(www::Request::LoadRemoteUri(remote(www::Request::EscapeSegment(fileName)), std::move(onResult)));
    }
    return true;
}

void ConfigFileLoad::FormatError(const std::string& fileName) {
    ToastUI::Active(std::string_view(Text::Format("format error : {0}", fileName)), 2.0f);
}
