/*
 * Turns short card definitions into table rows, loads them and builds cards from them. LoadCards
 * must run before Make: it fills the tables and keeps the definitions, from which Make takes the
 * position fitness that the tables leave blank. Tables that the definitions don't cover keep the
 * default texts of CardTableFixture.
 */
#include "tests/club/card/CardListFixture.h"

#include "club/card/PlayerBase.h"

#include <algorithm>

namespace {

// Position 1 and positions 10 to 12 count as pitchers, which decides where a card's overall is
// written.
bool IsPitcherPos(int pos) { return pos == 1 || (pos >= 10 && pos <= 12); }

}  // namespace

std::map<std::string, std::string> CardListFixture::CardTexts(const std::vector<CardDef>& defs) {
    std::string player;
    std::string stat;
    for (const CardDef& s : defs) {
        const int no = s.playerNO ? s.playerNO : s.tid;
        // Year and group are joined into one number: 2023 and 1 give 202301.
        const int teamTID = s.year * 100 + s.teamGroup;
        player += std::to_string(s.tid) + "," + std::to_string(no) + "," + std::to_string(s.kind) + ",1," +
                  std::to_string(s.year) + "," + std::to_string(s.teamGroup) + "," + std::to_string(teamTID) + "," +
                  std::to_string(300000 + s.tid) + ",7," + std::to_string(s.mainPos) + "," + std::to_string(s.hand) +
                  "," + std::to_string(s.throwHand) + ",0," + s.photo + ",cheer,0,1\n";
        const std::string first = std::to_string(s.overall);
        // Batters carry the overall in contact, pitchers in control; power and running follow.
        stat += std::to_string(s.tid) + "," + std::to_string(s.rating) + ",0," +
                (IsPitcherPos(s.mainPos) ? "10,10,10,10,10," + first + ",10,10,10,10\n"
                                         : first + ",40,30,20,20,10,10,10,10,10\n");
    }
    std::string weights;
    // Every position from 0 to 14 gets a row, so the overall works for any main position a
    // definition may use.
    for (int pos = 0; pos <= 14; ++pos) weights += std::to_string(pos) + ",1,0,0,0,0\n";
    // The empty texts replace the default rows of these tables, so that cards sharing an id with a
    // default card don't pick up its skills or fitness.
    return {{"Player", player}, {"PlayerStat", stat}, {"PlayerDefineOverallValue", weights},
            {"PlayerBallStat", ""}, {"PlayerBaseRecord", ""}, {"PlayerPosition", ""}, {"PlayerSkill", ""},
            {"PlayerParts", ""}};
}

void CardListFixture::LoadCards(std::initializer_list<CardDef> defs, const std::map<std::string, std::string>& extra) {
    LoadCards(std::vector<CardDef>(defs), extra);
}

void CardListFixture::LoadCards(const std::vector<CardDef>& defs, const std::map<std::string, std::string>& extra) {
    defs_ = defs;
    std::map<std::string, std::string> texts = CardTexts(defs);
    // Extra texts come last and win over the generated ones, a whole table at a time.
    for (const auto& [name, text] : extra) texts[name] = text;
    LoadTables(texts);
}

std::shared_ptr<PlayerBase> CardListFixture::Make(int tid) const {
    auto card = std::make_shared<PlayerBase>(tid);
    auto def = std::find_if(defs_.begin(), defs_.end(), [tid](const CardDef& s) { return s.tid == tid; });
    // An id without a definition still gives a card, with its fitness left as the constructor set
    // it.
    if (def == defs_.end()) return card;
    card->positionStat.fill(0);
    if (def->mainPos >= 1 && def->mainPos <= 13) card->positionStat[static_cast<std::size_t>(def->mainPos)] = 80;
    // Reads (position, value) pairs and ignores an odd value at the end. Pairs are applied after
    // the main position, so {6, 90} on a card with main position 6 turns its 80 into 90.
    for (std::size_t i = 0; i + 1 < def->fitness.size(); i += 2) {
        card->positionStat[static_cast<std::size_t>(def->fitness[i])] = def->fitness[i + 1];
    }
    return card;
}

std::vector<std::shared_ptr<PlayerBase>> CardListFixture::Make(std::initializer_list<int> tids) const {
    std::vector<std::shared_ptr<PlayerBase>> cards;
    for (int tid : tids) cards.push_back(Make(tid));
    return cards;
}

std::vector<int> CardListFixture::Tids(const std::vector<std::shared_ptr<PlayerBase>>& cards) {
    std::vector<int> tids;
    // A null card becomes 0, so the result keeps the length and order of the list.
    for (const auto& card : cards) tids.push_back(card ? card->playerTID() : 0);
    return tids;
}
