/*
 * Maps the 37 columns of a uniform row, 0 to 36, onto the fields of TeamUniformData. The positions
 * are fixed, so a column inserted in the file moves every number after it.
 */
#include "appearance/TeamUniformTBL.h"

#include "base/TableRow.h"

TeamUniformData TeamUniformTBL::ReadRow(const TableRow& row) {
    TeamUniformData d;
    d.teamTID = row.Int(0);
    d.szTeamName = row.Text(1);
    d.nYear = row.Int(2);
    d.teamGroupTID = row.Int(3);
    d.szDugOut = row.Text(4);
    d.nUnderShirtLongL = row.Int(5);
    d.nUnderShirtLongR = row.Int(6);
    d.nUnderShirtHalf = row.Int(7);
    d.nCap1 = row.Int(8);
    d.nCap2 = row.Int(9);
    // This pair is stored right first, the reverse of the gladiator pair below; swapping the
    // numbers would exchange the two sides without any error.
    d.nHelmetR = row.Int(10);
    d.nHelmetL = row.Int(11);
    // The file holds the gladiator helmets left first, unlike the fields.
    d.gladiatorHelmetL = row.Int(12);
    d.gladiatorHelmetR = row.Int(13);
    d.nBody = row.Int(14);
    d.nBodyFat = row.Int(15);
    d.nPants = row.Int(16);
    d.nPantsFat = row.Int(17);
    d.nPantsShort = row.Int(18);
    d.nPantsShortFat = row.Int(19);
    d.nShoes = row.Int(20);
    d.nCBody = row.Int(21);
    d.nCFoot = row.Int(22);
    d.nCHelmet = row.Int(23);
    d.nCGlove = row.Int(24);
    d.fontType = row.Text(25);
    d.useFrontFont = row.Flag(26);
    // Back colors fill columns 27 to 29 and front colors 30 to 32, both in the order stroke,
    // second stroke, number.
    d.nStrokeColorBack = row.Int(27);
    d.nStroke2ColorBack = row.Int(28);
    d.nNumColorBack = row.Int(29);
    d.nStrokeColorFront = row.Int(30);
    d.nStroke2ColorFront = row.Int(31);
    d.nNumColorFront = row.Int(32);
    d.useNameTexture = row.Flag(33);
    d.nNameColor = row.Int(34);
    d.nameStrokeColor = row.Int(35);
    d.szPreview = row.Text(36);
    return d;
}
