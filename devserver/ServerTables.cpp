/*
 * Fills a set of in-memory maps from the CSV tables and an optional JSON catalogue, then answers
 * lookups from them. The constructor does all the loading: each table's callback turns a row into
 * the server's smaller structs, or keeps the client's row where prices are worked out from it.
 * Some answers join several tables, so growth_ is fed by two files, and a release goes from piece
 * to grade and kind, then to a price row and a recipe. No lookup changes the maps, so the pointers
 * they return stay valid while the object lives unchanged.
 */
#include "devserver/ServerTables.h"

#include "club/goods/Prices.h"
#include "devserver/ServerTableFile.h"
#include "engine/log/Debug.h"
#include "engine/serialize/JsonInt.h"
#include "tables/card/PlayerTBL.h"
#include "tables/content/GameCommonTBL.h"
#include "tables/content/ItemTBL.h"
#include "tables/content/MailBoxTBL.h"
#include "tables/content/TeamCreateLineupTBL.h"
#include "tables/content/TeamCreateListTBL.h"
#include "tables/progression/PlayerLevelupExpTBL.h"
#include "tables/progression/StuffListTBL.h"
#include "tables/progression/TeamBadgeTBL.h"
#include "tables/progression/TeamBuffTBL.h"
#include "tables/progression/TeamDeckTBL.h"
#include "tables/progression/TeamUpgradeTBL.h"
#include "tables/progression/UniformListTBL.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace DevServer {

namespace {

// Turns [5, 1001, 3] into kind 5, id 1001, count 3. An entry of any other shape becomes a line of
// zeros, which the callers still append.
ServerTables::Content ReadContent(const nlohmann::json& entry) {
    if (!entry.is_array() || entry.size() != 3) return {};
    return {Engine::JsonInt<int>(entry[0], "kind"), Engine::JsonInt<int>(entry[1], "id"), Engine::JsonInt<int>(entry[2], "count")};
}

ServerTables::Cost CostOf(MoneyType type, int value) { return {static_cast<int>(type), value}; }

// For the tables whose values land in single members and not in a map, where a later row would
// overwrite the first.
constexpr TablePolicy FirstLine{.firstRowOnly = true};

}  // namespace

// Zero can mean "none" here because rows with an id of 0 or less are not stored.
int ServerTables::StuffOf(int grade, int kind) const {
    const auto it = stuffByGradeKind_.find({grade, kind});
    return it == stuffByGradeKind_.end() ? 0 : it->second;
}

// Every table is read by the client's own row reader of its file, so both ends take the same
// cells the same way; a broken table throws and the server does not start.
ServerTables::ServerTables(const std::filesystem::path& folder, const std::filesystem::path& catalogue) {
    ReadTableFile(
        folder, GameCommonTBL::fileName,
        [&](const TableRow& row) {
            // The enum's number is passed on as the cell index, so the enum has to stay in step
            // with the table's columns.
            const auto cell = [&](GameCommonType slot) { return GameCommonTBL::ReadCell(row, static_cast<std::size_t>(slot)); };
            nameChange_ = {cell(GameCommonType::TeamNameChangeCount),
                           {cell(GameCommonType::TeamNameChangeMoneyType), cell(GameCommonType::TeamNameChangeMoneyValue)}};
            // A speed-up is paid in the name change's money.
            accel_ = {cell(GameCommonType::BasicAccelProgressValue), cell(GameCommonType::TeamNameChangeMoneyType)};
        },
        FirstLine);
    ReadTableFile(folder, "TeamBuff", [&](const TableRow& row) {
        const TeamBuffData buff = TeamBuffTBL::ReadRow(row);
        if (buff.buffTID <= 0) return;
        // Plain assignment lets the last row of a repeated id win, unlike the emplace calls
        // further down, which keep the first. The two closing zeros are the upgrade type and
        // value, which a buff does not have.
        buffs_[buff.buffTID] = {{buff.completeCostType, buff.completeCostValue},
                                {buff.upgradeCostType, buff.upgradeCostValue},
                                buff.upgradeRemainTime,
                                buff.prevBuffTID,
                                0,
                                0};
    });
    ReadTableFile(folder, TeamUpgradeTBL::fileName, [&](const TableRow& row) {
        const TeamUpgradeData rune = TeamUpgradeTBL::ReadRow(row);
        if (rune.tID <= 0) return;
        runes_[rune.tID] = {CostOf(rune.ImmediateCostType, rune.ImmediateCostValue),
                            CostOf(rune.upgradeCostType, rune.upgradeCostValue), rune.upgradeTime, rune.prevUID,
                            static_cast<int>(rune.type), rune.value};
    });
    // TeamList: team, team group, ...
    ReadTableFile(folder, "TeamList", [&](const TableRow& row) {
        if (row.Int(0) > 0) teamGroups_[row.Int(0)] = row.Int(1);
    });
    ReadTableFile(folder, TeamDeckTBL::fileName, [&](const TableRow& row) {
        const TeamDeckData deck = TeamDeckTBL::ReadRow(row);
        // Keyed by team group, so the id that FindDeck takes is a team group's.
        if (deck.teamGroupTID > 0) decks_[deck.teamGroupTID] = {deck.costType, deck.costValue};
    });
    ReadTableFile(folder, TeamBadgeTBL::fileName, [&](const TableRow& row) {
        const TeamBadgeData badge = TeamBadgeTBL::ReadRow(row);
        if (badge.badgeID > 0) badges_[badge.badgeID] = {badge.costType, badge.costValue};
    });
    ReadTableFile(folder, "UniformList", [&](const TableRow& row) {
        const UniformListData uniform = UniformListTBL::ReadRow(row);
        if (uniform.tID <= 0) return;
        // The entry is made before its options are looked at, so a uniform without a usable option
        // still counts for IsUniform, while FindUniformOption returns null for it. Options with a
        // time of 0 are left out; negative times are kept.
        auto& options = uniforms_[uniform.tID];
        for (const UniformBuyData& option : uniform.lstBuyData)
            if (option.timeVal != 0) options.push_back({option.timeVal, CostOf(option.costType, option.costValue)});
    });
    ReadTableFile(folder, "Item", [&](const TableRow& row) {
        const ItemData item = ItemTBL::ReadRow(row);
        if (item.TID <= 0) return;
        items_.insert(item.TID);
        itemEffects_[item.TID] = {static_cast<int>(item.itemEffectType), item.itemEffectValue};
    });
    ReadTableFile(folder, "MailBox", [&](const TableRow& row) {
        const MailData mail = MailBoxTBL::ReadRow(row);
        if (mail.mailTID > 0) mailSeconds_[mail.mailTID] = mail.storageSeconds;
    });
    if (!catalogue.empty()) ReadCatalogue(catalogue);

    ReadTableFile(folder, PlayerTBL::fileName, [&](const TableRow& row) {
        const PlayerData player = PlayerTBL::ReadRow(row);
        if (player.playerTID > 0)
            players_[player.playerTID] = {player.playerTID, player.cardKind, player.teamGroupTID, player.mainposition};
    });
    ReadTableFile(folder, "PlayerEnchant", [&](const TableRow& row) {
        const PlayerEnchantData step = PlayerEnchantTBL::ReadRow(row);
        Growth& growth = growth_[step.cardKind];
        // topEnchant starts at -1, so a step 0 already counts. The level cap follows the highest
        // step whatever the row order: steps 0, 1 and 2 with caps 10, 20 and 30 leave 2 and 30. A
        // repeated top step changes nothing, which matches the emplace below keeping the first
        // row.
        if (step.enchant > growth.topEnchant) {
            growth.topEnchant = step.enchant;
            growth.capLevel = step.maxLevel;
        }
        enchantRows_.emplace(std::make_pair(step.cardKind, step.enchant), step);
    });
    // The levels of a kind ascend.
    ReadTableFile(folder, "PlayerLevelupExp", [&](const TableRow& row) {
        const PlayerLevelupExpData level = PlayerLevelupExpTBL::ReadRow(row);
        // This may create the entry of a kind that has no enchant rows. Its topEnchant then stays
        // -1, which FindFullGrowth takes as unknown.
        growth_[level.cardKind].needExp[level.level] = level.needExp;
        // try_emplace builds the list on the first row of a kind and returns the existing one
        // afterwards, so one expression serves both cases.
        levels_.try_emplace(level.cardKind, level.cardKind).first->second.AddNext(level);
    });
    // The file may mix the rows of several kinds, so a list is complete only after the last row
    // has been read.
    for (auto& [kind, list] : levels_) list.SortData();
    ReadTableFile(folder, "StuffList", [&](const TableRow& row) {
        const StuffData piece = StuffListTBL::ReadRow(row);
        if (piece.stuffID <= 0) return;
        const auto gradeKind = std::make_pair(static_cast<int>(piece.grade), static_cast<int>(piece.kind));
        stuff_.insert(piece.stuffID);
        // Several pieces may share a grade and kind. StuffOf then gives the first one in the file,
        // while stuffGradeKind_ keeps an entry for each piece, so FindRelease works for all of
        // them.
        stuffByGradeKind_.emplace(gradeKind, piece.stuffID);
        stuffGradeKind_.emplace(piece.stuffID, gradeKind);
    });
    // The first recipe of an id counts: the recipe item, then up to four materials, and the price.
    ReadTableFile(folder, StuffMakingTBL::fileName, [&](const TableRow& row) {
        StuffMakingData recipe = StuffMakingTBL::ReadRow(row);
        if (recipe.tID <= 0 || recipes_.count(recipe.tID)) return;
        Recipe made{static_cast<int>(recipe.grade), static_cast<int>(recipe.kind), {}, CostOf(recipe.moneyType, recipe.moneyValue)};
        for (const StuffMaterialData& material : recipe.lstMaterials)
            if (material.tID > 0 && material.count > 0) made.materials.push_back({5, material.tID, material.count});
        recipes_[recipe.tID] = made;
        // The move comes last because `made` is still built from the row. Both maps end up with
        // the same ids: recipes_ holds the server's form, recipeRows_ the client's row for the
        // price functions.
        recipeRows_.emplace(recipe.tID, std::move(recipe));
    });
    ReadTableFile(
        folder, "TendencyReset", [&](const TableRow& row) { tendencyReset_ = TendencyResetTBL::ReadRow(row); }, FirstLine);
    ReadTableFile(folder, PlayerDefineKindTBL::fileName, [&](const TableRow& row) {
        const PlayerDefineKindData kind = PlayerDefineKindTBL::ReadRow(row);
        // With emplace, the first row of a kind counts.
        kindRows_.emplace(static_cast<int>(kind.kind), kind);
    });
    // The first row of a grade and kind counts.
    ReadTableFile(folder, StuffRemoveTBL::fileName, [&](const TableRow& row) {
        const StuffRemoveData release = StuffRemoveTBL::ReadRow(row);
        releaseRows_.emplace(std::make_pair(static_cast<int>(release.grade), static_cast<int>(release.kind)), release);
    });
    ReadTableFile(folder, TeamCreateListTBL::fileName, [&](const TableRow& row) {
        const TeamCreateListData create = TeamCreateListTBL::ReadRow(row);
        if (create.teamGroupTID > 0) teamCreate_[create.teamGroupTID] = {create.itemID, create.itemCount, {}};
    });
    ReadTableFile(folder, "TeamCreateLineUp", [&](const TableRow& row) {
        const TeamCreateLineupData slot = TeamCreateLineupTBL::ReadRow(row);
        // Line-up rows attach only to groups already in teamCreate_, so TeamCreateList has to be
        // read before this table; read the other way round, all line-ups would be empty. Rows of
        // unknown groups are skipped, and the rest keep the file's order.
        const auto it = teamCreate_.find(slot.teamGroupTID);
        if (it != teamCreate_.end())
            it->second.lineup.push_back({slot.playerTID, slot.lineupIndex, static_cast<int>(slot.position)});
    });
}

// Unlike a broken table, a broken catalogue is logged and does not stop the constructor. An
// exception ends the reading where it occurs: what was stored before it stays, and the sections
// after it keep their defaults.
void ServerTables::ReadCatalogue(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // With exceptions switched off, malformed text parses to a discarded value, which is not an
    // object. A missing file, bad JSON and a document of another type therefore all end in the
    // same check.
    const nlohmann::json doc = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!doc.is_object()) {
        Engine::Debug::LogError("[DevServer] catalogue " + file.string() + " cannot be read");
        return;
    }
    try {
        // A number past int, or a fraction, is a bad catalogue: the library's own conversion of it is undefined or cuts it.
        const auto field = [](const nlohmann::json& object, const char* key) { return Engine::JsonInt<int>(object.at(key), key); };
        for (const auto& p : doc.value("products", nlohmann::json::array())) {
            products_.push_back({field(p, "uid"), field(p, "group"), field(p, "type"), field(p, "seq"), field(p, "itemID"),
                                 field(p, "itemCount"), field(p, "buyMethod"), field(p, "buyAmount"), field(p, "saleAmount"),
                                 field(p, "buyMaxCount"), field(p, "saleSeconds")});
        }
        // Held in a named variable because items() only refers to the object it is called on; a
        // temporary could be destroyed before the loop reads it.
        const nlohmann::json boxes = doc.value("boxes", nlohmann::json::object());
        for (const auto& [item, lines] : boxes.items()) {
            // JSON object keys are strings, so the item id is converted here; a key that does not
            // start with a number throws and ends up in the catch below.
            auto& box = boxes_[std::stoi(item)];
            for (const auto& line : lines) box.push_back(ReadContent(line));
        }
        cardJoker_ = Engine::JsonInt<int>(doc, "cardJoker", 0);
        if (doc.contains("welcomeMail")) {
            const auto& w = doc.at("welcomeMail");
            Mail mail{field(w, "mailTID"), w.value("text", std::string()), {}};
            for (const auto& line : w.value("contents", nlohmann::json::array())) mail.contents.push_back(ReadContent(line));
            // Assigned only once the mail is complete, so a failure among its contents leaves
            // welcomeMail_ empty and not half filled.
            welcomeMail_ = std::move(mail);
        }
    } catch (const std::exception& error) {
        Engine::Debug::LogError("[DevServer] catalogue " + file.string() + ": " + error.what());
    }
}

const PlayerEnchantData* ServerTables::FindEnchant(int cardKind, int enchant) const {
    const auto it = enchantRows_.find({cardKind, enchant});
    return it == enchantRows_.end() ? nullptr : &it->second;
}

const PlayerDefineKindData* ServerTables::FindKind(int cardKind) const { return Find(kindRows_, cardKind); }

// Goes from the piece to its grade and kind, and from there to the release row that sets the
// price. A piece with a release row but no matching recipe still gets an answer, with nothing in
// the returned list.
std::optional<ServerTables::Release> ServerTables::FindRelease(int stuffID) const {
    const auto piece = stuffGradeKind_.find(stuffID);
    if (piece == stuffGradeKind_.end()) return std::nullopt;
    const auto row = releaseRows_.find(piece->second);
    if (row == releaseRows_.end()) return std::nullopt;
    const Prices::Money price = Prices::StuffRelease(row->second);
    Release release{{price.type, static_cast<int>(price.amount)}, {}};
    // The map is walked by ascending id, so with several recipes for one grade and kind the lowest
    // id decides, not the first in the file.
    for (const auto& [id, recipe] : recipes_) {
        if (recipe.grade != piece->second.first || recipe.kind != piece->second.second) continue;
        std::map<int, int> counts;
        // Index 0 is the recipe item, which is not handed back. Counts are summed per item before
        // halving, because rounding each line up would return too much: lines of 3 and 1 of the
        // same item make 4 and give back 2, where separate halves would give 2 and 1.
        for (std::size_t i = 1; i < recipe.materials.size(); ++i) counts[recipe.materials[i].id] += recipe.materials[i].count;
        for (const auto& [itemID, count] : counts) release.returned.push_back({5, itemID, (count + 1) / 2});
        break;
    }
    return release;
}

int ServerTables::TeamGroupOf(int teamTID) const {
    const auto it = teamGroups_.find(teamTID);
    return it == teamGroups_.end() ? 0 : it->second;
}

// Null covers both an unknown uniform and a known one that is not offered for that time; IsUniform
// tells the two apart.
const ServerTables::UniformOption* ServerTables::FindUniformOption(int uniformTID, int timeVal) const {
    const auto it = uniforms_.find(uniformTID);
    if (it == uniforms_.end()) return nullptr;
    for (const UniformOption& option : it->second)
        if (option.timeVal == timeVal) return &option;
    return nullptr;
}

// An optional is needed because negative values already carry a meaning, so no number is free to
// say that the row is absent.
std::optional<int> ServerTables::MailSeconds(int mailTID) const {
    const auto it = mailSeconds_.find(mailTID);
    if (it == mailSeconds_.end()) return std::nullopt;
    return it->second;
}

const ServerTables::Product* ServerTables::FindProduct(int uid) const {
    for (const Product& product : products_)
        if (product.uid == uid) return &product;
    return nullptr;
}

// Adds up the experience of the levels up to the cap of the highest step. With a cap of 3 and
// needs of 10, 20, 30 and 40 for levels 1 to 4, the result is 60. A kind without enchant rows has
// no cap to count to and gives nothing.
std::optional<ServerTables::FullGrowth> ServerTables::FindFullGrowth(int cardKind) const {
    const auto it = growth_.find(cardKind);
    if (it == growth_.end() || it->second.topEnchant < 0) return std::nullopt;
    int exp = 0;
    for (const auto& [level, need] : it->second.needExp)
        if (level <= it->second.capLevel) exp += need;
    return FullGrowth{it->second.topEnchant, exp};
}

// A group with a list row but no line-up rows gives an entry with an empty lineup, not null.
const ServerTables::TeamCreate* ServerTables::FindTeamCreate(int teamGroupTID) const {
    const auto it = teamCreate_.find(teamGroupTID);
    return it == teamCreate_.end() ? nullptr : &it->second;
}

}  // namespace DevServer
