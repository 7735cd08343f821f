/*
 * Reads one card's own look from a row of 48 cells, picks the arm part for a sleeve style and
 * decides whether a card's special motion suits a role. The four style cells are cast without a
 * range check, so code that switches on a style has to cope with undeclared values, as getArm
 * does.
 */
#include "tables/parts/PlayerPartsTBL.h"

#include "base/TableRow.h"

// Each side is chosen on its own: undershirt_long_L (10) gives sleeveL on the left and noneShirtR
// on the right, while value 20 gives sleeveL and underShirtHalfR. Values between the declared
// ones, such as 3, and total itself reach the default.
int PlayerPartsCommon::getArm(int arm, bool bLeft) const {
    switch (static_cast<armType>(arm)) {
        case armType::undershirt_long: return bLeft ? sleeveL : sleeveR;
        case armType::none: return bLeft ? noneShirtL : noneShirtR;
        case armType::undershirt_short: return bLeft ? underShirtHalfL : underShirtHalfR;
        case armType::undershirt_long_L: return bLeft ? sleeveL : noneShirtR;
        case armType::undershirt_long_R: return bLeft ? noneShirtL : sleeveR;
        case armType::undershirt_long_L_short_R: return bLeft ? sleeveL : underShirtHalfR;
        case armType::undershirt_long_R_short_L: return bLeft ? underShirtHalfL : sleeveR;
        default: return -1;
    }
}

void PlayerPartsData::Copy(const PlayerPartsData& src, bool isRefresh) {
    // A refresh replaces the look but leaves the target under the key it already has.
    if (!isRefresh) TID = src.TID;
    scaleTID = src.scaleTID;
    specialMotionPath = src.specialMotionPath;
    specialMotion = src.specialMotion;
    type_arm = src.type_arm;
    type_pants = src.type_pants;
    type_helmet = src.type_helmet;
    type_cap = src.type_cap;
    common.Copy(src.common);
    batter.Copy(src.batter);
    runner.Copy(src.runner);
    defense.Copy(src.defense);
    catcher.Copy(src.catcher);
}

// The marking letter counts anywhere in the name and is case-sensitive: "Swing_B" goes to the
// batter and comes back empty for any other role. A name with both letters is withheld from
// everyone, one with neither goes to all. An unknown card, a card without a special motion and a
// withheld name all give the same empty string.
std::string PlayerPartsTBL::GetSpecialMotionName(int cardTID, Vesk::Mechanism::E_PLAYER_POSITION role,
                                                 bool /*isLeftHand*/) {
    const PlayerPartsData* data = GetData(cardTID);
    if (!data) return {};
    const char* other = role == Vesk::Mechanism::E_PLAYER_POSITION::ePP_BATTER ? "P" : "B";
    if (data->specialMotion.find(other) != std::string::npos) return {};
    return data->specialMotion;
}

PlayerPartsData PlayerPartsTBL::ReadRow(const TableRow& row) {
    PlayerPartsData d;
    d.TID = row.Int(0);
    d.scaleTID = row.Int(1);
    d.specialMotionPath = row.Text(2);
    d.specialMotion = row.Text(3);
    d.type_arm = static_cast<armType>(row.Int(4));
    d.type_pants = static_cast<pantsType>(row.Int(5));
    d.type_helmet = static_cast<helmetType>(row.Int(6));
    d.type_cap = static_cast<capType>(row.Int(7));
    // Cells follow the file's order, not the struct's: neck is cell 9 and goggle 10, though goggle
    // is declared well before neck. A column inserted in the file shifts every index after it.
    PlayerPartsCommon& c = d.common;
    c.face = row.Int(8);
    c.neck = row.Int(9);
    c.goggle = row.Int(10);
    c.handL = row.Int(11);
    c.handR = row.Int(12);
    c.noneShirtL = row.Int(13);
    c.noneShirtR = row.Int(14);
    c.sleeveL = row.Int(15);
    c.sleeveR = row.Int(16);
    c.underShirtHalfL = row.Int(17);
    c.underShirtHalfR = row.Int(18);
    c.beard = row.Int(19);
    c.hair = row.Int(20);
    c.neckless = row.Int(21);
    c.spike = row.Int(22);
    PlayerPartsBatter& b = d.batter;
    b.batL = row.Int(23);
    b.batR = row.Int(24);
    b.armGuardL = row.Int(25);
    b.armGuardR = row.Int(26);
    b.elbowGuardL = row.Int(27);
    b.elbowGuardR = row.Int(28);
    b.footGuardL = row.Int(29);
    b.footGuardR = row.Int(30);
    b.batGloveL = row.Int(31);
    b.batGloveR = row.Int(32);
    d.runner.runnerGloveL = row.Int(33);
    d.runner.runnerGloveR = row.Int(34);
    PlayerPartsDefense& f = d.defense;
    f.pitcherGloveL = row.Int(35);
    f.pitcherGloveR = row.Int(36);
    f.fbGloveL = row.Int(37);
    f.fbGloveR = row.Int(38);
    f.infieldGloveL = row.Int(39);
    f.infieldGloveR = row.Int(40);
    f.outfieldGloveL = row.Int(41);
    f.outfieldGloveR = row.Int(42);
    PlayerPartsCatcher& k = d.catcher;
    k.catcherHelmet = row.Int(43);
    k.catcherBody = row.Int(44);
    k.catcherGuard = row.Int(45);
    k.catcherGloveL = row.Int(46);
    k.catcherGloveR = row.Int(47);
    return d;
}
