#pragma once

#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/object/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Camera.h"
#include "match/camera/CameraDataTBL.h"
#include "match/camera/CameraLinks.h"
#include "match/camera/GameCamera.h"
#include "match/camera/HitCameraMovementTBL.h"
#include "match/presentation/PresentationRandom.h"
#include "tests/mechanism/MechanismFixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace CameraTest {

// One CAM line: the fields a test varies, the rest fixed (fov 30, near 0.3, far 500).
struct Shot {
    int no = 1;
    std::string type = "GameStart";
    std::string action = "None";
    Engine::Vector3 position;
    Engine::Vector3 rotation;
    float fov = 30.0f;
    std::string clip = "-";
    bool activeName = false;
    bool catcherArm = false;
    float shadow = 0.0f;
    Engine::Vector3 offset;
    float damping = 3.0f;
};

inline std::string F(float v) { return std::to_string(v); }
inline std::string V(Engine::Vector3 v) { return F(v.x) + "," + F(v.y) + "," + F(v.z); }

inline std::string Line(const Shot& s) {
    return std::to_string(s.no) + ",shot," + s.action + "," + s.type + ",_02," + V(s.position) + "," + V(s.rotation) +
           "," + F(s.fov) + ",0.3,500," + (s.activeName ? "True" : "False") + "," + (s.catcherArm ? "True" : "False") +
           "," + s.clip + "," + V(s.offset) + "," + F(s.damping) + "," + F(s.shadow) + "\n";
}

// A match camera on a "BatterCamera" object over the mechanism fakes, with the camera rows and
// the hit-camera constants a test provides and a preference store of its own.
class CameraFixture : public MechanismTest::MechanismFixture {
protected:
    void SetUp() override {
        MechanismFixture::SetUp();
        prefsDir_ = std::filesystem::temp_directory_path() / ("vesk-camera-prefs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(prefsDir_);
        Engine::PlayerPrefs::SetFolder(prefsDir_);
        Engine::PlayerPrefs::DeleteAll();
        AssetLoader::Destroy();
        CameraDataTBL::Inst().Destroy();
        Match::GameCamera::onShadowDistance = nullptr;
    }
    void TearDown() override {
        Match::GameCamera::Inst().Destroy();
        Match::GameCamera::onShadowDistance = nullptr;
        CameraDataTBL::Inst().Destroy();
        AssetLoader::Destroy();
        Engine::PlayerPrefs::DeleteAll();
        std::filesystem::remove_all(prefsDir_);
        // The store goes back to the persistent folder: a later test that names its own folder
        // would otherwise read and write this removed one.
        Engine::PlayerPrefs::SetFolder({});
        MechanismFixture::TearDown();
    }

    static void Provide(std::string_view file, std::string_view text) {
        const std::string key = "TBL/" + std::string(file);
        if (auto earlier = AssetLoader::resc().FindResc(key)) earlier->MarkDestroyed();
        AssetLoader::resc().AddResc(key, std::make_shared<Engine::TextAsset>(std::string(file), std::string(text)));
    }
    static void LoadShots(const std::vector<Shot>& shots, std::string_view dof = "") {
        std::string text;
        for (const Shot& s : shots) text += Line(s);
        Provide("CameraData", text);
        Provide("CameraData_DOF", dof);
        CameraDataTBL::Inst().Destroy();
        ASSERT_TRUE(CameraDataTBL::Inst().Initialize());
    }
    // Slot n holds n + 0.5, or the values given.
    static void LoadHitConstants(const std::vector<float>& values) {
        std::string text;
        for (float v : values) text += F(v) + "\n";
        Provide("HitCameraMovement", text);
        ASSERT_TRUE(HitCameraMovementTBL::Inst().Initialize());
    }

    Engine::GameObject* MakeCameraObject(const std::string& name = "BatterCamera") {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->AddComponent<Engine::Camera>();
        return go;
    }
    Match::GameCamera& Cam() { return Match::GameCamera::Inst(); }
    // The camera's draw among rows from its own copy of the seeded stream, an unpaused match and
    // nobody told of shots; a test adds the links it looks at.
    static Match::GameCamera::Links Links() {
        Match::GameCamera::Links links{Match::PresentationRandomRange(), {}, {}};
        links.match.isPaused = [] { return false; };
        return links;
    }
    Engine::Camera* Lens() { return Cam().camera(); }

    std::filesystem::path prefsDir_;
};

}  // namespace CameraTest
