#pragma once

#include "base/KeyedTable.h"

#include <array>
#include <string>
#include <string_view>

// Per-body arrays are indexed by bodyType (normal, fat, buff). Part fields are part template
// TIDs; 0 or less means none.
struct TeamPartsCommon {
    std::array<int, 3> undershirtL{};
    std::array<int, 3> undershirtR{};
    std::array<int, 3> undershirtHalfL{};
    std::array<int, 3> undershirtHalfR{};
    int spike = 0;

    // The team's undershirt for a body, an armType value and a side; -1 where that side is bare.
    int getArm(int body, int arm, bool bLeft) const;
    void Copy(const TeamPartsCommon& src);
};

struct TeamPartsBatter {
    int helmetNormalL = 0;  // the L helmets are worn by left-handed batters
    int helmetNormalR = 0;
    int helmetBoth = 0;
    int helmetGuardL = 0;
    int helmetGuardR = 0;
    int batL = 0;
    int batR = 0;

    void Copy(const TeamPartsBatter& src) { *this = src; }
};

struct TeamPartsDefense {
    int capNormal = 0;
    int capSnapback = 0;
    int pitcherGloveL = 0;
    int pitcherGloveR = 0;
    int fbGloveL = 0;
    int fbGloveR = 0;
    int infieldGloveL = 0;
    int infieldGloveR = 0;
    int outfieldGloveL = 0;
    int outfieldGloveR = 0;

    void Copy(const TeamPartsDefense& src) { *this = src; }
};

struct TeamPartsCatcher {
    int catcherHelmet = 0;
    int catcherBody = 0;
    int catcherGuard = 0;
    int catcherGloveL = 0;
    int catcherGloveR = 0;

    void Copy(const TeamPartsCatcher& src) { *this = src; }
};

struct TeamPartsUniform {
    int upperBody = 0;    // jersey
    int lowerNormal = 0;  // pants
    int lowerSocks = 0;   // over-socks pants
    int lowerGuardL = 0;  // pants cut for the left foot guard
    int lowerGuardR = 0;

    void Copy(const TeamPartsUniform& src) { *this = src; }
};

// One uniform: jersey and pants per body, the team's default equipment and its print fonts.
struct TeamPartsData {
    int TID = 0;       // the uniform TID
    std::string name;  // the team's resource folder
    int year = 0;
    int groupTID = 0;
    std::string res_dugout;  // empty for none
    TeamPartsCommon common;
    TeamPartsBatter batter;
    TeamPartsDefense defense;
    TeamPartsCatcher catcher;
    std::array<TeamPartsUniform, 3> uniform{};
    std::string nameFont;
    std::string frontNumberFont;
    std::string backNumberFont;
    bool useBackName = false;
    bool useFrontNumber = false;

    // Every field from src; the key too unless isRefresh.
    void Copy(const TeamPartsData& src, bool isRefresh);
};

// "TeamParts": one row per uniform TID, in file order. Refilled at every login.
class TeamPartsTBL : public KeyedTable<TeamPartsTBL, int, TeamPartsData> {
public:
    static constexpr std::string_view fileName = "TeamParts";
    static constexpr std::string_view description = "TeamPartsTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : parts({1}) is not exists!";

    static TeamPartsData ReadRow(const TableRow& row);
    static int KeyOf(const TeamPartsData& row) { return row.TID; }

    static const RowMap& GetDicData() { return rows(); }

protected:
    TeamPartsTBL() = default;
};
