/*
 * Loads card rows and keeps a second index that groups them by player number. RowAdded feeds that
 * index with pointers into the stored rows, so it is usable only while those rows live, and
 * Destroy empties both.
 */
#include "tables/card/PlayerTBL.h"

bool PlayerData::IsPitcher() const { return mainposition >= 10 && mainposition <= 12; }

bool PlayerData::IsLeftHand() const {
    // For a pitcher 0 to 2 is not left; for others 0 and 2 are not, so 1 and 3 are.
    if (IsPitcher()) return throwhand < 0 || throwhand > 2;
    return hithand != 0 && hithand != 2;
}

void PlayerTBL::Destroy() {
    // The lists hold pointers into the rows, so they go first.
    dicUnique_.clear();
    KeyedTable::Destroy();
}

const PlayerTBL::UniqueList* PlayerTBL::FindUniqueTID(int playerNO) {
    const PlayerTBL& self = Inst();
    return FindRowOrLog(self.dicUnique_, playerNO, self, "[TBL] {0} : playerTID({1}) is not exists!");
}

bool PlayerTBL::IsHasUniqueTID(int playerNO) { return Inst().dicUnique_.contains(playerNO); }

void PlayerTBL::AddUniqueList(int playerNO, const PlayerData* row) { dicUnique_[playerNO].push_back(row); }

PlayerData PlayerTBL::ReadRow(const TableRow& row) {
    PlayerData data;
    data.playerTID = row.Int(0);
    data.playerNO = row.Int(1);
    data.cardKind = row.Int(2);
    data.cardEmblem = row.Int(3);
    data.year = row.Int(4);
    data.teamGroupTID = row.Int(5);
    data.teamTID = row.Int(6);
    data.nameData = PlayerName(row.Int(7), StringPlayerType::ShortName);
    data.backNO = row.Int(8);
    data.mainposition = row.Int(9);
    data.hithand = row.Int(10);
    data.throwhand = row.Int(11);
    data.skin = row.Int(12);
    data.playerPhoto = row.Text(13);
    data.cheersongPath = row.Text(14);
    data.tendencyID = row.Int(15);
    data.isLivePlay = row.FlagAbove0(16);
    return data;
}
