#pragma once

#include "boot/patch/ABPatch.h"
#include "boot/scenes/LoginScene.h"
#include "engine/task/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace AB {
class ABDownLoad;
}
namespace Engine {
class AssetBundle;
}

// PATCH_ANALISYS: the remote patch list against the device's bundles; the download when any
// differs, else LOADRESC.
class Login_PatchAnalisys : public LoginSceneState {
public:
    using LoginSceneState::LoginSceneState;
    void Enter() override;

    std::optional<PatchJson> localPatchJson;
    std::optional<PatchJson> remotePatchJson;
    std::shared_ptr<AB::ABPatch> abPatchList;

private:
    void OnRemoteList(const std::string& text);
};

// PATCH_DOWNLOAD: the size box, then the downloader on "[Patch]" with its progress on the screen.
class Login_PatchDownLoad : public LoginSceneState {
public:
    using LoginSceneState::LoginSceneState;
    void Enter() override;
    void OnComplete();
    void OnProgress(float f);
    void OnError(const std::string& text);

    Engine::Ref<AB::ABDownLoad> downLoader;

private:
    void OnAnswer(bool accepted);
};

// LOADRESC: every bundle of the local list at once, registered with the asset loader, then the
// app data rebuilt from them and CONNECT.
class Login_LoadResc : public LoginSceneState {
public:
    using LoginSceneState::LoginSceneState;
    void Enter() override;
    void Execute() override;

    float fTotal = 0.0f;
    std::vector<float> fCurrent;
    int loadCount = 0;

private:
    Engine::Task LoadBundle(int index, std::string bundleName);
    void OnLoaded(bool ok, const std::string& bundleName, std::shared_ptr<Engine::AssetBundle> bundle);
    Engine::Task Finish();

    std::vector<PatchData> entries_;
};
