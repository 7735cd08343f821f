#pragma once

#include "engine/object/MonoBehaviour.h"
#include "engine/ui/GUI.h"

#include <memory>
#include <string>

namespace Engine {
class Texture;
}

namespace Vesk::Platform {

// The SDK's developer screen: mode buttons and one button per SDK feature, drawn with the
// immediate-mode drawing, and alerts for the SDK's login and logout outcomes.
class SampleScene : public Engine::MonoBehaviour {
public:
    void Start() override;
    // One drawing pass of the screen.
    void OnGUI() override;

    // Answers to the storage-write permission request, called by name from the platform side.
    void OnAllow();
    void OnDeny();
    void OnDenyAndNeverAskAgain();

    bool isFirst = true;
    Engine::GUIStyle guiAlpha;
    Engine::GUIStyle guiBeta;
    Engine::GUIStyle guiReal;
    std::string stringVersion;
    std::shared_ptr<Engine::Texture> textureSettings;

private:
    void Subscribe();
    void ReadServiceMode(const Engine::GUIStyle& marked, const Engine::GUIStyle& plain);
    void DrawModeButtons(const Engine::GUIStyle& marked, const Engine::GUIStyle& plain);
    void DrawFeatureButtons(float w, float h, const Engine::GUIStyle& button);
    void DrawCornerButtons(float w, float h);
    void Mark(int mode, const Engine::GUIStyle& marked, const Engine::GUIStyle& plain);
};

}  // namespace Vesk::Platform
