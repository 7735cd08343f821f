/*
 * Supplies the developer help text and passes two in-match keys on to the running match. Both
 * depend on AppScene's current scene type, read at each call. UpdateScene looks for the match
 * after a key went down, so a missing match is logged once per key press and not on every frame.
 */
#include "core/dev/AppEditor.h"

#include "base/Format.h"
#include "core/flow/AppScene.h"
#include "engine/log/Debug.h"
#include "engine/platform/Input.h"
#include "match/camera/GameCamera.h"
#include "match/flow/GameInterface.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"

#include <string_view>

namespace {

// The running match for a developer key; none is logged, naming the key.
Match::GameManager* RunningMatch(std::string_view key) {
    Match::GameManager* match = Match::Instance::gameMgr();
    if (!match) Engine::Debug::LogError(Text::Format("[Editor] {0} ignored: no match is running (Match::Instance)", key));
    return match;
}

}  // namespace

std::string AppEditor::HelpMessage() {
    std::string text = "** 게임 공통 도움말 **\n";
    text += "\nF1 = 도움말";
    text += "\nF2 = Safe Area 모드 변경";
    text += "\nF4 = 서버 강제 연결 해제(재시작)";
    text += "\nF6 = FPS Display 표기/표기 안함";
    if (AppScene::sceneType() == SceneType::GamePlayScene) {
        text += "\n\n** 인게임 화면 도움말 **\n";
        text += "\nSpace = 게임 강제 일시정지/재생";
        text += "\nP = IBB 던지기";
        text += "\n` = 카메라 변경";
    }
    return text;
}

void AppEditor::UpdateScene() {
    using Engine::Input;
    using Engine::KeyCode;
    if (AppScene::sceneType() != SceneType::GamePlayScene) return;
    if (Input::GetKeyDown(KeyCode::Space)) return;
    // P is tested first, so when both keys go down in one frame the camera stays as it is.
    if (Input::GetKeyDown(KeyCode::P)) {
        Match::GameManager* match = RunningMatch("P");
        // RunningMatch has already logged a missing match; a match that has no game interface yet
        // is passed over without a message.
        if (Match::GameInterface* commands = match ? match->gameInterface() : nullptr) commands->OnIBBThrow();
    } else if (Input::GetKeyDown(KeyCode::BackQuote)) {
        Match::GameManager* match = RunningMatch("`");
        if (Match::GameCamera* camera = match ? match->gameCamera() : nullptr) camera->NextViewCamera();
    }
}
