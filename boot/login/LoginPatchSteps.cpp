/*
 * Brings the device's bundles up to date and loads them, in three login steps. The analysis
 * compares the local and remote patch lists and, when something differs, leaves a prepared
 * downloader on a game object named AB::ABConfig::goPatchName. The download step finds it again by
 * that name, asks the user and runs it. The loading step then reads the local list from disk
 * afresh and loads its bundles side by side. With patch mode off, the first step jumps straight to
 * the last, which loads no bundles.
 */
#include "boot/login/LoginPatchSteps.h"

#include "base/Format.h"
#include "base/settings/Config.h"
#include "boot/login/Request.h"
#include "boot/patch/ABDownLoad.h"
#include "core/app/AppData.h"
#include "core/app/Utility.h"
#include "core/assets/ABConfig.h"
#include "core/assets/ABUtil.h"
#include "core/assets/AssetLoader.h"
#include "core/flow/AppScene.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/AssetBundleCreateRequest.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/task/Wait.h"
#include "ui/message/MessageBoxUI.h"

#include <numeric>
#include <system_error>

namespace {

const std::string& PatchListName() {
    static const std::string name(AB::ABConfig::jsonName);
    return name;
}

}  // namespace

void Login_PatchAnalisys::Enter() {
    scene().UpdateText(999005);
    if (!Config::isPatchMode()) {
        scene().OnMove(LoginSequence::LOADRESC);
        return;
    }
    // The downloader object survives scene loads, so one from an earlier login may still exist. It
    // is removed before a new one is made, or the download step's search by name could return the
    // old one.
    if (Engine::GameObject* leftover = Engine::GameObject::Find(AB::ABConfig::goPatchName))
        Engine::Object::DestroyImmediate(leftover);
    // This may be empty when no local list can be read; the comparison is given the empty optional
    // as it is.
    localPatchJson = AB::ABUtil::LoadJson(AB::ABUtil::LocalPatchListPath());
    auto onList = [this](const www::Result& result) {
        if (!result.isOk) {
            scene().OnError(result.resultStr);
            return;
        }
        OnRemoteList(result.resultStr);
    };
    scene().StartCoroutine(
        www::Request::LoadRemoteUri(AB::ABPatch::RemotePatchListUri(), std::move(onList), scene().services().transferStall));
}

void Login_PatchAnalisys::OnRemoteList(const std::string& text) {
    remotePatchJson = PatchJson::Parse(text);
    if (!remotePatchJson) {
        scene().OnError(Text::Format("format error : {0}", PatchListName()));
        return;
    }
    abPatchList = std::make_shared<AB::ABPatch>(localPatchJson, *remotePatchJson);
    // isNeedPatch is asked only after Analyse has succeeded; a failed analysis is reported like an
    // unreadable list.
    if (!abPatchList->Analyse()) {
        scene().OnError(Text::Format("format error : {0}", PatchListName()));
        return;
    }
    if (!abPatchList->isNeedPatch()) {
        Engine::Debug::Log("[Patch] nothing to download");
        scene().OnMove(LoginSequence::LOADRESC);
        return;
    }
    Engine::GameObject* go = Engine::GameObject::Create(std::string(AB::ABConfig::goPatchName));
    auto* downLoader = go->AddComponent<AB::ABDownLoad>();
    // The downloader gets its patch list before OnMove, because the next step reads totalByte from
    // it to show the size.
    downLoader->Apply(abPatchList, scene().services().transferStall);
    Engine::Object::DontDestroyOnLoad(go);
    scene().OnMove(LoginSequence::PATCH_DOWNLOAD);
}

void Login_PatchDownLoad::Enter() {
    scene().UpdateText(999006);
    Engine::GameObject* go = Engine::GameObject::Find(AB::ABConfig::goPatchName);
    downLoader = go ? go->GetComponent<AB::ABDownLoad>() : nullptr;
    if (!downLoader) {
        // Nothing would ever move the login on.
        scene().OnError("[Patch] no downloader to run");
        return;
    }
    const std::string message =
        Text::Format(Manage::Utility::GetString(999009), AB::ABUtil::GetPatchSize(downLoader->totalByte));
    Engine::Ref<LoginScene> owner(&scene());
    // Nothing is downloaded before the box is answered. The answer may come after the scene has
    // gone, hence the test of owner.
    auto answer = [owner, this](MsgID id) {
        if (owner) OnAnswer(id == MsgID::Ok);
    };
    if (!MessageBoxUI::Open(MsgType::Ok, std::move(answer), message, Manage::Utility::GetString(900958)))
        Engine::Debug::LogError("[Login] no MessageBoxUI to ask for the download");
}

void Login_PatchDownLoad::OnAnswer(bool accepted) {
    // The reference is read again here because the downloader may have been destroyed while the
    // box was open. That case and a refusal both start the login scene over.
    AB::ABDownLoad* loader = downLoader.get();
    if (!accepted || !loader) {
        AppScene::Load(SceneType::LoginScene, true);
        return;
    }
    // The downloader outlives scenes: a login reloaded meanwhile takes none of its reports.
    Engine::Ref<LoginScene> owner(&scene());
    // All three handlers are set before StartDownLoad, so a report made during the start already
    // finds its receiver.
    loader->onDone = [owner, this] {
        if (owner) OnComplete();
    };
    loader->onProgress = [owner, this](float f) {
        if (owner) OnProgress(f);
    };
    loader->onError = [owner, this](const std::string& text) {
        if (owner) OnError(text);
    };
    loader->StartDownLoad();
}

void Login_PatchDownLoad::OnComplete() {
    // The downloader is needed only for the log line; the login moves on without it.
    if (const AB::ABDownLoad* loader = downLoader.get()) {
        Engine::Debug::Log(Text::Format("[Patch] downloaded {0} bundles, {1} bytes", loader->doneCount, loader->totalByte));
    }
    scene().OnMove(LoginSequence::LOADRESC);
}

void Login_PatchDownLoad::OnProgress(float f) {
    Engine::Debug::Log(Text::Format("Total Downloaded {0:P1}", f));
    scene().UpdateProgress(f);
}

void Login_PatchDownLoad::OnError(const std::string& text) { scene().OnError(text); }

void Login_LoadResc::Enter() {
    scene().UpdateText(999007);
    if (!Config::isPatchMode()) {
        scene().StartCoroutine(Finish());
        return;
    }
    scene().UpdateProgress(0.0f);
    const auto local = AB::ABUtil::LoadJson(AB::ABUtil::LocalPatchListPath());
    // A list that is missing or cannot be read counts as one with no entries.
    entries_ = local && local->GetList() ? *local->GetList() : std::vector<PatchData>{};
    // Each coroutine writes to its own slot, so the slots must exist before the first one starts.
    fCurrent.assign(entries_.size(), 0.0f);
    // Only a bundle's completion would start the finish: with none listed nothing else would.
    if (entries_.empty()) {
        scene().StartCoroutine(Finish());
        return;
    }
    for (size_t i = 0; i < entries_.size(); ++i) {
        fTotal += 1.0f;
        fCurrent[i] = 0.0f;
        scene().StartCoroutine(LoadBundle(static_cast<int>(i), entries_[i].bundleName));
    }
}

// Shows the mean over all bundles: four of them at 1, 0.5, 0.5 and 0 give 2 / 4 = 0.5. The test of
// fTotal prevents a division by zero when no bundle was started.
void Login_LoadResc::Execute() {
    if (!Config::isPatchMode() || fTotal <= 0.0f) return;
    scene().UpdateProgress(std::accumulate(fCurrent.begin(), fCurrent.end(), 0.0f) / fTotal);
}

// The name is taken by value so that the coroutine holds its own copy across its waits.
Engine::Task Login_LoadResc::LoadBundle(int index, std::string bundleName) {
    const auto path = AB::ABUtil::LocalBundlePath(bundleName);
    std::error_code ec;
    // With the error code given, a file system failure counts as a missing file and throws
    // nothing.
    if (!path || !std::filesystem::is_regular_file(*path, ec)) {
        OnLoaded(false, bundleName, nullptr);
        co_return;
    }
    const auto request = Engine::AssetBundle::LoadFromFileAsync(path->string());
    // A null request skips the loop and is reported below as a failed load.
    while (request && !request->isDone()) {
        Engine::Debug::Log(Text::Format("[Async LoadBundle] {0} : {1:P1}", bundleName, request->progress()));
        fCurrent[static_cast<size_t>(index)] = request->progress();
        co_await Engine::WaitForNextFrame();
    }
    // A full slot means the attempt is over, not that it succeeded; the bundle pointer decides
    // that.
    fCurrent[static_cast<size_t>(index)] = 1.0f;
    Engine::Debug::Log(Text::Format("[Async LoadBundle Done] {0} : 100%", bundleName));
    auto bundle = request ? request->assetBundle : nullptr;
    // Tested before the call, because the same call moves the pointer away.
    const bool ok = bundle != nullptr;
    OnLoaded(ok, bundleName, std::move(bundle));
}

void Login_LoadResc::OnLoaded(bool ok, const std::string& bundleName, std::shared_ptr<Engine::AssetBundle> bundle) {
    if (!ok) {
        scene().OnError(Text::Format("{0} bundle Load error", bundleName));
        return;
    }
    AssetLoader::LoadBundls(bundleName, std::move(bundle));
    // A failed bundle returns above without being counted, so with three bundles and one failure
    // the count stops at 2 and Finish is never started. The count is compared with
    // entries_.size(), which is final before the first coroutine starts, while fTotal still grows
    // during the loop in Enter.
    if (++loadCount != static_cast<int>(entries_.size())) return;
    scene().ProgressActive(false);
    scene().StartCoroutine(Finish());
}

// Runs only when no bundle is still to be registered, so the app data is rebuilt with all of them
// in place, before CONNECT begins.
Engine::Task Login_LoadResc::Finish() {
    co_await Engine::WaitForSeconds(0.5f);
    AppData::Destroy();
    AppData::Initialize();
    AssetLoader::UnLoadResc();
    scene().OnMove(LoginSequence::CONNECT);
}
