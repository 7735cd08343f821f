#pragma once

#include "club/records/PlayerRecord.h"

#include <memory>
#include <string>

class BatterRecord;
class IRecord;
class PitcherRecord;
class RealRecord;
class TotalRecord;

namespace Manage::Record {

// Turns a record code into its display name, its value from any record kind and its display
// text. No lookup fails: a code outside a form gives the empty name, 0 or "-", and a missing
// record (null) gives 0 or the zero text of the code's form.
// Also the older set of record formulas, kept beside the lookups. It differs from RecordCalc at
// the edges: ERA is 0 without outs and AVG keeps an infinite quotient.
class Utility {
public:
    using PlayerRecord = UnitEnum::PlayerRecord;

    Utility() = delete;

    static std::string GetRecordName(PlayerRecord recordType);
    // 101..113 and 115..121: steal successes (114) and errors (122) are left out.
    static bool IsBatterRecord(PlayerRecord recordType);

    // By the record's kind; a streak record gives 0.
    static float GetRecordValue(PlayerRecord recType, const IRecord* record);
    static float GetRecordValue(PlayerRecord recType, const BatterRecord* record);
    static float GetRecordValue(PlayerRecord recType, const PitcherRecord* record);
    static float GetRecordValue(PlayerRecord recType, const TotalRecord* record);
    static float GetRecordValue(PlayerRecord recType, const RealRecord* record);

    // Counts "{0:n0}", rates "0.000" or "0.00", innings with thirds, the two joined codes "7-3".
    static std::string GetRecordValueString(PlayerRecord recType, const PitcherRecord* record);
    static std::string GetRecordValueString(PlayerRecord recType, const BatterRecord* record);
    static std::string GetRecordValueString(PlayerRecord recType, const TotalRecord* record);
    static std::string GetRecordValueString(PlayerRecord recType, const RealRecord* record);

    // The season record a match player shows: his pitching record when he pitches, else his
    // batting record. Player is the in-match player (isPitcher(), sPitcherRec(), sBatterRec()).
    template <class Player>
    static std::shared_ptr<IRecord> GetRecord(const Player* player) {
        if (player == nullptr) return nullptr;
        if (player->isPitcher()) return player->sPitcherRec();
        return player->sBatterRec();
    }
    // The attacking team's current batter when isBatter, else the defending team's pitcher. The
    // match hands both in: its state is not reachable from the records.
    template <class Player>
    static std::shared_ptr<IRecord> GetRecord(bool isBatter, const Player* currentBatter,
                                              const Player* currentPitcher) {
        return GetRecord(isBatter ? currentBatter : currentPitcher);
    }

    static float ERA(int games, int pruns, int outs);
    static float Inning(int outs);
    static int AB(int bat, int sacrificeHit, int balls, int ballD);
    static float AVG(int hit, int ab);
    static float AVG(int bat, int sacrificeHit, int balls, int ballD, int hit1, int hit2, int hit3, int hr);
};

}  // namespace Manage::Record
