#pragma once

#include "base/KeyedTable.h"
#include "base/play/E_PLAYER_POSITION.h"
#include "tables/parts/PartsType.h"

#include <string>
#include <string_view>

// Every part field is a part template TID; 0 or less means none.
struct PlayerPartsCommon {
    int face = 0;
    int goggle = 0;
    int noneShirtL = 0;  // bare arms
    int noneShirtR = 0;
    int underShirtHalfL = 0;  // short sleeves
    int underShirtHalfR = 0;
    int beard = 0;
    int hair = 0;
    int neckless = 0;
    int spike = 0;
    int neck = 0;
    int handL = 0;
    int handR = 0;
    int sleeveL = 0;  // long sleeves
    int sleeveR = 0;

    // The player's own arm part for an armType value and a side; -1 for a value without a rule.
    int getArm(int arm, bool bLeft) const;
    void Copy(const PlayerPartsCommon& src) { *this = src; }
};

struct PlayerPartsBatter {
    int batL = 0;
    int batR = 0;
    int armGuardL = 0;  // arm bands
    int armGuardR = 0;
    int elbowGuardL = 0;
    int elbowGuardR = 0;
    int footGuardL = 0;
    int footGuardR = 0;
    int batGloveL = 0;
    int batGloveR = 0;

    void Copy(const PlayerPartsBatter& src) { *this = src; }
};

struct PlayerPartsRunner {
    int runnerGloveL = 0;
    int runnerGloveR = 0;

    void Copy(const PlayerPartsRunner& src) { *this = src; }
};

struct PlayerPartsDefense {
    int pitcherGloveL = 0;
    int pitcherGloveR = 0;
    int fbGloveL = 0;  // first base
    int fbGloveR = 0;
    int infieldGloveL = 0;
    int infieldGloveR = 0;
    int outfieldGloveL = 0;
    int outfieldGloveR = 0;

    void Copy(const PlayerPartsDefense& src) { *this = src; }
};

struct PlayerPartsCatcher {
    int catcherHelmet = 0;
    int catcherBody = 0;   // chest guard
    int catcherGuard = 0;  // foot guards
    int catcherGloveL = 0;
    int catcherGloveR = 0;

    void Copy(const PlayerPartsCatcher& src) { *this = src; }
};

// One card's own look: its face, hair, skins and sleeves, its own equipment, its styles.
struct PlayerPartsData {
    int TID = 0;  // the card TID
    int scaleTID = 0;
    std::string specialMotionPath;  // read and never used
    std::string specialMotion;      // the card's special animation set; empty for none
    armType type_arm = armType::total;
    pantsType type_pants = pantsType::total;
    helmetType type_helmet = helmetType::total;
    capType type_cap = capType::total;
    PlayerPartsCommon common;
    PlayerPartsBatter batter;
    PlayerPartsRunner runner;
    PlayerPartsDefense defense;
    PlayerPartsCatcher catcher;

    // Every field from src; the key too unless isRefresh.
    void Copy(const PlayerPartsData& src, bool isRefresh);
};

// "PlayerParts": one row per card TID, in file order. Refilled at every login.
class PlayerPartsTBL : public KeyedTable<PlayerPartsTBL, int, PlayerPartsData> {
public:
    static constexpr std::string_view fileName = "PlayerParts";
    static constexpr std::string_view description = "PlayerPartsTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : parts({1}) is not exists!";

    static PlayerPartsData ReadRow(const TableRow& row);
    static int KeyOf(const PlayerPartsData& row) { return row.TID; }

    static const RowMap& GetDicData() { return rows(); }

    // The card's special motion unless its name marks it for the other side of the ball:
    // "P" keeps it from the batter, "B" from everyone else.
    static std::string GetSpecialMotionName(int cardTID, Vesk::Mechanism::E_PLAYER_POSITION role, bool isLeftHand);

protected:
    PlayerPartsTBL() = default;
};
