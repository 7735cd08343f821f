/*
 * Builds a skinned model from a JSON document and checks that its bone references point into the
 * right skeleton. The path strings in the document are resolved while the prefab is instantiated;
 * copying the model must then move those references to the copy's own transforms while the mesh
 * stays shared. The fixture resets the application before and after each test, so no objects carry
 * over.
 */
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/serialize/Prefab.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace SkinnedMeshRendererTestLocal {

namespace {

// A model with a two-bone skeleton and a skinned body whose bone list names both bones.
const char* const ModelDoc = R"({
  "name": "Body",
  "components": [],
  "children": [
    {"name": "Root_Dummy", "children": [{"name": "Pelvis", "children": [{"name": "Spine"}]}]},
    {"name": "Mesh", "components": [{
      "type": "Engine.SkinnedMeshRenderer",
      "fields": {
        "bones": ["path:Root_Dummy/Pelvis", "path:Root_Dummy/Pelvis/Spine"],
        "rootBone": "path:Root_Dummy",
        "sharedMesh": "body_mesh",
        "updateWhenOffscreen": false,
        "quality": "Bone2",
        "lightProbeUsage": "BlendProbes",
        "reflectionProbeUsage": "Simple",
        "castShadows": false
      }}]}
  ]
})";

class SkinnedMeshRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
    }
    void TearDown() override { Engine::Application::Reset(); }

    // Names the bones in list order and writes "null" for a reference that tests false, so a lost
    // bone still shows at its index.
    static std::vector<std::string> BoneNames(const Engine::SkinnedMeshRenderer& r) {
        std::vector<std::string> names;
        for (const auto& bone : r.bones()) names.push_back(bone ? bone->gameObject()->name() : "null");
        return names;
    }
};

TEST_F(SkinnedMeshRendererTest, DocumentFieldsAndBonesResolveInsideTheModel) {
    // Opened before Instantiate so that errors from resolving the paths are counted by the check
    // at the end.
    Engine::LogCapture log;
    Engine::GameObject* model = Engine::Prefab::Instantiate(nlohmann::json::parse(ModelDoc));
    ASSERT_NE(model, nullptr);
    auto* skin = model->GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(BoneNames(*skin), (std::vector<std::string>{"Pelvis", "Spine"}));
    // The paths start at the model's root, without its name. Comparing the parent's pointer shows
    // that the bone is the transform in this hierarchy, which a name could not.
    EXPECT_EQ(skin->bones()[0]->parent(), model->transform()->Find("Root_Dummy"));
    ASSERT_NE(skin->sharedMesh(), nullptr);
    EXPECT_EQ(skin->sharedMesh()->name, "body_mesh");
    EXPECT_EQ(skin->quality, Engine::SkinQuality::Bone2);
    EXPECT_EQ(skin->reflectionProbeUsage, Engine::ReflectionProbeUsage::Simple);
    EXPECT_FALSE(skin->castShadows);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(SkinnedMeshRendererTest, CopiesShareTheMeshAndFollowTheirOwnBones) {
    Engine::GameObject* model = Engine::Prefab::Instantiate(nlohmann::json::parse(ModelDoc));
    Engine::GameObject* copy = Engine::Object::Instantiate(model);
    auto* original = model->GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    auto* copied = copy->GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    ASSERT_NE(copied, nullptr);
    // Instantiating the document already turned "Body" into "Body(Clone)"; copying that object
    // adds the second suffix.
    EXPECT_EQ(copy->name(), "Body(Clone)(Clone)");  // a copy of the instantiated model
    EXPECT_EQ(copied->sharedMesh(), original->sharedMesh());
    EXPECT_EQ(BoneNames(*copied), BoneNames(*original));
    // Both skeletons use the same names, so equal names prove nothing about whose bones these are.
    // The pointers are compared with transforms found under the copy.
    EXPECT_EQ(copied->bones()[1].get(), copy->transform()->Find("Root_Dummy/Pelvis/Spine"));
    EXPECT_EQ(copied->rootBone.get(), copy->transform()->Find("Root_Dummy"));
}

TEST_F(SkinnedMeshRendererTest, ABoneThatIsDestroyedReadsAsNull) {
    Engine::GameObject* model = Engine::Prefab::Instantiate(nlohmann::json::parse(ModelDoc));
    auto* skin = model->GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    // DestroyImmediate acts within the call, so no frame has to run first. The list is not
    // shortened: Pelvis stays at index 0 and index 1 reads as null, which keeps the other bone
    // indices valid.
    Engine::Object::DestroyImmediate(model->transform()->Find("Root_Dummy/Pelvis/Spine")->gameObject());
    EXPECT_EQ(BoneNames(*skin), (std::vector<std::string>{"Pelvis", "null"}));
}

}  // namespace

}  // namespace SkinnedMeshRendererTestLocal
