#pragma once

#include "appearance/PlayerParts.h"
#include "tables/parts/PartsType.h"
#include "tables/progression/StuffListTBL.h"

#include <optional>
#include <string>
#include <vector>

struct PlayerData;
struct PlayerPartsData;
struct TeamPartsData;
struct TeamPartsUniform;

// What a parts source reads of a player card: its TID, its hands and the equipment pieces it
// wears, slot by slot. The card model fills it; until then callers pass these values themselves.
struct PlayerParts::CardInfo {
    int playerTID = 0;
    bool isPitcher = false;
    bool isLeftThrowHand = false;
    bool isLeftHit = false;
    std::vector<StuffData> stuffSlots;  // copies of the worn pieces' rows, in slot order

    // The first slot holding a piece of that kind; null when none does.
    const StuffData* GetStuffSlotByKind(StuffKind kind) const;
};

// Whose parts a player wears: the card, its player and parts rows, the uniform's parts row, the
// body, skin, number and name. A value: it does not follow later changes of the card. The rows
// are the tables' own and are not kept past the match or screen that made the source.
struct PlayerParts::PartsSource {
    // The card and the uniform TID worn: rows by the card's TID, body by the card's TID.
    PartsSource(const CardInfo& pb, int teamPartsTID);
    PartsSource(int playerTID, int playerCardTID, int teamPartsTID);
    PartsSource(int playerTID, int teamPartsTID);
    PartsSource(int playerCardTID, int teamPartsTID, bodyType body, int skin, std::string playerNo,
                std::string playerName);

    bool isValid() const { return player && team; }

    // -1 when the player parts row or the team row is missing.
    int GetPartsID(partsType type) const;
    // The card's equipment of the type's kind in place of partsID, as the card's duty says.
    int getStuffID(int partsID, partsType type, bool bLeft) const;
    int GetPantsID(int footGuard) const;
    static int PriorityPartsID(int firstTID, int secondTID) { return firstTID >= 1 ? firstTID : secondTID; }

    // Texture keys "<text>+<font>"; none when the uniform prints no such text.
    std::optional<std::string> backName() const;
    std::optional<std::string> backNumber() const;
    std::optional<std::string> frontNumber() const;

    std::string ToString() const;

    // The uniform entry of the body; null when a row is missing or the body has no columns.
    const TeamPartsUniform* uniformOfBody() const;
    bool isLeftHand() const;

    std::optional<CardInfo> playerBase;
    const PlayerData* playerData = nullptr;
    const PlayerPartsData* player = nullptr;
    const TeamPartsData* team = nullptr;
    bodyType body = bodyType::normal;
    int skin = -1;
    std::string playerNo;
    std::string playerName;

private:
    void LookUp(int cardTID, int teamPartsTID);
    void TakePlayerValues();
    void TakeBody(int scaleKey);
    int ArmID(bool left) const;
    int HelmetID() const;
    int CapID() const;
};

// The part TIDs without the card's equipment, for the hands, pants and helmet of the builder.
class PlayerParts::Analyst {
public:
    static int GetPartsID(partsType type, const PartsSource& src);
    static int GetHelmetPartsID(helmetVar var, const PartsSource& src);
    static int GetPantsPartsID(pantsVar var, const PartsSource& src);
    static int PriorityPartsID(int firstTID, int secondTID) {
        return PartsSource::PriorityPartsID(firstTID, secondTID);
    }
};
