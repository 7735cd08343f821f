#include "core/dev/AppEditor.h"

#include "base/AppLinks.h"
#include "core/flow/AppScene.h"
#include "engine/log/Debug.h"
#include "engine/platform/Input.h"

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
    if (Input::GetKeyDown(KeyCode::P)) {
        if (!AppLinks::Call(AppLinks::ibbThrow)) Engine::Debug::LogError("[Editor] P ignored: AppLinks::ibbThrow is not bound");
    } else if (Input::GetKeyDown(KeyCode::BackQuote)) {
        if (!AppLinks::Call(AppLinks::nextViewCamera))
            Engine::Debug::LogError("[Editor] ` ignored: AppLinks::nextViewCamera is not bound");
    }
}
