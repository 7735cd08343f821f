#include "devserver/ServerTables.h"

#include "club/goods/Prices.h"
#include "engine/log/Debug.h"
#include "engine/serialize/JsonInt.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace DevServer {

// The integer columns of each row; a cell that is not an integer reads as 0.
std::vector<std::vector<int>> ReadRows(const std::filesystem::path& file) {
    std::vector<std::vector<int>> rows;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Engine::Debug::LogError("[DevServer] table " + file.string() + " cannot be read");
        return rows;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<int> cells;
        std::stringstream cellsIn(line);
        std::string cell;
        while (std::getline(cellsIn, cell, ',')) {
            int value = 0;
            std::from_chars(cell.data(), cell.data() + cell.size(), value);
            cells.push_back(value);
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

namespace {

std::set<int> FirstColumn(const std::filesystem::path& file) {
    std::set<int> ids;
    for (const auto& row : ReadRows(file))
        if (!row.empty() && row[0] > 0) ids.insert(row[0]);
    return ids;
}

// The last seven columns of a buff or rune row start with the finish-at-once price, the
// development price and its time.
ServerTables::Development LastDevelopment(const std::vector<int>& row, int prev) {
    const std::size_t at = row.size() - 7;
    return {{row[at], row[at + 1]}, {row[at + 2], row[at + 3]}, row[at + 4], prev, 0, 0};
}

ServerTables::Content ReadContent(const nlohmann::json& entry) {
    if (!entry.is_array() || entry.size() != 3) return {};
    return {Engine::JsonInt<int>(entry[0], "kind"), Engine::JsonInt<int>(entry[1], "id"), Engine::JsonInt<int>(entry[2], "count")};
}

}  // namespace

int ServerTables::StuffOf(int grade, int kind) const {
    const auto it = stuffByGradeKind_.find({grade, kind});
    return it == stuffByGradeKind_.end() ? 0 : it->second;
}

ServerTables::ServerTables(const std::filesystem::path& folder, const std::filesystem::path& catalogue) {
    // GameCommon: one line of constants; 3 the free name changes, 4 and 5 a paid change's money
    // (4 also the money of a speed-up), 6 the price of a minute of development time.
    for (const auto& row : ReadRows(folder / "GameCommon.csv")) {
        if (row.size() > 5) nameChange_ = {row[3], {row[4], row[5]}};
        if (row.size() > 6) accel_ = {row[6], row[4]};
        break;
    }
    // TeamBuff: id, name, desc, previous buff, ..., ending with the prices, time and two ratings.
    // TeamUpgrade: id, ..., ending with the prices, time, previous rune and rating.
    for (const auto& row : ReadRows(folder / "TeamBuff.csv"))
        if (row.size() >= 8 && row[0] > 0) buffs_[row[0]] = LastDevelopment(row, row[3]);
    for (const auto& row : ReadRows(folder / "TeamUpgrade.csv")) {
        if (row.size() < 8 || row[0] <= 0) continue;
        Development& rune = runes_[row[0]] = LastDevelopment(row, row[row.size() - 2]);
        rune.upgradeType = row[1];
        rune.value = row[3];
    }
    // TeamList: club, team group, ...
    for (const auto& row : ReadRows(folder / "TeamList.csv"))
        if (row.size() >= 2 && row[0] > 0) teamGroups_[row[0]] = row[1];
    // TeamDeck: group, open type, open value, text, cost type, cost. TeamBadge: id, icon, name, desc, cost type, cost.
    for (const auto& row : ReadRows(folder / "TeamDeck.csv"))
        if (row.size() >= 6 && row[0] > 0) decks_[row[0]] = {row[4], row[5]};
    for (const auto& row : ReadRows(folder / "TeamBadge.csv"))
        if (row.size() >= 6 && row[0] > 0) badges_[row[0]] = {row[4], row[5]};
    // UniformList: id, name, desc, home, away, icon, then three options of (days, cost type, cost).
    for (const auto& row : ReadRows(folder / "UniformList.csv")) {
        if (row.size() < 15 || row[0] <= 0) continue;
        auto& options = uniforms_[row[0]];
        for (std::size_t col = 6; col + 2 < 15; col += 3)
            if (row[col] != 0) options.push_back({row[col], {row[col + 1], row[col + 2]}});
    }
    // Item: id, category, name, desc, attribute, use, effect type, effect value, ...
    for (const auto& row : ReadRows(folder / "Item.csv"))
        if (row.size() >= 8 && row[0] > 0) itemEffects_[row[0]] = {row[6], row[7]};
    // MailBox: id, name, desc, storage seconds, ...
    for (const auto& row : ReadRows(folder / "MailBox.csv"))
        if (row.size() >= 4 && row[0] > 0) mailSeconds_[row[0]] = row[3];
    if (!catalogue.empty()) ReadCatalogue(catalogue);

    // Player: id, number, kind, emblem, year, team group, team, name, back number, main position, ...
    for (const auto& row : ReadRows(folder / "Player.csv"))
        if (row.size() >= 10 && row[0] > 0) players_[row[0]] = {row[0], row[2], row[5], row[9]};
    // PlayerEnchant: kind, step, copies, lower level, level cap; PlayerLevelupExp: kind, level, exp, points.
    for (const auto& row : ReadRows(folder / "PlayerEnchant.csv")) {
        if (row.size() < 5) continue;
        Growth& g = growth_[row[0]];
        if (row[1] > g.topEnchant) {
            g.topEnchant = row[1];
            g.capLevel = row[4];
        }
    }
    for (const auto& row : ReadRows(folder / "PlayerLevelupExp.csv"))
        if (row.size() >= 3) growth_[row[0]].needExp[row[1]] = row[2];
    items_ = FirstColumn(folder / "Item.csv");
    stuff_ = FirstColumn(folder / "StuffList.csv");
    // StuffList: id, kind, grade, ...
    for (const auto& row : ReadRows(folder / "StuffList.csv")) {
        if (row.size() < 3 || row[0] <= 0) continue;
        stuffByGradeKind_.emplace(std::make_pair(row[2], row[1]), row[0]);
        stuffGradeKind_.emplace(row[0], std::make_pair(row[2], row[1]));
    }
    // StuffMaking: id, name, desc, grade, kind, icon, five (item, count) pairs, cost type, cost.
    for (const auto& row : ReadRows(folder / "StuffMaking.csv")) {
        if (row.size() < 18 || row[0] <= 0 || recipes_.count(row[0])) continue;
        Recipe recipe{row[3], row[4], {}, {row[16], row[17]}};
        for (std::size_t col = 6; col + 1 < 16; col += 2)
            if (row[col] > 0 && row[col + 1] > 0) recipe.materials.push_back({5, row[col], row[col + 1]});
        recipes_[row[0]] = recipe;
    }
    ReadPriceRows(folder);
    // TeamCreateList: group, team, order, item, count, emblem.
    for (const auto& row : ReadRows(folder / "TeamCreateList.csv")) {
        if (row.size() < 5 || row[0] <= 0) continue;
        teamCreate_[row[0]] = {row[3], row[4], {}};
    }
    // TeamCreateLineUp: group, player, lineup index, position.
    for (const auto& row : ReadRows(folder / "TeamCreateLineUp.csv")) {
        if (row.size() < 4) continue;
        const auto it = teamCreate_.find(row[0]);
        if (it != teamCreate_.end()) it->second.lineup.push_back({row[1], row[2], row[3]});
    }
}

void ServerTables::ReadCatalogue(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const nlohmann::json doc = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!doc.is_object()) {
        Engine::Debug::LogError("[DevServer] catalogue " + file.string() + " cannot be read");
        return;
    }
    try {
        // A number past int, or a real, is a bad catalogue: the library's own conversion of it is undefined.
        const auto field = [](const nlohmann::json& object, const char* key) { return Engine::JsonInt<int>(object.at(key), key); };
        for (const auto& p : doc.value("products", nlohmann::json::array())) {
            products_.push_back({field(p, "uid"), field(p, "group"), field(p, "type"), field(p, "seq"), field(p, "itemID"),
                                 field(p, "itemCount"), field(p, "buyMethod"), field(p, "buyAmount"), field(p, "saleAmount"),
                                 field(p, "buyMaxCount"), field(p, "saleSeconds")});
        }
        const nlohmann::json boxes = doc.value("boxes", nlohmann::json::object());
        for (const auto& [item, lines] : boxes.items()) {
            auto& box = boxes_[std::stoi(item)];
            for (const auto& line : lines) box.push_back(ReadContent(line));
        }
        cardJoker_ = Engine::JsonInt<int>(doc, "cardJoker", 0);
        if (doc.contains("welcomeMail")) {
            const auto& w = doc.at("welcomeMail");
            Mail mail{field(w, "mailTID"), w.value("text", std::string()), {}};
            for (const auto& line : w.value("contents", nlohmann::json::array())) mail.contents.push_back(ReadContent(line));
            welcomeMail_ = std::move(mail);
        }
    } catch (const std::exception& error) {
        Engine::Debug::LogError("[DevServer] catalogue " + file.string() + ": " + error.what());
    }
}

// The priced tables' rows, filled as the client's tables read them (columns and first-row rules).
void ServerTables::ReadPriceRows(const std::filesystem::path& folder) {
    // TendencyReset: one line of cost type, cost, item, count.
    for (const auto& row : ReadRows(folder / "TendencyReset.csv")) {
        if (row.size() >= 4) tendencyReset_ = {static_cast<MoneyType>(row[0]), row[1], ItemUnit(row[2], row[3])};
        break;
    }
    // PlayerEnchant: kind, step, copies, lower level, level cap.
    for (const auto& row : ReadRows(folder / "PlayerEnchant.csv")) {
        if (row.size() < 5) continue;
        enchantRows_.emplace(std::make_pair(row[0], row[1]), PlayerEnchantData{row[0], row[1], row[2], row[3], row[4]});
    }
    // PlayerDefineKind: kind, name, two deck flags, joker item, jokers of a conversion, ...
    for (const auto& row : ReadRows(folder / "PlayerDefineKind.csv")) {
        if (row.size() < 6) continue;
        PlayerDefineKindData kind;
        kind.kind = static_cast<CardKindType>(row[0]);
        kind.jokerItemID = row[4];
        kind.value = row[5];
        kindRows_.emplace(row[0], kind);
    }
    // StuffMaking: id, name, desc, grade, kind, icon, the recipe item and four materials (item,
    // count), cost type, cost.
    for (const auto& row : ReadRows(folder / "StuffMaking.csv")) {
        if (row.size() < 18 || row[0] <= 0 || recipeRows_.count(row[0])) continue;
        StuffMakingData recipe;
        recipe.tID = row[0];
        recipe.grade = static_cast<StuffGrade>(row[3]);
        recipe.kind = static_cast<StuffKind>(row[4]);
        recipe.needRecipeID = row[6];
        recipe.needRecipeCount = row[7];
        recipe.lstMaterials.emplace_back(row[6], row[7], ItemEffectType::EquipRecipe);
        for (std::size_t col = 8; col <= 14; col += 2)
            recipe.lstMaterials.emplace_back(row[col], row[col + 1], ItemEffectType::EquipItem);
        recipe.moneyType = static_cast<MoneyType>(row[16]);
        recipe.moneyValue = row[17];
        recipeRows_.emplace(row[0], std::move(recipe));
    }
    // StuffRemove: grade, kind, cost type, cost; the first row of a grade and kind counts.
    for (const auto& row : ReadRows(folder / "StuffRemove.csv")) {
        if (row.size() < 4) continue;
        const StuffRemoveData release{static_cast<StuffGrade>(row[0]), static_cast<StuffKind>(row[1]),
                                      static_cast<MoneyType>(row[2]), row[3]};
        releaseRows_.emplace(std::make_pair(row[0], row[1]), release);
    }
    // PlayerLevelupExp: kind, level, experience from the level below, tendency points; the
    // levels ascend.
    for (const auto& row : ReadRows(folder / "PlayerLevelupExp.csv")) {
        if (row.size() < 4) continue;
        PlayerLevelupExpData level(row[0], row[1]);
        level.needExp = row[2];
        level.totalTendencyPoint = row[3];
        levels_.try_emplace(row[0], row[0]).first->second.AddNext(level);
    }
    for (auto& [kind, list] : levels_) list.SortData();
}

const PlayerEnchantData* ServerTables::FindEnchant(int cardKind, int enchant) const {
    const auto it = enchantRows_.find({cardKind, enchant});
    return it == enchantRows_.end() ? nullptr : &it->second;
}

const PlayerDefineKindData* ServerTables::FindKind(int cardKind) const { return Find(kindRows_, cardKind); }

std::optional<ServerTables::Release> ServerTables::FindRelease(int stuffID) const {
    const auto piece = stuffGradeKind_.find(stuffID);
    if (piece == stuffGradeKind_.end()) return std::nullopt;
    const auto row = releaseRows_.find(piece->second);
    if (row == releaseRows_.end()) return std::nullopt;
    const Prices::Money price = Prices::StuffRelease(row->second);
    Release release{{price.type, static_cast<int>(price.amount)}, {}};
    for (const auto& [id, recipe] : recipes_) {
        if (recipe.grade != piece->second.first || recipe.kind != piece->second.second) continue;
        std::map<int, int> counts;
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

const ServerTables::UniformOption* ServerTables::FindUniformOption(int uniformTID, int timeVal) const {
    const auto it = uniforms_.find(uniformTID);
    if (it == uniforms_.end()) return nullptr;
    for (const UniformOption& option : it->second)
        if (option.timeVal == timeVal) return &option;
    return nullptr;
}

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

std::optional<ServerTables::FullGrowth> ServerTables::FindFullGrowth(int cardKind) const {
    const auto it = growth_.find(cardKind);
    if (it == growth_.end() || it->second.topEnchant < 0) return std::nullopt;
    int exp = 0;
    for (const auto& [level, need] : it->second.needExp)
        if (level <= it->second.capLevel) exp += need;
    return FullGrowth{it->second.topEnchant, exp};
}

const ServerTables::TeamCreate* ServerTables::FindTeamCreate(int teamGroupTID) const {
    const auto it = teamCreate_.find(teamGroupTID);
    return it == teamCreate_.end() ? nullptr : &it->second;
}

}  // namespace DevServer
