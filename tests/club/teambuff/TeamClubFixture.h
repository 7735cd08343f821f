#pragma once

#include "tests/club/collection/CollectionFixture.h"

#include <memory>
#include <string>
#include <vector>

class PlayerBase;
class Roster;

// The card tables with a small club of cards of clubs 7 and 8 (all with statistics rows), the
// team progression tables fed from given texts, a fixed wall clock that tests step, and the
// buff, upgrade and uniform managers emptied around each test.
//   2001 club 7 kind 2 year 2019 SP   2002 club 7 kind 2 year 2019 RP   2003 club 7 kind 2 year 2020 CP
//   2004 club 7 kind 2 year 2019 SS   2005 club 8 kind 2 year 2019 SP   2006 club 7 kind 1 year 2019 SP
//   2007 club 8 kind 1 year 2021 CF   2008 club 7 kind 2 year 2020 LF
// Card ratings are tid - 1900 (101 to 108).
class TeamClubFixture : public CollectionFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // One team-buff row; each effect is the text "statType,club,target,value".
    struct Buff {
        int id = 0;
        int prev = 0;
        int club = 7;
        int kind = 2;
        int groupType = 1;
        int year = 0;
        int condition = 1;
        const char* first = "-1,0,0,0";
        const char* second = "-1,0,0,0";
        int completeCost = 10;
        int time = 3600;
        int tRating = 0;
        int pRating = 0;
    };
    static std::string BuffRow(const Buff& buff);
    static std::string BuffText(const std::vector<Buff>& buffs);

    // Feeds and loads the named progression tables ("TeamBuff", "TeamDeck", "TeamBuffCardKind",
    // "TeamUpgrade", "UniformList", "TeamBadge", "TeamLevel").
    void LoadTeamTables(const std::map<std::string, std::string>& texts);

    static std::shared_ptr<PlayerBase> Card(int tid);
    // Roster 0 (built on first use) with the cards in its lineup: batters from slot 0, pitchers
    // from slot 14, every slot open.
    static std::shared_ptr<Roster> LineupRoster(int rosterNo, const std::vector<int>& tids);
    static void AdvanceSeconds(double seconds);
};
