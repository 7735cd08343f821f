/*
 * Defines the flat uniform row and the table that keys it by uniform TID. ReadRow fills the fields
 * by column number and KeyOf then takes the key from the filled row, so the first column decides
 * where a row is filed.
 */
#pragma once

#include "base/KeyedTable.h"

#include <string>
#include <string_view>

// A flat uniform row: part ids, number colours and fonts. Loaded; the team parts table is what
// dresses the players.
struct TeamUniformData {
    // The row's key through KeyOf; it identifies a uniform, not a team.
    int teamTID = 0;
    std::string szTeamName;
    int nYear = 0;
    int teamGroupTID = 0;
    std::string szDugOut;
    int nUnderShirtLongL = 0;
    int nUnderShirtLongR = 0;
    // One id with no side, unlike the long undershirts, which have an id for each arm.
    int nUnderShirtHalf = 0;
    int nCap1 = 0;
    int nCap2 = 0;
    int nHelmetR = 0;
    int nHelmetL = 0;
    int gladiatorHelmetR = 0;
    int gladiatorHelmetL = 0;
    int nBody = 0;
    // Body and pants ids come in a plain and a Fat form only; there is no third body as in the
    // team parts row.
    int nBodyFat = 0;
    int nPants = 0;
    int nPantsFat = 0;
    int nPantsShort = 0;
    int nPantsShortFat = 0;
    int nShoes = 0;
    int nCBody = 0;
    int nCFoot = 0;
    int nCHelmet = 0;
    int nCGlove = 0;
    std::string fontType;
    bool useFrontFont = false;
    // Colors are kept as the integers read from the row, with no conversion at load.
    int nStrokeColorBack = 0;
    int nStroke2ColorBack = 0;
    int nNumColorBack = 0;
    int nStrokeColorFront = 0;
    int nStroke2ColorFront = 0;
    int nNumColorFront = 0;
    bool useNameTexture = false;
    int nNameColor = 0;
    int nameStrokeColor = 0;
    std::string szPreview;
};

// "TeamUniform": one row per uniform TID, in file order.
class TeamUniformTBL : public KeyedTable<TeamUniformTBL, int, TeamUniformData> {
public:
    static constexpr std::string_view fileName = "TeamUniform";
    static constexpr std::string_view description = "TeamUniformTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : uniform({1}) is not exists!";

    // Static because a row is built from its columns alone, without any state of the table.
    static TeamUniformData ReadRow(const TableRow& row);
    static int KeyOf(const TeamUniformData& row) { return row.teamTID; }

    static const RowMap& GetDicData() { return rows(); }

protected:
    TeamUniformTBL() = default;
};
