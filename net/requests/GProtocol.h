#pragma once

#include "base/MoneyType.h"
#include "base/net/MessageBody.h"
#include "base/net/body/AccountBodies.h"
#include "base/net/body/RosterBodies.h"
#include "base/net/body/SeasonBodies.h"
#include "base/net/body/TeamBodies.h"
#include "base/net/PACKET_ENCRYPT_TYPE.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/net/PacketRead.h"
#include "base/net/PacketWriter.h"
#include "base/net/SERVER_TYPE.h"
#include "tables/progression/AddStatData.h"
#include "tables/server/Result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class IRecord;
class ItemBase;
class MailBase;
class PackageContentInfo;
class PlayerExpInfo;
class TeamUniformBase;
class UseItemResultInfo;
struct PurcahseResult;
class NetworkManager;
class PlayerBase;
class StuffBase;
class EffectPlayerEnchantInfo;
class EffectSkillUpInfo;
struct PlayerTendencyNodeData;

namespace User {
class UserTeamData;
}

namespace Net {

namespace Body {
struct MoneyPair;
struct MoneyTotal;
struct SeasonRecord;
struct StatEntry;
}

// How one request leaves: its number and server, its encryption, and whether it takes its
// message lock and shows the waiting overlay (all but a few requests do both).
struct SendSpec {
    static SendSpec Game(PROTOCOL_TYPE type, PACKET_ENCRYPT_TYPE eNC = PACKET_ENCRYPT_TYPE::pET_NONE) {
        return {static_cast<std::uint16_t>(type), SERVER_TYPE::GSERVER, eNC};
    }
    static SendSpec Match(PROTOCOL_TYPE_AX type, PACKET_ENCRYPT_TYPE eNC = PACKET_ENCRYPT_TYPE::pET_NONE) {
        return {static_cast<std::uint16_t>(type), SERVER_TYPE::ASERVER, eNC};
    }
    // The number, server and encryption of a body type.
    template <MessageBody B>
    static SendSpec Of() {
        return {NumberOf<B>(), B::Server, EncryptionOf<B>()};
    }
    SendSpec& NoLock() { lock = false; return *this; }
    SendSpec& NoOverlay() { overlay = false; return *this; }

    std::uint16_t packetNo = 0;
    SERVER_TYPE server = SERVER_TYPE::GSERVER;
    PACKET_ENCRYPT_TYPE eNC = PACKET_ENCRYPT_TYPE::pET_NONE;
    bool lock = true;
    bool overlay = true;
};

// How one answer is taken in: whether it releases its request's lock, hides the waiting overlay
// and starts with a result byte.
struct RecvSpec {
    bool unlock = true;
    bool overlay = true;
    bool resultByte = true;
};

// The steps that every game-server codec shares. A send takes its lock, shows the overlay,
// writes its body on the manager's shared send stream and queues it; a receive releases the
// lock, hides the overlay and reads the result byte, and reads the body only when the result is
// OK. No state of its own.
class GProtocol {
public:
    // A body written whole by its type. A body that cannot travel (a refused field, a list over
    // 255 entries) is Failed before the lock, with nothing queued. Locked when the number is still
    // waiting for its answer; Failed when the body could not be queued, leaving lock and overlay
    // to the watchdog.
    template <MessageBody B>
    static Result Send(const B& body) {
        return Send(SendSpec::Of<B>(), body);
    }
    template <MessageBody B>
    static Result Send(const SendSpec& spec, const B& body) {
        return Send(netMgr(), spec, body);
    }
    template <MessageBody B>
    static Result Send(NetworkManager& network, const SendSpec& spec, const B& body) {
        // A trial write on a writer of its own finds a refused body before anything is taken.
        PacketWriter trial(spec.packetNo, spec.eNC);
        WriteMessage(trial, body);
        if (trial.IsRefused()) return Result::Failed;
        return Queue(network, spec, [&](PacketWriter& writer) { WriteMessage(writer, body); });
    }

    // The first receive steps; the result names the reader's server and message. An empty body
    // where a result byte is due raises EndOfStreamException, as any short body does.
    // A message of either server by its protocol name (its number when it has none).
    static std::string MessageName(SERVER_TYPE server, int packetNo);
    static Result OnRecv(PacketRead& reader, const RecvSpec& spec = {});
    // OnRecv, then the whole body into `body` when the result is OK (at once for a body without a
    // result byte).
    template <MessageBody B>
    static Result Recv(PacketRead& reader, const RecvSpec& spec, B& body) {
        RecvSpec taken = spec;
        taken.resultByte = HasResultByte<B>();
        const Result result = OnRecv(reader, taken);
        if (result.isOK()) body.Read(reader);
        return result;
    }
    // Recv into a body of its own, then `apply` with the whole body when the result is OK.
    template <MessageBody B, class Apply>
    static Result RecvBody(PacketRead& reader, const RecvSpec& spec, const Apply& apply) {
        B body;
        const Result result = Recv(reader, spec, body);
        if (result.isOK()) apply(body);
        return result;
    }

    // Null when the collection does not hold the card.
    static std::shared_ptr<PlayerBase> FindCard(std::int32_t cardID);

    static void Apply(const Body::MoneyPair& money);
    static void Apply(const Body::MoneyTotal& money);
    static std::vector<AddStatData> ToStats(const std::vector<Body::StatEntry>& entries);
    // A pitcher's record when the player table names a pitcher, a batter's otherwise.
    static std::shared_ptr<IRecord> MakeSeasonRecord(const Body::SeasonRecord& record);

    static NetworkManager& netMgr();

    // Campaign. The two state answers carry no result byte and always answer OK.
    static Result OnSend_R_CAMPAIGN();
    static Result OnSend_R_CAMPAIGN_STAGE(std::int32_t chapterID);
    static Result OnSend_R_CAMPAIGN_NEW_CHAPTER(const std::vector<std::int32_t>& chapterIDs);
    static Result OnSend_R_CAMPAIGN_CHAPTER_REWARD(std::int32_t chapterID);
    static Result OnSend_R_CAMPAIGN_STAGE_REWARD(std::int32_t stageID);
    static Result OnRecv_A_CAMPAIGN(PacketRead& reader);
    static Result OnRecv_A_CAMPAIGN_STAGE(PacketRead& reader);
    static Result OnRecv_A_CAMPAIGN_NEW_CHAPTER(PacketRead& reader);
    static Result OnRecv_A_CAMPAIGN_CHAPTER_REWARD(PacketRead& reader);
    static Result OnRecv_A_CAMPAIGN_STAGE_REWARD(PacketRead& reader);

    // Account, user and developer commands.
    static Result OnSend_R_ACCOUNT_LOGIN(const Body::R_ACCOUNT_LOGIN& login);
    // The match-server form: the same fields, then the match uid.
    static Result OnSend_R_ACCOUNT_LOGIN(const Body::R_ACCOUNT_LOGIN& login, std::int32_t matchUID);
    // The game server's answer, read whole; its result is the answer's code.
    static Result OnRecv_A_ACCOUNT_LOGIN(PacketRead& reader, Body::A_ACCOUNT_LOGIN& answer);
    // The result byte alone (the match server's answer, whose fields its scene reads).
    static Result OnRecv_A_ACCOUNT_LOGIN(PacketRead& reader);
    static Result OnSend_R_ACCOUNT_CREATE(std::int32_t teamGroupTID);
    static Result OnRecv_A_ACCOUNT_CREATE(PacketRead& reader);
    static Result OnRecv_E_ACCOUNT_LOGOUT(PacketRead& reader, std::uint8_t& logoutType);
    static Result OnSend_R_USER_NAME(std::string_view name);
    static Result OnRecv_A_USER_NAME(PacketRead& reader);
    static Result OnSend_R_CHEAT(const std::string& command);
    static Result OnRecv_A_CHEAT(PacketRead& reader, std::string& cheat);
    // Placeholders without a message number: they read and write nothing, take no lock, and
    // answer Failed (OnSend_N_COMMAND_CHEAT OK, sending nothing).
    static Result OnSend_R_TEAM_NAME_CHECK(std::string_view accountName);
    static Result OnRecv_A_TEAM_NAME_CHECK(PacketRead& reader, std::string& teamName);
    static Result OnRecv_E_USER_GOLDENBALL_UPDATE(PacketRead& reader);
    static Result OnSend_R_GAME_USER_TEAM_INFO(int gameIndex);
    static Result OnRecv_A_GAME_USER_TEAM_INFO(PacketRead& reader, std::shared_ptr<User::UserTeamData>& userTeamInfo);
    static Result OnRecv_E_SERVER_STATUS(PacketRead& reader, int& serverState);
    static Result OnSend_N_COMMAND_CHEAT(std::string_view message);
    // The device id the server would know this client by; logged with the server's name.
    static std::string GetDeviceID(SERVER_TYPE server);
    // A card uid and table id; the card built from the player table, or none without its row.
    static Result OnRead_PLAYER_CARD(PacketRead& reader, std::shared_ptr<PlayerBase>& pBase);

    // The login bulk loads; each counts one load, whatever it skipped.
    static Result OnRecv_E_LOAD_GAMEDATA(PacketRead& reader);
    static Result OnRecv_E_LOAD_ITEMDATA(PacketRead& reader);
    static Result OnRecv_E_LOAD_BUFFDATA(PacketRead& reader);
    static Result OnRecv_E_LOAD_CARDDATA(PacketRead& reader);

    // Player cards.
    static Result OnSend_R_PLAYER_LOCK(bool lock, const std::vector<std::int32_t>& cardIDs);
    static Result OnSend_R_PLAYER_TENDENCY_NEW(std::int32_t cardID, std::int32_t nodeNo);
    static Result OnSend_R_PLAYER_TENDENCY_LEVELUP(std::int32_t cardID, std::int32_t nodeNo);
    static Result OnSend_R_PLAYER_TENDENCY_LINE_NEW(std::int32_t cardID, std::int32_t targetNodeNo);
    static Result OnSend_R_PLAYER_TENDENCY_CLEAR(std::int32_t cardID, std::int32_t itemTID);
    static Result OnSend_R_PLAYER_ENCHANT_UP(std::int32_t cardID);
    static Result OnSend_R_PLAYER_STUFF_EQUIP(std::int32_t cardID, std::int32_t stuffUID);
    static Result OnSend_R_PLAYER_STUFF_UNEQUIP(std::int32_t cardID, std::int32_t stuffUID);
    static Result OnSend_R_PLAYER_STUFF_MAKE(std::int32_t makeTID);
    static Result OnSend_R_PLAYER_STUFF_RELEASE(std::int32_t stuffUID);
    static Result OnRecv_A_PLAYER_LOCK(PacketRead& reader, std::vector<std::shared_ptr<PlayerBase>>& lstBase);
    static Result OnRecv_A_PLAYER_TENDENCY_NEW(PacketRead& reader);
    static Result OnRecv_A_PLAYER_TENDENCY_LEVELUP(PacketRead& reader);
    static Result OnRecv_A_PLAYER_TENDENCY_LINE_NEW(PacketRead& reader, const PlayerTendencyNodeData*& data);
    static Result OnRecv_A_PLAYER_TENDENCY_CLEAR(PacketRead& reader);
    static Result OnRecv_A_PLAYER_ENCHANT_UP(PacketRead& reader, std::shared_ptr<PlayerBase>& pBase,
                                             EffectSkillUpInfo& skillUpInfo, EffectPlayerEnchantInfo& info);
    static Result OnRecv_A_PLAYER_STUFF_EQUIP(PacketRead& reader, std::shared_ptr<PlayerBase>& pBase);
    static Result OnRecv_A_PLAYER_STUFF_UNEQUIP(PacketRead& reader, std::shared_ptr<PlayerBase>& pBase);
    static Result OnRecv_A_PLAYER_STUFF_MAKE(PacketRead& reader, std::shared_ptr<StuffBase>& stuff);
    static Result OnRecv_A_PLAYER_STUFF_RELEASE(PacketRead& reader, std::vector<std::shared_ptr<ItemBase>>& lstBase);

    // Rosters and lineups.
    // Index, card id, PlayerPosition value.
    using LineupSlot = Body::LineupSlot;
    static Result OnSend_R_ROSTER_CHANGE(std::uint8_t rosterNo);
    static Result OnSend_R_ROSTER_COPY(std::uint8_t sourceNo, std::uint8_t destNo);
    static Result OnSend_R_LINEUP_CHANGE_PLAYER(std::int32_t cardID, std::uint8_t rosterNo, std::uint8_t index,
                                                std::uint8_t position);
    static Result OnSend_R_LINEUP_SWAP_LINEINDEX(std::uint8_t rosterNo, std::uint8_t firstIndex, std::uint8_t secondIndex);
    static Result OnSend_R_LINEUP_SWAP_PLAYER(std::uint8_t rosterNo, std::int32_t firstCardID, std::int32_t secondCardID);
    static Result OnSend_R_LINEUP_SWAP_POSITION(std::uint8_t rosterNo, std::int32_t firstCardID, std::int32_t secondCardID);
    static Result OnSend_R_LINEUP_OPTIMIZE(std::uint8_t rosterNo, const std::vector<LineupSlot>& slots);
    static Result OnRecv_A_ROSTER_CHANGE(PacketRead& reader);
    static Result OnRecv_A_ROSTER_COPY(PacketRead& reader);
    static Result OnRecv_A_LINEUP_CHANGE_PLAYER(PacketRead& reader);
    static Result OnRecv_A_LINEUP_SWAP_LINEINDEX(PacketRead& reader);
    static Result OnRecv_A_LINEUP_SWAP_PLAYER(PacketRead& reader);
    static Result OnRecv_A_LINEUP_SWAP_POSITION(PacketRead& reader);
    static Result OnRecv_A_LINEUP_OPTIMIZE(PacketRead& reader);

    // Experience items and jokers.
    static Result OnSend_R_ITEM_TEAM_EXP_USE(std::int32_t itemTID, std::int32_t count);
    static Result OnSend_R_ITEM_PLAYER_EXP_USE(std::int32_t cardID, std::int32_t itemTID, std::int32_t count);
    static Result OnSend_R_ITEM_JOKER_EXCHANGE_CARD(std::int32_t cardID, std::int32_t itemTID, std::int32_t itemCount);
    static Result OnSend_R_CARD_EXCHANGE_ITEM_JOKER(std::int32_t cardID);
    static Result OnSend_R_ITEM_USE_JOKER(std::int32_t cardID);
    static Result OnRecv_A_ITEM_TEAM_EXP_USE(PacketRead& reader, PlayerExpInfo& info);
    static Result OnRecv_A_ITEM_PLAYER_EXP_USE(PacketRead& reader, std::shared_ptr<PlayerBase>& pBase);
    static Result OnRecv_A_ITEM_JOKER_EXCHANGE_CARD(PacketRead& reader, std::shared_ptr<PlayerBase>& pBase);
    static Result OnRecv_A_CARD_EXCHANGE_ITEM_JOKER(PacketRead& reader, std::shared_ptr<ItemBase>& iBase, std::int32_t& itemCount);
    static Result OnRecv_A_ITEM_USE_JOKER(PacketRead& reader);

    // Mail.
    static Result OnSend_R_MAIL_LIST(std::int32_t pageNo);
    static Result OnSend_R_MAIL_VIEW(std::int64_t mailUID);
    static Result OnSend_R_MAIL_RECV(const std::vector<std::int64_t>& mailUIDs);
    static Result OnSend_R_MAIL_REMOVE();
    static Result OnRecv_A_MAIL_LIST(PacketRead& reader, int& addCount, int& pageNo);
    static Result OnRecv_A_MAIL_VIEW(PacketRead& reader, std::shared_ptr<MailBase>& mailBase);
    static Result OnRecv_A_MAIL_RECV(PacketRead& reader, std::shared_ptr<std::vector<PackageContentInfo>>& lstPackage);
    static Result OnRecv_A_MAIL_REMOVE(PacketRead& reader);

    // Shop and item use.
    static Result OnSend_R_SHOPPRODUCT_LIST(std::uint8_t productGroup);
    static Result OnSend_R_SHOPPRODUCT_PURCHASE(std::int32_t prdUID, std::int32_t count);
    static Result OnSend_R_ITEM_USE(std::int32_t itemTID, std::int32_t count);
    static Result OnRecv_A_SHOPPRODUCT_LIST(PacketRead& reader);
    static Result OnRecv_A_SHOPPRODUCT_PURCHASE(PacketRead& reader, std::shared_ptr<PurcahseResult>& result);
    static Result OnRecv_A_ITEM_USE(PacketRead& reader, std::shared_ptr<UseItemResultInfo>& usedResult);

    // Team decks, buffs, upgrades, badge and uniforms.
    static Result OnSend_R_TEAM_DECK_OPEN(std::int32_t deckID);
    static Result OnSend_R_TEAM_BUFF_NEW(std::int32_t buffTID, MoneyType costType);
    // Taken as (id, count, item) and written id, item, count.
    static Result OnSend_R_TEAM_BUFF_FAST_PRODUCT(std::int32_t buffTID, std::int32_t itemCount, std::int32_t itemTID);
    static Result OnSend_R_TEAM_BUFF_UPDATE(std::int32_t buffTID);
    static Result OnSend_R_TEAM_BUFF_SLOT_EQUIP(std::int32_t buffTID, std::uint8_t rosterNo, std::uint8_t slotIndex);
    static Result OnSend_R_TEAM_BUFF_SLOT_UNEQUIP(std::uint8_t rosterNo, std::uint8_t slotIndex);
    static Result OnSend_R_TEAM_UPGRADE_NEW(std::int32_t runeTID, MoneyType costType);
    static Result OnSend_R_TEAM_UPGRADE_FAST_PRODUCT(std::int32_t runeTID, std::int32_t itemCount, std::int32_t itemTID);
    static Result OnSend_R_TEAM_UPGRADE_UPDATE(std::int32_t runeTID);
    static Result OnSend_R_BADGE_EQUIP(std::int32_t badgeID, MoneyType costType);
    static Result OnSend_R_UNIFORM_BUY(std::int32_t uniformTID, std::int32_t timeVal);
    static Result OnSend_R_UNIFORM_EQUIP(std::int32_t uniformTID, std::uint8_t rosterNo);
    static Result OnRecv_A_TEAM_DECK_OPEN(PacketRead& reader);
    static Result OnRecv_A_TEAM_BUFF_NEW(PacketRead& reader, int& teamBuffTID);
    static Result OnRecv_A_TEAM_BUFF_FAST_PRODUCT(PacketRead& reader, int& teamBuffTID);
    static Result OnRecv_A_TEAM_BUFF_UPDATE(PacketRead& reader);
    static Result OnRecv_A_TEAM_BUFF_SLOT_EQUIP(PacketRead& reader, int& buffTID);
    static Result OnRecv_A_TEAM_BUFF_SLOT_UNEQUIP(PacketRead& reader);
    static Result OnRecv_A_TEAM_UPGRADE_NEW(PacketRead& reader, int& itemID);
    static Result OnRecv_A_TEAM_UPGRADE_FAST_PRODUCT(PacketRead& reader, int& upgradeID);
    static Result OnRecv_A_TEAM_UPGRADE_UPDATE(PacketRead& reader, int& itemID);
    static Result OnRecv_A_BADGE_EQUIP(PacketRead& reader);
    static Result OnRecv_A_UNIFORM_BUY(PacketRead& reader, std::shared_ptr<TeamUniformBase>& uniBase);
    static Result OnRecv_A_UNIFORM_EQUIP(PacketRead& reader, int& uniformID);

    // Season. The two state answers carry no result byte; the match server's events neither
    // release a lock nor touch the overlay, and answer OK.
    static Result OnSend_R_SEASON_LOAD();
    static Result OnSend_R_SEASON();
    static Result OnSend_R_SEASON_UPDATE_TEAM(std::int32_t teamID);
    static Result OnSend_R_SEASON_BEGIN(std::uint8_t seasonLevel);
    static Result OnSend_R_SEASON_UPDATE_ROSTERNO(std::uint8_t rosterNo);
    static Result OnSend_R_SEASON_MATCHSTART(std::uint8_t playCount);
    // A MatchUserStatus value; no lock, no overlay.
    static Result OnSend_N_USER_STATUS(std::uint8_t userStatus);
    static Result OnRecv_A_SEASON_LOAD(PacketRead& reader);
    static Result OnRecv_A_SEASON(PacketRead& reader);
    static Result OnRecv_A_SEASON_UPDATE_TEAM(PacketRead& reader);
    static Result OnRecv_A_SEASON_BEGIN(PacketRead& reader);
    static Result OnRecv_A_SEASON_UPDATE_ROSTERNO(PacketRead& reader);
    static Result OnRecv_A_SEASON_MATCHSTART(PacketRead& reader);
    // An address the client cannot connect to is refused (Failed, logged) and not stored.
    static Result OnRecv_E_MATCH_SERVER(PacketRead& reader);
    static Result OnRecv_E_MATCH_INFO(PacketRead& reader);
    static Result OnRecv_E_MATCH_TURN(PacketRead& reader);
    static Result OnRecv_E_MATCH_END(PacketRead& reader);
    static Result OnRecv_E_ROUND_END(PacketRead& reader);

private:
    // Takes the lock and shows the overlay when the send asks for them, then writes the body on the
    // manager's send stream and queues it.
    static Result Queue(NetworkManager& network, const SendSpec& spec, const std::function<void(PacketWriter&)>& write);
    static bool Lock(const SendSpec& spec);
    static void Unlock(const PacketRead& reader);
};

}  // namespace Net
