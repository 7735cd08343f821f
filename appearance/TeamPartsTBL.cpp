/*
 * Turns rows of the team parts table into nested part sets, copies those sets, and picks the
 * undershirt for one arm. ReadRow works by fixed column number, with the per-body groups stored as
 * repeated blocks. getArm later reads the per-body arrays that ReadRow filled, using the body
 * index and the arm style to choose between the long and half sets.
 */
#include "appearance/TeamPartsTBL.h"

#include "base/TableRow.h"
#include "tables/parts/PartsType.h"

namespace {

// A body index outside the three columns has no undershirt rather than reading past them.
int At(const std::array<int, 3>& values, int body) {
    return body >= 0 && body < static_cast<int>(values.size()) ? values[static_cast<size_t>(body)] : -1;
}

}  // namespace

// The style picks the long or half set for each side, then At picks the body. For body 1 with
// undershirt_long_L_short_R, the left side gives undershirtL[1] and the right gives
// undershirtHalfR[1]. An id read from the table can itself be 0 or less, so a test for -1 alone
// does not catch every bare arm.
int TeamPartsCommon::getArm(int body, int arm, bool bLeft) const {
    switch (static_cast<armType>(arm)) {
        case armType::undershirt_long: return bLeft ? At(undershirtL, body) : At(undershirtR, body);
        case armType::undershirt_short: return bLeft ? At(undershirtHalfL, body) : At(undershirtHalfR, body);
        // One-sided styles answer -1 for the other side without looking at the table.
        case armType::undershirt_long_L: return bLeft ? At(undershirtL, body) : -1;
        case armType::undershirt_long_R: return bLeft ? -1 : At(undershirtR, body);
        case armType::undershirt_long_L_short_R: return bLeft ? At(undershirtL, body) : At(undershirtHalfR, body);
        case armType::undershirt_long_R_short_L: return bLeft ? At(undershirtHalfL, body) : At(undershirtR, body);
        default: return -1;  // none and unknown styles: bare
    }
}

void TeamPartsCommon::Copy(const TeamPartsCommon& src) {
    // One bound serves all four arrays because they have the same length, one entry per body.
    for (size_t b = 0; b < undershirtL.size(); ++b) {
        undershirtL[b] = src.undershirtL[b];
        undershirtR[b] = src.undershirtR[b];
        undershirtHalfL[b] = src.undershirtHalfL[b];
        undershirtHalfR[b] = src.undershirtHalfR[b];
    }
    spike = src.spike;
}

void TeamPartsData::Copy(const TeamPartsData& src, bool isRefresh) {
    // A refresh keeps the TID this object already has, so an object filed under that key still
    // matches it after its contents change.
    if (!isRefresh) TID = src.TID;
    name = src.name;
    year = src.year;
    groupTID = src.groupTID;
    res_dugout = src.res_dugout;
    common.Copy(src.common);
    batter.Copy(src.batter);
    defense.Copy(src.defense);
    catcher.Copy(src.catcher);
    for (size_t b = 0; b < uniform.size(); ++b) uniform[b].Copy(src.uniform[b]);
    nameFont = src.nameFont;
    frontNumberFont = src.frontNumberFont;
    backNumberFont = src.backNumberFont;
    useBackName = src.useBackName;
    useFrontNumber = src.useFrontNumber;
}

TeamPartsData TeamPartsTBL::ReadRow(const TableRow& row) {
    TeamPartsData d;
    d.TID = row.Int(0);
    d.name = row.Text(1);
    d.year = row.Int(2);
    d.groupTID = row.Int(3);
    d.res_dugout = row.Text(4);
    // Body-major: the four undershirts of normal, then of fat, then of buff.
    for (size_t b = 0; b < 3; ++b) {
        // Each body takes four columns: b = 0 starts at 5, b = 1 at 9 and b = 2 at 13. The last
        // block ends at 16, just before the spike column.
        const size_t col = 5 + 4 * b;
        d.common.undershirtL[b] = row.Int(col);
        d.common.undershirtR[b] = row.Int(col + 1);
        d.common.undershirtHalfL[b] = row.Int(col + 2);
        d.common.undershirtHalfR[b] = row.Int(col + 3);
    }
    d.common.spike = row.Int(17);
    // These references alias the parts inside d, so the assignments below fill the row being
    // returned.
    TeamPartsBatter& bt = d.batter;
    bt.helmetNormalL = row.Int(18);
    bt.helmetNormalR = row.Int(19);
    bt.helmetBoth = row.Int(20);
    bt.helmetGuardL = row.Int(21);
    bt.helmetGuardR = row.Int(22);
    bt.batL = row.Int(23);
    bt.batR = row.Int(24);
    TeamPartsDefense& df = d.defense;
    df.capNormal = row.Int(25);
    df.capSnapback = row.Int(26);
    df.pitcherGloveL = row.Int(27);
    df.pitcherGloveR = row.Int(28);
    df.fbGloveL = row.Int(29);
    df.fbGloveR = row.Int(30);
    df.infieldGloveL = row.Int(31);
    df.infieldGloveR = row.Int(32);
    df.outfieldGloveL = row.Int(33);
    df.outfieldGloveR = row.Int(34);
    TeamPartsCatcher& ct = d.catcher;
    ct.catcherHelmet = row.Int(35);
    ct.catcherBody = row.Int(36);
    ct.catcherGuard = row.Int(37);
    ct.catcherGloveL = row.Int(38);
    ct.catcherGloveR = row.Int(39);
    // Body-major again: five ids per body.
    for (size_t b = 0; b < 3; ++b) {
        // The blocks start at 40, 45 and 50, and the last one ends at 54, just before the fonts. A
        // fourth body or a sixth id would shift every column after it.
        const size_t col = 40 + 5 * b;
        d.uniform[b].upperBody = row.Int(col);
        d.uniform[b].lowerNormal = row.Int(col + 1);
        d.uniform[b].lowerSocks = row.Int(col + 2);
        d.uniform[b].lowerGuardL = row.Int(col + 3);
        d.uniform[b].lowerGuardR = row.Int(col + 4);
    }
    d.nameFont = row.Text(55);
    d.frontNumberFont = row.Text(56);
    d.backNumberFont = row.Text(57);
    d.useBackName = row.Flag(58);
    d.useFrontNumber = row.Flag(59);
    return d;
}
