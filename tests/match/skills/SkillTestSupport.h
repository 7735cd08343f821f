#pragma once

#include "base/ITable.h"
#include "club/card/PlayerBase.h"
#include "club/roster/TeamInfo.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "match/data/SetInfo.h"
#include "match/hub/GameManager.h"
#include "match/skills/ISkillMatchLink.h"
#include "match/skills/PlayerSkill.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "mechanism/actors/Actor.h"
#include "tables/card/PlayerTBL.h"
#include "tables/progression/SkillConditionTBL.h"
#include "tables/progression/SkillEffectTBL.h"
#include "tables/progression/SkillListTBL.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SkillTest {

using Role = Vesk::Mechanism::E_PLAYER_POSITION;
using Code = UnitEnum::PlayerRecord;

// The match flow's side of the skills, as a test drives it: who stands on the bases, each
// player's skills, records and pitch count, the play kind and the skill log lines.
class Link : public Match::ISkillMatchLink {
public:
    Match::Player* GetPlayer(Role position) const override {
        const auto it = standing.find(position);
        return it == standing.end() ? nullptr : it->second;
    }
    Match::PlayerSkill* GetPlayerSkill(const Match::Player& player) const override {
        const auto it = skills.find(&player);
        return it == skills.end() ? nullptr : &it->second;
    }
    float GetRecordValue(const Match::Player& player, Code code) const override {
        const auto it = records.find({&player, code});
        return it == records.end() ? 0.0f : it->second;
    }
    int GetPitchCount(const Match::Player& player) const override {
        const auto it = pitchCounts.find(&player);
        return it == pitchCounts.end() ? 0 : it->second;
    }
    bool isNetworkGame() const override { return network; }
    void OnSkillLog(const std::string& text) override { logs.push_back(text); }

    std::map<Role, Match::Player*> standing;
    mutable std::map<const Match::Player*, Match::PlayerSkill> skills;
    std::map<std::pair<const Match::Player*, Code>, float> records;
    std::map<const Match::Player*, int> pitchCounts;
    bool network = false;
    std::vector<std::string> logs;
};

// Card ids: 1100 + lineup index away, 1200 + lineup index at home. Batters in the order C, FB,
// SB, TB, SS, LF, CF, RF, DH, one on the bench (9), the starter at 14 and a reliever at 20.
constexpr int AwayCard(int lineupIndex) { return 1100 + lineupIndex; }
constexpr int HomeCard(int lineupIndex) { return 1200 + lineupIndex; }

// A match between two small clubs with the skill tables fed from short texts. Tables are
// singletons: each test empties the ones it loaded.
class SkillFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        AssetLoader::Destroy();
        std::string rows;
        for (int base : {1100, 1200}) {
            for (int i = 0; i < 21; ++i) {
                const int tid = base + i;
                const bool pitcher = i >= 14;
                const int year = base == 1100 ? 2021 : 2019;
                // Away batters bat left-left (not a left batter by the card's rule), home pitchers throw left.
                const int hitHand = base == 1100 ? 3 : 0;
                const int throwHand = base == 1200 ? 3 : 0;
                rows += std::to_string(tid) + "," + std::to_string(tid) + ",1,1," + std::to_string(year) + ",1,202301," +
                        std::to_string(300000 + tid) + ",7," + (pitcher ? "10" : "6") + "," + std::to_string(hitHand) +
                        "," + std::to_string(throwHand) + ",0,photo,cheer,11,1\n";
            }
        }
        Provide("Player", rows);
        Load(PlayerTBL::Inst());
    }

    void TearDown() override {
        gameMgr.Destroy();
        for (ITable* table : loaded_) table->Destroy();
        AssetLoader::Destroy();
    }

    void Provide(const std::string& name, const std::string& text) {
        AssetLoader::resc().AddResc("TBL/" + name, std::make_shared<Engine::TextAsset>(name, text));
    }

    void Load(ITable& table) {
        table.Destroy();
        ASSERT_TRUE(table.Initialize()) << table.ToString();
        loaded_.push_back(&table);
    }

    // Rows of SkillList (id, level, name, desc, condition, effect, action type, action value),
    // SkillCondition and SkillEffect.
    void LoadSkills(const std::string& list, const std::string& conditions, const std::string& effects) {
        Provide("SkillList", list);
        Provide("SkillCondition", conditions);
        Provide("SkillEffect", effects);
        Load(SkillListTBL::Inst());
        Load(SkillConditionTBL::Inst());
        Load(SkillEffectTBL::Inst());
    }

    static std::string SkillRow(int id, int condition, int effect, int actionType, int actionValue) {
        return std::to_string(id) + ",1," + std::to_string(id + 1190000) + ",0," + std::to_string(condition) + "," +
               std::to_string(effect) + "," + std::to_string(actionType) + "," + std::to_string(actionValue) +
               ",icon,bg,edge,1\n";
    }

    std::shared_ptr<Match::TeamInfo> Roster(Match::FieldType side, bool mine, int group, int base) {
        auto info = std::make_shared<Match::TeamInfo>();
        info->fieldType = side;
        info->myTeam = mine;
        info->teamGroupTID = group;
        info->starter = 14;
        const PlayerPosition order[] = {PlayerPosition::C,  PlayerPosition::FB, PlayerPosition::SB,
                                        PlayerPosition::TB, PlayerPosition::SS, PlayerPosition::LF,
                                        PlayerPosition::CF, PlayerPosition::RF, PlayerPosition::DH};
        auto card = [&](int index, PlayerPosition position) {
            auto c = std::make_shared<PlayerBase>(base + index);
            c->SetLineupIndex(index);
            c->SetLineupPosition(position);
            info->players.push_back(c);
        };
        for (int i = 0; i < 9; ++i) card(i, order[i]);
        card(9, PlayerPosition::BENCH);
        card(14, PlayerPosition::SP);
        card(20, PlayerPosition::RP);
        return info;
    }

    // The away club bats in the top half; `awayIsMine` says which side is the user's.
    void StartMatch(bool awayIsMine = true) {
        Match::SetInfo set;
        set.Reset();
        set.isWithDH = true;
        ASSERT_TRUE(gameMgr.Initialize(set, Roster(Match::FieldType::Away, awayIsMine, 5, 1100),
                                       Roster(Match::FieldType::Home, !awayIsMine, 7, 1200)));
        for (Match::Team* team : {gameMgr.awayTeam(), gameMgr.homeTeam()}) {
            for (const auto& p : team->batters()) {
                if (p) link.skills.emplace(p.get(), Match::PlayerSkill());
            }
            for (const auto& p : team->pitchers()) {
                if (p) link.skills.emplace(p.get(), Match::PlayerSkill());
            }
        }
    }

    // Gives the player an actor in that mechanism role.
    void Bind(Match::Player* player, Role role) {
        actors.emplace_back();
        actors.back().SetPlayerPosition(role);
        player->Initialize(&actors.back(), false);
    }

    // The batter at the plate, the home team in the field with its starter pitching.
    void TakePositions() {
        Bind(batter(), Role::ePP_BATTER);
        for (const auto& [position, player] : gameMgr.homeTeam()->defender()) {
            if (position >= PlayerPosition::P && position <= PlayerPosition::RF) {
                Bind(player.get(), static_cast<Role>(static_cast<int>(position)));
            }
        }
    }

    Match::Player* away(int index) const { return gameMgr.awayTeam()->FindPlayer(AwayCard(index)); }
    Match::Player* home(int index) const { return gameMgr.homeTeam()->FindPlayer(HomeCard(index)); }
    Match::Player* batter() const { return gameMgr.awayTeam()->curBatter(); }
    Match::Player* pitcher() const { return gameMgr.homeTeam()->GetDefender(PlayerPosition::P); }
    Match::GameInfo& info() { return *gameMgr.gameInfo(); }
    Match::PlayerSkill& skillsOf(const Match::Player* player) { return link.skills[player]; }

    void Give(const Match::Player* player, int skillID) { skillsOf(player).Add(SkillListTBL::GetData(skillID, 1)); }

    Match::GameManager gameMgr;
    Link link;
    std::deque<Vesk::Mechanism::Actor> actors;

private:
    std::vector<ITable*> loaded_;
};

}  // namespace SkillTest
