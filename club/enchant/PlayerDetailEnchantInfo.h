#pragma once

#include <memory>

class ItemBase;
class PlayerBase;
class PlayerLevelupExpList;
struct ItemData;
struct PlayerData;
struct PlayerDefineKindData;
struct PlayerEnchantData;
struct PlayerLevelupExpData;

namespace PlayerDetail {

// The level and enchant view of one card for the player detail screens. It holds only the card
// (shared with the collection) and derives every figure from it and the design tables on each
// read, so it follows the card as answers change it. A card without an experience row, or a
// kind without enchant rows, reads 0 and has no next step.
class EnchantInfo {
public:
    void SetPlayerBase(std::shared_ptr<PlayerBase> card) { playerBase = std::move(card); }

    const PlayerData* playerData() const;
    int cardKind() const;
    int playerCount() const;
    int playerLv() const;  // 1 without an experience row
    int playerEnchant() const;
    int playerMaxLv() const;  // the current step's cap
    int playerExp() const;
    const PlayerLevelupExpData* currExpData() const;
    const PlayerLevelupExpData* nextExpData() const;
    // Inside the current level; at the kind's last level both give prevExp, a full bar.
    int currentExp() const;
    int nextExp() const;
    bool isMaxEnchant() const;
    // The next step's row, the current one at the highest step; null without enchant rows.
    const PlayerEnchantData* enchantData() const;
    int enchantNeedCount() const;
    // The kind's absolute top level, not the current step's cap.
    bool isMaxLv() const;
    bool isFullCard() const { return isMaxLv() && isMaxEnchant(); }

    const PlayerDefineKindData* kindData() const;
    // 0 when the kind has no joker.
    int jokerItemID() const;
    // The owned joker entry, or a new zero-count entry of the joker (not added to the
    // inventory) when none is owned; null when the kind has no joker.
    std::shared_ptr<ItemBase> itemBase() const;
    int jokerCount() const;
    // The joker's item row; null when the kind has no joker.
    const ItemData* itemData() const;
    // Conversion of a full card into jokers yields this many.
    int jokerConvertValue() const;
    // Jokers the exchange can take: min(owned, needed - held), never below 0.
    int GetJokerExchangeCount() const;

    std::shared_ptr<PlayerBase> playerBase;

private:
    const PlayerLevelupExpList* expList() const;
};

}  // namespace PlayerDetail
