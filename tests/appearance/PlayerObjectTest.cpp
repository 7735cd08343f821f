/*
 * Binds a PlayerObject to a hand-built model and checks what becomes visible or moves: shadows,
 * foot-level objects, error marks, power effects and parts. The fixture fills three tables, puts
 * its own maker into the parts builder and sets the quality, all before Bind, which hands the
 * model to the actor and the actor to the player object. The tests then compare the names of the
 * active children directly under the model. The settings, the maker and the tables are shared by
 * the whole process, so TearDown puts them back or empties them.
 */
#include "appearance/PartsBuilder.h"
#include "appearance/PlayerObject.h"
#include "appearance/PlayerScaleTBL.h"
#include "appearance/TeamPartsTBL.h"
#include "base/assets/Resource.h"
#include "base/settings/GameSetting.h"
#include "engine/asset/Material.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "match/presentation/stadium/Graphics_ShadowSetter.h"
#include "mechanism/actors/ActorObject.h"
#include "tables/parts/PlayerPartsTBL.h"
#include "tests/appearance/AppearanceAssetFixture.h"

#include <set>
#include <string>
#include <vector>

namespace PlayerObjectTestLocal {

using Vesk::Mechanism::ActorObject;
using P = Vesk::Mechanism::E_PLAYER_POSITION;
using Builder = PlayerParts::Builder;

namespace {

// A player model with the children and bones the player object looks for, one card and one
// uniform in the tables, and parts made as plain objects named after their ids.
class PlayerObjectTest : public AppearanceAssetFixture {
protected:
    void SetUp() override {
        AppearanceAssetFixture::SetUp();
        // Both settings are static, so the old values are kept for TearDown; otherwise a test run
        // later would inherit the quality set here.
        savedQuality_ = GameSetting::quality;
        savedNameCard_ = GameSetting::IsNameCard;
        GameSetting::quality = GameSetting::QUALITY::MEDIUM;
        GameSetting::IsNameCard = true;
        // Card 101: scale 20, bare arms, normal pants/helmet/cap; face, hands, hair, spike, bats, pitcher gloves.
        Provide("PlayerParts", Line(48, {{0, "101"}, {1, "20"}, {2, ""}, {3, ""}, {4, "1"}, {8, "1"}, {11, "10"},
                                         {12, "11"}, {20, "2"}, {22, "12"}, {23, "201"}, {24, "202"}, {35, "401"},
                                         {36, "402"}, {43, "500"}}));
        Provide("TeamParts", Line(60, {{0, "1001"}, {1, "T"}, {4, ""}, {18, "101"}, {19, "100"}, {25, "400"},
                                       {40, "7"}, {41, "70"}, {55, ""}, {56, ""}, {57, ""}}));
        // Bind passes player id 7, which has no row here, so the card's scale id 20 is used.
        // Binding therefore puts the pelvis at (2, 1, 3) with scale 1.5.
        Provide("PlayerScale", "20,0,fallback,1,Bip001 Pelvis,2,1,3,0,0,0,1.5,1.5,1.5\n");
        ASSERT_TRUE(PlayerPartsTBL::Inst().Initialize());
        ASSERT_TRUE(TeamPartsTBL::Inst().Initialize());
        ASSERT_TRUE(PlayerScaleTBL::Inst().Initialize());
        // The maker captures this fixture, so it must be replaced by the previous one before the
        // fixture goes away. Counting its calls lets a test tell a new build from a reused one.
        previous_ = Builder::SetPartsItemMaker([this](Engine::GameObject*, int tid, const PlayerParts::PartsSource&) {
            ++built_;
            return Engine::GameObject::Create(std::to_string(tid));
        });

        model = Engine::GameObject::Create("Player");
        Engine::GameObject* root = Child(model, "Root_Dummy");
        pelvis = Child(root, "Bip001 Pelvis");
        leftThrow = Child(pelvis, "L_Hand_throw");
        rightThrow = Child(pelvis, "R_Hand_throw");
        plane = Child(model, "ShadowPlane");
        projector = Child(model, "SHProjector");
        nameCard = Child(model, "NameCard");
        // The card at 2.5 and the marks at 3 start at heights of their own, which lets the
        // foot-step test show that only x and z follow the player.
        nameCard->transform()->SetPosition(Engine::Vector3(0, 2.5f, 0));
        Engine::GameObject* group = Child(model, "Error_Group");
        bad = Child(group, "bad_pitch");
        hit = Child(group, "hit_pitch");
        wild = Child(group, "wild_pitch");
        for (Engine::GameObject* mark : {bad, hit, wild}) mark->transform()->SetPosition(Engine::Vector3(0, 3, 0));
    }
    void TearDown() override {
        // Remove comes first, while the model and the bones that the player object refers to still
        // exist.
        object.Remove();
        Builder::SetPartsItemMaker(previous_);
        Engine::Object::DestroyImmediate(model);
        GameSetting::quality = savedQuality_;
        GameSetting::IsNameCard = savedNameCard_;
        for (ITable* t : std::initializer_list<ITable*>{&PlayerPartsTBL::Inst(), &TeamPartsTBL::Inst(),
                                                        &PlayerScaleTBL::Inst()})
            t->Destroy();
        AppearanceAssetFixture::TearDown();
    }

    static Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    void Bind(P role, bool leftHand) {
        // The player object is given no model, only the actor, so the actor has to know the model
        // before the second call.
        actor.Setting(model, leftHand);
        object.Setting(&actor, 7, 101, 1001, leftHand, role);
    }
    // Names of the shown direct children of the model whose name passes the filter.
    std::set<std::string> ShownChildren(bool (*keep)(const std::string&)) const {
        std::set<std::string> names;
        for (int i = 0; i < model->transform()->childCount(); ++i) {
            Engine::GameObject* c = model->transform()->GetChild(i)->gameObject();
            // activeSelf reads the child's own flag and ignores its parents. Objects nested
            // deeper, such as an effect hung on a bat, are not listed, and two shown children of
            // one name count once.
            if (c->activeSelf() && keep(c->name())) names.insert(c->name());
        }
        return names;
    }
    static bool IsShadow(const std::string& n) {
        // rfind with start position 0 can match only at the beginning, so this is a prefix test.
        return n == "ShadowPlane" || n == "SHProjector" || n.rfind("shadow_", 0) == 0;
    }
    // Parts are named after their numeric ids, so a leading digit tells them from the model's
    // other children. The cast is needed because isdigit is undefined for a negative char.
    static bool IsPart(const std::string& n) { return !n.empty() && std::isdigit(static_cast<unsigned char>(n[0])); }

    // Registers a shadow prefab with five skinned meshes and the material for them. It must run
    // before Bind, since binding is what puts the shadow_ copies on the model. The bone path
    // repeats the names of the player's own skeleton.
    void CacheShadowMeshes() {
        std::string children;
        for (const char* n : {"Body", "B_Bat_Default_L", "B_Bat_Default_R", "D_GLV_Pit_L", "D_GLV_Pit_R"}) {
            // The comma goes in front of every entry but the first, as JSON allows none after the
            // last.
            if (!children.empty()) children += ",";
            children += std::string(R"({"name": ")") + n +
                        R"(", "components": [{"type": "Engine.SkinnedMeshRenderer", "fields": {"bones": ["path:Root_Dummy/Bip001 Pelvis"]}}]})";
        }
        Resource::ModelTable().Add(
            "shadow",
            Prefab("shadow", R"({"name": "PlayerShadow", "children": [{"name": "Root_Dummy", "children": [{"name": "Bip001 Pelvis"}]},)" +
                                 children + "]}"),
            true);
        Resource::MaterialTable().Add("GMSP_ShadowMesh", NewMaterial("GMSP_ShadowMesh"), true);
    }

    // Declared before object and so destroyed after it, because object is handed this actor's
    // address.
    ActorObject actor;
    PlayerObject object;
    Engine::GameObject* model = nullptr;
    Engine::GameObject* pelvis = nullptr;
    Engine::GameObject* leftThrow = nullptr;
    Engine::GameObject* rightThrow = nullptr;
    Engine::GameObject* plane = nullptr;
    Engine::GameObject* projector = nullptr;
    Engine::GameObject* nameCard = nullptr;
    Engine::GameObject* bad = nullptr;
    Engine::GameObject* hit = nullptr;
    Engine::GameObject* wild = nullptr;
    int built_ = 0;
    Builder::PartsItemMaker previous_;
    GameSetting::QUALITY savedQuality_ = GameSetting::QUALITY::LOW;
    bool savedNameCard_ = false;
};

TEST_F(PlayerObjectTest, BelowHighQualityThePitcherGetsTheProjectorAndOthersThePlane) {
    Bind(P::ePP_P, false);
    EXPECT_EQ(ShownChildren(IsShadow), std::set<std::string>{"SHProjector"});
    for (P role : {P::ePP_BATTER, P::ePP_RUNNER_2B, P::ePP_C, P::ePP_JUDGE_H}) {
        SCOPED_TRACE(EnumName(role));
        object.SwitchPartsRole(role);
        EXPECT_EQ(ShownChildren(IsShadow), std::set<std::string>{"ShadowPlane"});
    }
    // A shadow refresh alone is enough to change the shadow for a role; no further part switch is
    // needed.
    object.RefreshShadow(P::ePP_P);
    EXPECT_EQ(ShownChildren(IsShadow), std::set<std::string>{"SHProjector"});
}

TEST_F(PlayerObjectTest, AtHighQualityTheMeshShadowsFollowRoleAndHand) {
    GameSetting::quality = GameSetting::QUALITY::HIGH;
    CacheShadowMeshes();
    struct Case {
        P role;
        bool leftHand;
        std::set<std::string> shown;
    };
    // The suffix is opposite to the player's hand: a right-handed batter shows the _L bat and a
    // right-handed fielder the _L glove. The shortstop uses the same glove mesh as the pitcher,
    // and a runner shows the body alone.
    const Case cases[] = {
        {P::ePP_BATTER, true, {"shadow_Body", "shadow_B_Bat_Default_R"}},
        {P::ePP_BATTER, false, {"shadow_Body", "shadow_B_Bat_Default_L"}},
        {P::ePP_RUNNER_1B, true, {"shadow_Body"}},
        {P::ePP_SS, false, {"shadow_Body", "shadow_D_GLV_Pit_L"}},
        {P::ePP_P, true, {"shadow_Body", "shadow_D_GLV_Pit_R"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.role)) + (c.leftHand ? " left" : " right"));
        Bind(c.role, c.leftHand);
        EXPECT_EQ(ShownChildren(IsShadow), c.shown);
        // All five meshes are registered, the hidden ones included, so the count is the same for
        // every role.
        EXPECT_EQ(Graphics_ShadowSetter::objList().size(), 5u);
        object.Remove();
        EXPECT_TRUE(Graphics_ShadowSetter::objList().empty());
        // The meshes stay on the model; a fresh binding builds its own.
        for (int i = model->transform()->childCount() - 1; i >= 0; --i) {
            // Going from the last child down keeps the lower indexes valid, since DestroyImmediate
            // takes the child out at once. Leftovers would otherwise mix with the shadows of the
            // next case.
            Engine::GameObject* child = model->transform()->GetChild(i)->gameObject();
            if (child->name().rfind("shadow_", 0) == 0) Engine::Object::DestroyImmediate(child);
        }
    }
}

TEST_F(PlayerObjectTest, FootStepMovesHiddenObjectsOnlyWhenForced) {
    // Row 20 writes this same position during Bind, so scaling does not disturb the numbers
    // expected below.
    pelvis->transform()->SetLocalPosition(Engine::Vector3(2, 1, 3));
    Bind(P::ePP_SS, false);  // forced: every object goes under the player
    EXPECT_EQ(plane->transform()->position(), Engine::Vector3(2, 0.005f, 3));
    EXPECT_EQ(projector->transform()->position(), Engine::Vector3(2, 0.9228525f, 3));
    EXPECT_EQ(nameCard->transform()->position(), Engine::Vector3(2, 2.5f, 3));
    EXPECT_EQ(bad->transform()->position(), Engine::Vector3(2, 3, 3));
    // These two marks stand 0.7 to the side of the player in x: 2 - 0.7 = 1.3 here, and 5 - 0.7 =
    // 4.3 after the move.
    EXPECT_EQ(hit->transform()->position(), Engine::Vector3(1.3f, 3, 3));
    EXPECT_EQ(wild->transform()->position(), Engine::Vector3(1.3f, 3, 3));

    object.ActiveErrorMark(2);
    pelvis->transform()->SetLocalPosition(Engine::Vector3(5, 1, 6));
    // Unforced, only shown objects move. A shortstop at medium quality shows the plane and hides
    // the projector, so the projector stays at (2, 3) in x and z while the plane goes to (5, 6).
    // Of the marks only wild is on, so bad stays behind as well.
    object.RepositionFootStep(false);
    EXPECT_EQ(plane->transform()->position(), Engine::Vector3(5, 0.005f, 6));
    EXPECT_EQ(projector->transform()->position(), Engine::Vector3(2, 0.9228525f, 3));
    EXPECT_EQ(nameCard->transform()->position(), Engine::Vector3(5, 2.5f, 6));
    EXPECT_EQ(bad->transform()->position(), Engine::Vector3(2, 3, 3));
    EXPECT_EQ(wild->transform()->position(), Engine::Vector3(4.3f, 3, 6));
}

TEST_F(PlayerObjectTest, AtMostOneErrorMarkShows) {
    Bind(P::ePP_P, false);
    struct Case {
        int type;
        std::vector<bool> shown;  // bad, hit, wild
    };
    // The cases run on one binding, so each also checks that the mark before it is switched off.
    // Types 3 and -1 select no mark and leave all three hidden.
    const Case cases[] = {{0, {true, false, false}}, {1, {false, true, false}}, {2, {false, false, true}},
                          {3, {false, false, false}}, {-1, {false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        object.ActiveErrorMark(c.type);
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        EXPECT_EQ((std::vector<bool>{bad->activeSelf(), hit->activeSelf(), wild->activeSelf()}), c.shown);
    }
}

TEST_F(PlayerObjectTest, PowerEffectsMoveToTheBatOrHandAndAreNormalised) {
    // Both effect prefabs are registered before Bind, which creates the effects hidden under the
    // model: the hit effect at index 0 and the pitch effect at index 1.
    Resource::ModelTable().Add("powder_B", Prefab("powder_B", R"({"name": "powder_B", "children": [{"name": "spark"}]})"), true);
    Resource::ModelTable().Add("powder_P", Prefab("powder_P", R"({"name": "powder_P"})"), true);
    Bind(P::ePP_BATTER, false);
    Engine::GameObject* effect = object.effects.list[0]->obj.get();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->parent(), model->transform());
    EXPECT_FALSE(effect->activeSelf());

    Engine::GameObject* bat = object.playerParts()->BatObject(false);
    ASSERT_NE(bat, nullptr);
    EXPECT_EQ(bat->name(), "201");
    // The bat is turned and the spark moved and enlarged on purpose. On untouched objects the
    // identity, zero and one checks below would pass even if nothing were normalised.
    bat->transform()->SetRotation(Engine::Quaternion::Euler(Engine::Vector3(0, 90, 0)));
    Engine::Transform* spark = effect->transform()->GetChild(0);
    spark->SetLocalPosition(Engine::Vector3(1, 2, 3));
    spark->SetLocalScale(Engine::Vector3(4, 4, 4));

    object.ActiveHitPowerEffect(true);
    EXPECT_EQ(effect->transform()->parent(), bat->transform());
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(effect->transform()->rotation(), Engine::Quaternion::identity);
    EXPECT_EQ(spark->localPosition(), Engine::Vector3::zero);
    EXPECT_EQ(spark->localScale(), Engine::Vector3::one);

    object.ActiveHitPowerEffect(false);
    EXPECT_FALSE(effect->activeSelf());
    // Switching off only hides the effect; it stays on the bat and is not returned to the model.
    EXPECT_EQ(effect->transform()->parent(), bat->transform());

    object.ActivePitchPowerEffect(true);
    // The pitch effect picks the throwing hand from the player's handedness, right here, even
    // though he is bound as a batter.
    EXPECT_EQ(object.effects.list[1]->obj->transform()->parent(), rightThrow->transform());
}

TEST_F(PlayerObjectTest, TheCatcherCameraLeavesOnlyTheSpikesAndTheShadow) {
    Bind(P::ePP_C, false);
    const std::set<std::string> shadows = ShownChildren(IsShadow);
    object.ActiveCacherParts_Camera(false);
    EXPECT_EQ(ShownChildren(IsPart), std::set<std::string>{"12"});
    EXPECT_EQ(ShownChildren(IsShadow), shadows);
    object.ActiveCacherParts_Camera(true);
    // Both bare hands, 10 and 11, come back because this card has no catcher's glove to take the
    // place of one.
    EXPECT_EQ(ShownChildren(IsPart), (std::set<std::string>{"1", "10", "11", "2", "12", "500", "70", "7"}));
}

TEST_F(PlayerObjectTest, PartSwitchesAndTheBatterTurningRunner) {
    Bind(P::ePP_BATTER, false);
    EXPECT_EQ(ShownChildren(IsPart), (std::set<std::string>{"1", "10", "11", "2", "12", "100", "201", "70", "7"}));
    // Each call takes off one part: the bat 201, then the helmet 100, then the hair 2. The other
    // six stay on.
    object.SwitchBatter2RunnerParts();
    object.ActiveRunnerHelmet(false);
    object.ActiveHair(false);
    EXPECT_EQ(ShownChildren(IsPart), (std::set<std::string>{"1", "10", "11", "12", "70", "7"}));
    EXPECT_EQ(ShownChildren(IsShadow), std::set<std::string>{"ShadowPlane"});
}

TEST_F(PlayerObjectTest, SettingAfterRemoveScalesAgainAndBuildsAfresh) {
    Bind(P::ePP_SS, false);
    EXPECT_EQ(pelvis->transform()->localScale(), Engine::Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(object.GetBody(), pelvis);
    const int firstBuild = built_;
    // Guards the last check, because with zero parts built 0 == 2 * 0 would pass.
    ASSERT_GT(firstBuild, 0);

    object.Remove();
    EXPECT_EQ(object.goPlayer(), nullptr);
    EXPECT_EQ(object.GetBody(), nullptr);
    object.SwitchPartsRole(P::ePP_BATTER);  // unbound: nothing to do
    object.RepositionFootStep(true);
    // Undoes the first scaling, so a scale of 1.5 after the next Bind can only come from scaling
    // again.
    pelvis->transform()->SetLocalScale(Engine::Vector3::one);

    Bind(P::ePP_SS, false);
    EXPECT_EQ(pelvis->transform()->localScale(), Engine::Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(built_, 2 * firstBuild);
}

}  // namespace

}  // namespace PlayerObjectTestLocal
