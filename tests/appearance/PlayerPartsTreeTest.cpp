/*
 * Builds the parts tree of one player and checks which objects show for each duty, hand and
 * variant. The rows live in the fixture and the source points at them, so a test may edit a row
 * and the next build sees it. The first Initialize builds every part under the root through the
 * recording maker; later calls and role switches only show and hide, until Clear empties the
 * holder. Because each object is named after its id, the visible outfit can be compared as a
 * sorted list of numbers.
 */
#include "appearance/PartsBuilder.h"
#include "appearance/PartsSource.h"
#include "appearance/PartsTree.h"
#include "appearance/PlayerParts.h"
#include "appearance/TeamPartsTBL.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "tables/parts/PlayerPartsTBL.h"
#include "tests/appearance/AppearanceTableFixture.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace PlayerPartsTreeTestLocal {

using Vesk::Mechanism::E_PLAYER_POSITION;
using P = E_PLAYER_POSITION;
using Builder = PlayerParts::Builder;

namespace {

// One card and one uniform whose every part has its own template id, built by a maker that
// names each object after its id and records the order it was asked for.
class PlayerPartsTreeTest : public AppearanceTableFixture {
protected:
    void SetUp() override {
        AppearanceTableFixture::SetUp();
        {
            Engine::LogCapture quiet;  // the empty tables log their misses
            // Ids 0 and 0 find no rows; the two pointers are set to the fixture's own rows further
            // down. The inner block ends the log capture, so messages of the test itself are not
            // swallowed.
            src_ = std::make_unique<PlayerParts::PartsSource>(0, 0);
        }
        PlayerPartsData& p = player_;
        p.TID = 101;
        p.type_arm = armType::none;
        p.type_pants = pantsType::normal;
        p.type_helmet = helmetType::normal;
        p.type_cap = capType::normal;
        p.common = {};
        p.common.face = 1, p.common.hair = 2, p.common.beard = 3, p.common.goggle = 4, p.common.neck = 5;
        p.common.neckless = 6, p.common.noneShirtL = 8, p.common.noneShirtR = 9, p.common.handL = 10;
        p.common.handR = 11, p.common.spike = 12;
        // The hundreds tell the groups apart in a failed comparison: 2xx batter, 3xx runner, 4xx
        // fielder, 5xx catcher, and below 100 the common and uniform parts.
        p.batter = {201, 202, 203, 204, 205, 206, 207, 208, 209, 210};
        p.runner = {300, 301};
        p.defense = {401, 402, 403, 404, 405, 406, 407, 408};
        p.catcher = {500, 501, 502, 503, 504};
        TeamPartsData& t = team_;
        t.TID = 1001;
        t.batter.helmetNormalR = 100;  // right-handers' helmet: the left variant
        t.batter.helmetNormalL = 101;
        t.batter.helmetBoth = 110;
        t.defense.capNormal = 400;
        // 7 is the jersey. 70 is the plain trouser cut and 73 the over-socks cut, while 71 and 72
        // go with a foot guard for a right-handed and a left-handed batter.
        t.uniform[0] = {7, 70, 73, 71, 72};
        src_->player = &player_;
        src_->team = &team_;
        root_ = Engine::GameObject::Create("Player");
        previous_ = Builder::SetPartsItemMaker([this](Engine::GameObject*, int tid, const PlayerParts::PartsSource&) {
            asked_.push_back(tid);
            return Engine::GameObject::Create(std::to_string(tid));
        });
    }
    void TearDown() override {
        Builder::SetPartsItemMaker(previous_);
        if (root_) Engine::Object::DestroyImmediate(root_);
        AppearanceTableFixture::TearDown();
    }

    // Only the first call after construction or Clear builds. Any later one keeps the tree and
    // just equips it for the new position and hand.
    void Dress(P position, bool leftHand) { parts_.Initialize(*src_, leftHand, position, root_); }

    // The ids of the part objects shown now, in ascending order.
    std::vector<int> Shown() const {
        std::vector<int> ids;
        for (int i = 0; i < root_->transform()->childCount(); ++i) {
            Engine::GameObject* child = root_->transform()->GetChild(i)->gameObject();
            // stoi throws on a name that is not a number, so only part objects may be put directly
            // under the root.
            if (child->activeSelf()) ids.push_back(std::stoi(child->name()));
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static std::vector<int> With(std::vector<int> extra) {
        // The hands 10 and 11 are left out because a glove can take the place of either.
        std::vector<int> ids = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12};  // worn by every duty
        ids.insert(ids.end(), extra.begin(), extra.end());
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    PlayerPartsData player_;
    TeamPartsData team_;
    std::unique_ptr<PlayerParts::PartsSource> src_;
    Engine::GameObject* root_ = nullptr;
    PlayerParts parts_;
    std::vector<int> asked_;
    Builder::PartsItemMaker previous_;
};

TEST_F(PlayerPartsTreeTest, EachDutyShowsItsPartsOnItsSide) {
    struct Case {
        P position;
        bool leftHand;
        std::vector<int> shown;
    };
    // A right-handed batter shows helmet 100, bat 201, elbow guard 205 and foot guard 207; a
    // left-handed one shows 101, 202, 206 and 208. Arm bands 203 and 204 go with both. A fielder
    // wears his glove on the other hand and shows the throwing hand bare, so a right-hander has 11
    // with 401. Umpire and coach show both bare hands.
    const std::vector<Case> cases = {
        {P::ePP_NONE, false, {}},
        {P::ePP_BATTER, false, With({71, 100, 201, 203, 204, 205, 207, 209, 210})},
        {P::ePP_BATTER, true, With({72, 101, 202, 203, 204, 206, 208, 209, 210})},
        {P::ePP_RUNNER_2B, false, With({70, 100, 300, 301})},
        {P::ePP_RUNNER_3B, true, With({70, 101, 300, 301})},
        {P::ePP_P, false, With({11, 70, 400, 401})},
        {P::ePP_P, true, With({10, 70, 400, 402})},
        {P::ePP_C, false, With({11, 70, 500, 501, 502, 503})},
        {P::ePP_1B, true, With({10, 70, 400, 404})},
        {P::ePP_SS, false, With({11, 70, 400, 405})},
        {P::ePP_CF, true, With({10, 70, 400, 408})},
        {P::ePP_JUDGE_H, false, With({10, 11, 70, 400})},
        {P::ePP_COACH_1B, true, With({10, 11, 70, 400})},
    };
    // One tree goes through all the cases, so each also checks that the parts of the duty before
    // it are taken off. The first case builds everything and shows nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.position)) + (c.leftHand ? " left" : " right"));
        Dress(c.position, c.leftHand);
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(PlayerPartsTreeTest, EquippingIsIdempotentAndASecondInitializeOnlyReequips) {
    Dress(P::ePP_BATTER, false);
    const std::vector<int> batter = Shown();
    Dress(P::ePP_BATTER, false);
    EXPECT_EQ(Shown(), batter);
    // A round trip through another duty must leave nothing of the pitcher behind.
    parts_.SwitchPartsRole(P::ePP_P, false);
    parts_.SwitchPartsRole(P::ePP_BATTER, false);
    EXPECT_EQ(Shown(), batter);

    const size_t built = asked_.size();
    Engine::LogCapture log;
    // The tree exists already, so the three ids are ignored and nothing is asked of the maker.
    // Only the hand and the position take effect, which gives the left-hander's helmet 101 and the
    // runner's gloves.
    parts_.Initialize(202, 202, 9999, true, P::ePP_RUNNER_1B, root_);  // another player's ids
    EXPECT_EQ(asked_.size(), built);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(Shown(), With({70, 101, 300, 301}));
}

TEST_F(PlayerPartsTreeTest, BuilderAsksForEveryPartOnceInTreeOrder) {
    // Even with no duty everything is built, so that a later role switch only has to show objects.
    Dress(P::ePP_NONE, false);
    // Composites ask for their children in place: the trouser cuts 70, 71 and 72 with guards 207
    // and 208, and each hand followed by its own gloves, as in 10, 209, 300, 401. The over-socks
    // cut 73 and the two-flap helmet 110 are absent because the card's types do not select them.
    const std::vector<int> order = {1,   2,   3,   4,   5,   6,   7,   70,  71,  72,  207, 208, 8,   9,
                                    10,  209, 300, 401, 403, 405, 407, 503, 11,  210, 301, 402, 404, 406,
                                    408, 504, 12,  100, 101, 201, 202, 203, 204, 205, 206, 400, 500, 501, 502};
    EXPECT_EQ(asked_, order);

    std::vector<PlayerParts::PartsUnit> units;
    parts_.GatherParts(units);
    std::vector<partsType> top;
    // The casts are unchecked and rely on the holder's root being a list. Gloves, guards and
    // variants sit inside composites, so the 43 built parts give only 24 entries at this level.
    for (const auto& node : static_cast<PlayerParts::PartsList&>(*parts_.list).list)
        top.push_back(static_cast<PlayerParts::PartsBase&>(*node).type());
    const std::vector<partsType> expected = {
        partsType::face,       partsType::hair,          partsType::beard,         partsType::goggle,
        partsType::neck,       partsType::neckless,      partsType::jersey,        partsType::pants,
        partsType::arm_L,      partsType::arm_R,         partsType::hand_L,        partsType::hand_R,
        partsType::spike,      partsType::helmet,        partsType::bat_L,         partsType::bat_R,
        partsType::arm_band_L, partsType::arm_band_R,    partsType::elbow_guard_L, partsType::elbow_guard_R,
        partsType::cap,        partsType::catcher_helmet, partsType::catcher_chest_guard,
        partsType::catcher_foot_guard};
    EXPECT_EQ(top, expected);
    // Pants: guards, three cuts, the shown cut; helmet: two variants, the shown one.
    EXPECT_EQ(units.size(), 43u + 1u + 1u);
    // Glove 503 is built but hidden here, so IsEquip tells whether an id is in the tree, not
    // whether it shows.
    EXPECT_TRUE(parts_.IsEquip(503));
    EXPECT_FALSE(parts_.IsEquip(999));
}

TEST_F(PlayerPartsTreeTest, CompositeBuildersRejectOtherTypes) {
    struct Case {
        std::unique_ptr<PlayerParts::PartsBase> (*build)(Engine::GameObject*, const PlayerParts::PartsSource&,
                                                         partsType);
        partsType type;
        std::string log;
    };
    // Each composite builder checks the type before anything else is made: the result is null, one
    // error is logged and the maker is never called.
    const Case cases[] = {
        {&Builder::BuildHandParts, partsType::spike, "[PARTS] Hand parts type error! : spike"},
        {&Builder::BuildPantsParts, partsType::helmet, "[PARTS] Pants parts type error! : helmet"},
        {&Builder::BuildHelmetParts, partsType::pants, "[PARTS] Helmet parts type error! : pants"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        Engine::LogCapture log;
        EXPECT_EQ(c.build(root_, *src_, c.type), nullptr);
        EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{c.log});
    }
    EXPECT_TRUE(asked_.empty());
}

TEST_F(PlayerPartsTreeTest, AHandWithoutItsObjectIsLeftOutWithItsGloves) {
    player_.common.handL = 0;
    Engine::LogCapture log;
    Dress(P::ePP_P, false);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[PARTS] Hand parts build failed! : hand_L, 0"});
    // Gloves belong to the hand node. Without the left hand, glove 401 is not even requested, and
    // the pitcher shows only his bare right hand 11.
    EXPECT_EQ(std::count(asked_.begin(), asked_.end(), 401), 0);
    EXPECT_EQ(Shown(), With({11, 70, 400}));
}

TEST_F(PlayerPartsTreeTest, MissingRowsLeaveTheHolderEmpty) {
    // The card row is still present, so the message names 101, while the absent uniform row is
    // given as -1.
    src_->team = nullptr;
    Engine::LogCapture log;
    Dress(P::ePP_BATTER, false);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[PARTS] Player parts build failed! : 101, -1, ePP_BATTER"});
    EXPECT_FALSE(parts_.isBuilt());
    // Calls on an empty holder must do nothing or give an empty answer, because a failed build
    // leaves the player in this state.
    parts_.BatActive(true);
    parts_.BothHandEquip(true);
    EXPECT_EQ(parts_.BatObject(true), nullptr);
    EXPECT_FALSE(parts_.IsEquip(201));
    EXPECT_EQ(root_->transform()->childCount(), 0);

    log.Clear();
    parts_.Initialize(0, 555, 1001, false, P::ePP_C, root_);  // the id form names the card it was given
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[PARTS] Player parts build failed! : 555, -1, ePP_C"));
    EXPECT_FALSE(parts_.isBuilt());
}

TEST_F(PlayerPartsTreeTest, VariantsFollowTheHandAndMissingOnesKeepTheCurrent) {
    struct Case {
        const char* name;
        void (*setup)(PlayerPartsData&, TeamPartsData&);
        P position;
        bool leftHand;
        std::vector<int> shown;
    };
    // With helmetNormalL at 0 the left-hander stays with 100, and the two-flap 110 serves either
    // hand. Without the left foot guard 207 the trousers go back from 71 to the plain 70. The
    // over-socks cut 73 is the same for both hands and keeps guard 208, and the old-style type
    // shows guard 207 with no cut.
    const Case cases[] = {
        {"no right helmet", [](PlayerPartsData&, TeamPartsData& t) { t.batter.helmetNormalL = 0; },
         P::ePP_RUNNER_1B, true, With({70, 100, 300, 301})},
        {"two-flap helmet", [](PlayerPartsData& p, TeamPartsData&) { p.type_helmet = helmetType::both; },
         P::ePP_RUNNER_1B, true, With({70, 110, 300, 301})},
        {"no guard on his side", [](PlayerPartsData& p, TeamPartsData&) { p.batter.footGuardL = 0; },
         P::ePP_BATTER, false, With({70, 100, 201, 203, 204, 205, 209, 210})},
        {"over-socks pants", [](PlayerPartsData& p, TeamPartsData&) { p.type_pants = pantsType::over_socks; },
         P::ePP_BATTER, true, With({73, 101, 202, 203, 204, 206, 208, 209, 210})},
        {"old-style pants", [](PlayerPartsData& p, TeamPartsData&) { p.type_pants = pantsType::old_style; },
         P::ePP_BATTER, false, With({100, 201, 203, 204, 205, 207, 209, 210})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The source points at these two members, so they are edited and restored in place rather
        // than replaced.
        PlayerPartsData savedPlayer = player_;
        TeamPartsData savedTeam = team_;
        c.setup(player_, team_);
        Dress(c.position, c.leftHand);
        EXPECT_EQ(Shown(), c.shown);
        // Clear makes the next Dress build from the edited rows. It comes before the loop because
        // it still destroys objects of its own through the tree; the loop then removes what it
        // leaves under the root, from the last child down so the indexes stay valid.
        parts_.Clear();
        for (int i = root_->transform()->childCount() - 1; i >= 0; --i) Engine::Object::DestroyImmediate(root_->transform()->GetChild(i)->gameObject());
        player_ = savedPlayer;
        team_ = savedTeam;
    }
}

TEST_F(PlayerPartsTreeTest, SinglePartCallsOfTheMatch) {
    Dress(P::ePP_BATTER, false);
    // The argument names the hand, so true swaps the right-hander's bat 201 for 202. BatObject
    // finds either bat, shown or not.
    parts_.BatActive(true);
    EXPECT_EQ(Shown(), With({71, 100, 202, 203, 204, 205, 207, 209, 210}));
    ASSERT_NE(parts_.BatObject(true), nullptr);
    EXPECT_EQ(parts_.BatObject(true)->name(), "202");
    EXPECT_EQ(parts_.BatObject(false)->name(), "201");

    parts_.SwitchBatter2Runner();
    // Only the bat goes; the runner keeps the batter's guards and gloves and does not yet get 300
    // and 301.
    EXPECT_EQ(Shown(), With({71, 100, 203, 204, 205, 207, 209, 210}));

    player_.batter.batGloveL = 0;  // only the tree built from here on lacks the glove
    parts_.Clear();
    for (int i = root_->transform()->childCount() - 1; i >= 0; --i)
        Engine::Object::DestroyImmediate(root_->transform()->GetChild(i)->gameObject());
    Dress(P::ePP_BATTER, false);
    parts_.BothHandEquip(true);
    // The left glove was not built, so bare hand 10 shows in its place beside glove 210. The bat
    // 201 is gone as well.
    EXPECT_EQ(Shown(), With({10, 71, 100, 203, 204, 205, 207, 210}));

    parts_.SwitchPartsRole(P::ePP_RUNNER_1B, false);
    // Taking both off replaces the runner's gloves 300 and 301 with the bare hands 10 and 11.
    parts_.BothHandEquip(false);
    EXPECT_EQ(Shown(), With({10, 11, 70, 100}));
}

TEST_F(PlayerPartsTreeTest, CatcherCameraHidesAllButTheSpikes) {
    Dress(P::ePP_C, false);
    const std::vector<int> catcher = Shown();
    // The position passed in decides, not the one the tree is dressed for, so a shortstop's
    // position changes nothing.
    parts_.ExceptActiveParts_Camera(P::ePP_SS, false, false);
    EXPECT_EQ(Shown(), catcher);
    parts_.ExceptActiveParts_Camera(P::ePP_C, false, false);
    EXPECT_EQ(Shown(), std::vector<int>{12});
    parts_.ExceptActiveParts_Camera(P::ePP_C, false, true);
    EXPECT_EQ(Shown(), catcher);
}

TEST_F(PlayerPartsTreeTest, ClearDestroysTheShownObjectsAndEmptiesTheHolder) {
    Dress(P::ePP_P, false);
    parts_.Clear();
    EXPECT_FALSE(parts_.isBuilt());
    std::set<std::string> left;
    // Of the 43 objects built, each of the 24 top-level parts destroys one, which leaves 19. The
    // hidden bats 201 and 202 are gone, and so is hand 10, while its glove 401 stays under the
    // root.
    for (int i = 0; i < root_->transform()->childCount(); ++i) left.insert(root_->transform()->GetChild(i)->gameObject()->name());
    // Composites destroy only the object they show; variants, guards and gloves stay under the root.
    EXPECT_EQ(left, (std::set<std::string>{"71",  "72",  "101", "207", "208", "209", "210", "300", "301", "401",
                                           "402", "403", "404", "405", "406", "407", "408", "503", "504"}));
}

TEST(PlayerPartsNode, SwitchingToAnotherTypeIsRefused) {
    // There is no fixture here, so the test resets the engine state itself and destroys its two
    // objects by hand.
    Engine::Application::Reset();
    Engine::GameObject* a = Engine::GameObject::Create("a");
    Engine::GameObject* b = Engine::GameObject::Create("b");
    PlayerParts::PartsBase hair(partsType::hair, 2, a);
    PlayerParts::PartsBase face(partsType::face, 1, b);
    Engine::LogCapture log;
    // A node takes over another only if their types match. After the refusal it must still hold
    // its own object and id, so a wrong call cannot put a face where the hair belongs.
    hair._Switch(&face);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[PARTS] Parts switching error! : hair != face"});
    EXPECT_EQ(hair.gObj(), a);
    EXPECT_EQ(hair.tID(), 2);
    Engine::Object::DestroyImmediate(a);
    Engine::Object::DestroyImmediate(b);
}

}  // namespace

}  // namespace PlayerPartsTreeTestLocal
