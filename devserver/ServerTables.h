#pragma once

#include "tables/define/PlayerDefineKindTBL.h"
#include "tables/progression/PlayerEnchantTBL.h"
#include "tables/progression/PlayerLevelupExpList.h"
#include "tables/progression/StuffMakingTBL.h"
#include "tables/progression/StuffRemoveTBL.h"
#include "tables/progression/TendencyResetTBL.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace DevServer {

// The few design-table columns the game server needs, read once at start from the CSV files
// the client's bundles are packed from, each through the client's row reader of its table.
// Read only afterwards, so the I/O thread needs no lock.
class ServerTables {
public:
    // Player: what the sample account's mix of cards is chosen by.
    struct PlayerCard {
        int playerTID = 0;
        int cardKind = 0;
        int teamGroupTID = 0;
        int mainPosition = 0;
    };
    struct StartLineup {
        int playerTID = 0;
        int lineupIndex = 0;
        int position = 0;
    };
    struct TeamCreate {
        int itemID = 0;
        int itemCount = 0;
        std::vector<StartLineup> lineup;
    };

    // A price: a MoneyType number and an amount.
    struct Cost {
        int type = 0;
        int value = 0;
    };
    // A team buff or upgrade rune: its price to finish at once, to develop, and how long that takes.
    struct Development {
        Cost complete;
        Cost develop;
        int seconds = 0;
        int prev = 0;  // 0 or less: the first of its chain
        int upgradeType = 0;  // a rune's TeamUpgradeType; 0 for a buff
        int value = 0;        // what a completed rune adds
    };
    // Speeding a development up: the price of a minute (GameCommon 6) and the money it is paid
    // in (GameCommon 4).
    struct Accel {
        int perMinute = 0;
        int moneyType = 0;
    };
    struct UniformOption {
        int timeVal = 0;  // days; below 0 for ever
        Cost cost;
    };
    struct ItemEffect {
        int type = 0;  // an ItemEffectType number
        int value = 0;
    };
    // One line of a box, a mail or a reward: kind (1 gold, 2 cash, 3 experience, 4 card, 5 item).
    struct Content {
        int kind = 0;
        int id = 0;
        int count = 0;
    };
    struct Product {
        int uid = 0;
        int group = 0;
        int type = 0;
        int seq = 0;
        int itemID = 0;
        int itemCount = 0;
        int buyMethod = 0;
        int buyAmount = 0;
        int saleAmount = 0;
        int buyMaxCount = 0;
        int saleSeconds = 0;  // 0: without end
    };
    // A making recipe: the piece's grade and kind, the items it uses up (the recipe item first)
    // and its price.
    struct Recipe {
        int grade = 0;
        int kind = 0;
        std::vector<Content> materials;  // kind 5, item id, count
        Cost cost;
    };
    struct Mail {
        int mailTID = 0;
        std::string text;
        std::vector<Content> contents;
    };

    ServerTables() = default;
    // A missing file leaves its part empty and is logged; a table that does not read (a cell
    // that does not parse, a short row) throws TableLoadError naming its file, line and column.
    // The catalogue holds the server's own goods: shop products, box contents, the welcome mail.
    explicit ServerTables(const std::filesystem::path& folder, const std::filesystem::path& catalogue = {});

    const TeamCreate* FindTeamCreate(int teamGroupTID) const;
    bool IsPlayer(int playerTID) const { return players_.count(playerTID) > 0; }
    const std::map<int, PlayerCard>& players() const { return players_; }
    // The enchant step and experience of a card of the kind that can grow no more.
    struct FullGrowth {
        int enchant = 0;
        int exp = 0;
    };
    std::optional<FullGrowth> FindFullGrowth(int cardKind) const;
    bool IsItem(int itemID) const { return items_.count(itemID) > 0; }
    bool IsStuff(int stuffID) const { return stuff_.count(stuffID) > 0; }
    // The first recipe of the id; the first piece of a grade and kind, 0 without one.
    const Recipe* FindRecipe(int makeTID) const { return Find(recipes_, makeTID); }
    const std::map<int, Recipe>& recipes() const { return recipes_; }
    int StuffOf(int grade, int kind) const;
    // What releasing a piece costs and hands back: the release row of its grade and kind, and
    // half (rounded up) of the materials of the first recipe making that grade and kind, the
    // recipe item aside. Nothing for an unknown piece or one without a release row.
    struct Release {
        Cost cost;
        std::vector<Content> returned;  // kind 5, item id, count; one line per item
    };
    std::optional<Release> FindRelease(int stuffID) const;

    // The club name's changes: how many are free, then what each costs (GameCommon 3 to 5).
    struct NameChange {
        int freeCount = 0;
        Cost price;
    };
    const NameChange& nameChange() const { return nameChange_; }

    const Development* FindBuff(int buffTID) const { return Find(buffs_, buffTID); }
    const std::map<int, Development>& buffs() const { return buffs_; }
    const Development* FindRune(int runeTID) const { return Find(runes_, runeTID); }
    const std::map<int, Development>& runes() const { return runes_; }
    const Accel& accel() const { return accel_; }
    // The team group of a club of the team list; 0 for a club it does not hold.
    int TeamGroupOf(int teamTID) const;
    const Cost* FindDeck(int deckID) const { return Find(decks_, deckID); }
    const Cost* FindBadge(int badgeID) const { return Find(badges_, badgeID); }
    const UniformOption* FindUniformOption(int uniformTID, int timeVal) const;
    bool IsUniform(int uniformTID) const { return uniforms_.count(uniformTID) > 0; }
    const ItemEffect* FindItem(int itemID) const { return Find(itemEffects_, itemID); }
    // Seconds a mail of the kind is kept; below 0 for ever; nullopt without a row.
    std::optional<int> MailSeconds(int mailTID) const;

    // The rows of the club's priced actions, as the client's tables hold them: the screens quote
    // and the handlers charge them through the same price functions (club/goods/Prices.h).
    const PlayerTendencyResetData& tendencyReset() const { return tendencyReset_; }
    // The step of the kind; null past its highest step.
    const PlayerEnchantData* FindEnchant(int cardKind, int enchant) const;
    const PlayerDefineKindData* FindKind(int cardKind) const;
    // The first recipe of the id.
    const StuffMakingData* FindRecipeRow(int makeTID) const { return Find(recipeRows_, makeTID); }
    const PlayerLevelupExpList* FindLevels(int cardKind) const { return Find(levels_, cardKind); }
    // The card kind of a player table id; 0 for no player.
    int CardKind(int playerTID) const {
        const PlayerCard* player = Find(players_, playerTID);
        return player ? player->cardKind : 0;
    }

    const std::vector<Product>& products() const { return products_; }
    const Product* FindProduct(int uid) const;
    const std::vector<Content>* FindBox(int itemID) const { return Find(boxes_, itemID); }
    int cardJoker() const { return cardJoker_; }
    const std::optional<Mail>& welcomeMail() const { return welcomeMail_; }

private:
    template <class Map>
    static const typename Map::mapped_type* Find(const Map& map, int key) {
        const auto it = map.find(key);
        return it == map.end() ? nullptr : &it->second;
    }
    void ReadCatalogue(const std::filesystem::path& file);

    std::map<int, Development> buffs_;
    std::map<int, Development> runes_;
    std::map<int, Cost> decks_;
    std::map<int, Cost> badges_;
    std::map<int, std::vector<UniformOption>> uniforms_;
    NameChange nameChange_;
    Accel accel_;
    std::map<int, int> teamGroups_;
    std::map<int, ItemEffect> itemEffects_;
    std::map<int, int> mailSeconds_;
    std::vector<Product> products_;
    std::map<int, std::vector<Content>> boxes_;
    int cardJoker_ = 0;
    std::optional<Mail> welcomeMail_;
    std::map<int, TeamCreate> teamCreate_;
    std::map<int, PlayerCard> players_;
    struct Growth {
        int topEnchant = -1;
        int capLevel = 0;
        std::map<int, int> needExp;  // by level
    };
    std::map<int, Growth> growth_;
    std::set<int> items_;
    std::set<int> stuff_;
    std::map<int, Recipe> recipes_;
    std::map<int, std::pair<int, int>> stuffGradeKind_;  // by piece id
    std::map<std::pair<int, int>, int> stuffByGradeKind_;

    PlayerTendencyResetData tendencyReset_;
    std::map<std::pair<int, int>, PlayerEnchantData> enchantRows_;  // by kind and step
    std::map<int, PlayerDefineKindData> kindRows_;
    std::map<int, StuffMakingData> recipeRows_;
    std::map<std::pair<int, int>, StuffRemoveData> releaseRows_;  // by grade and kind
    std::map<int, PlayerLevelupExpList> levels_;
};

}  // namespace DevServer
