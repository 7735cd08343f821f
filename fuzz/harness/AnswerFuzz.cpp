/*
 * Feeds one byte string to the client's own message handlers as a run of answers, against a club
 * emptied beforehand. Each record's number is looked up in a table, which gives the server it is
 * read as coming from and a function that calls the handler. The record's body is wrapped in a
 * PacketRead and passed to that function. The records of one input share the managers, so a later
 * answer works on what the earlier ones left there. A handler that throws a standard exception
 * counts as a refusal, and the run goes on with the next record.
 */
#include "fuzz/harness/AnswerFuzz.h"

#include "base/net/body/BodyCheck.h"
#include "base/net/body/VersusBodies.h"
#include "club/card/PlayerBase.h"
#include "club/goods/PurcahseResult.h"
#include "club/items/ItemBase.h"
#include "club/items/PackageContentInfo.h"
#include "club/items/PlayerExpInfo.h"
#include "club/items/UseItemResultInfo.h"
#include "club/mail/MailBase.h"
#include "club/records/UserPlayPattern.h"
#include "club/stuff/StuffBase.h"
#include "club/uniform/TeamUniformBase.h"
#include "core/app/AppData.h"
#include "core/effects/EffectPlayerEnchantInfo.h"
#include "core/effects/EffectSkillUpInfo.h"
#include "mechanism/packet/PacketHandler.h"
#include "net/connection/NetworkManager.h"
#include "net/match/GamePlaySceneProtocol.h"
#include "net/match/IngameReport.h"
#include "net/requests/GProtocol.h"
#include "net/requests/GServer.h"
#include "net/requests/Packet.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Net {

namespace {

using Reader = void (*)(PacketRead&);

// A versus event read and checked whole by its body type, as its handler reads it; nothing applied.
template <MessageBody B>
void VersusEvent(PacketRead& reader) {
    // Whether a result byte comes first is fixed by the body type at compile time. A value other
    // than 0 ends the event here, and whatever follows it stays unread.
    if constexpr (HasResultByte<B>()) {
        if (reader.ReadByte() != 0) return;
    }
    // The body type has to be named, since the reader alone does not tell it. The value read is
    // not kept.
    ReadOrDrop<B>(reader);
}
using Vesk::Mechanism::MECHANISM_PACKET_TYPE;

// A relayed mechanism record, read as the match protocol hands it over; outside a match the
// play setter only logs the missing managers.
template <MECHANISM_PACKET_TYPE type>
void Mechanism(PacketRead& r) {
    // The record type is a template parameter because a table row can hold only a function taking
    // a PacketRead. Each type thus becomes a function of its own whose address fits `Reader`.
    Vesk::Mechanism::PacketHandler::OnReceive(type, r);
}

// A game-server answer or a match-server event, read as from its own server.
struct Answer {
    // The enum type of a row's number chooses the constructor, and with it the server, so a row
    // never states its server itself. This one takes the game server's numbers.
    constexpr Answer(PROTOCOL_TYPE type, Reader read)
        : number(static_cast<std::uint16_t>(type)), server(SERVER_TYPE::GSERVER), read(read) {}
    // The same for the match server's numbers, which are a separate enum.
    constexpr Answer(PROTOCOL_TYPE_AX type, Reader read)
        : number(static_cast<std::uint16_t>(type)), server(SERVER_TYPE::ASERVER), read(read) {}
    // Cut to 16 bits, the width of the number in an input record, so that Pick can compare the two
    // directly.
    std::uint16_t number;
    // Passed on to the PacketRead made for the record, which is told which server its bytes come
    // from.
    SERVER_TYPE server;
    // A plain function pointer, so the lambdas in the table capture nothing. What a handler needs
    // besides the reader is made inside the lambda, anew for each answer.
    Reader read;
};

// Out-values the client's scenes would take are dropped here.
const Answer Answers[] = {
    {PROTOCOL_TYPE::A_ACCOUNT_LOGIN, [](PacketRead& r) { GProtocol::OnRecv_A_ACCOUNT_LOGIN(r); }},
    {PROTOCOL_TYPE::A_ACCOUNT_CREATE, [](PacketRead& r) { GProtocol::OnRecv_A_ACCOUNT_CREATE(r); }},
    {PROTOCOL_TYPE::E_ACCOUNT_LOGOUT, [](PacketRead& r) { std::uint8_t type = 0; GProtocol::OnRecv_E_ACCOUNT_LOGOUT(r, type); }},
    {PROTOCOL_TYPE::A_USER_NAME, [](PacketRead& r) { GProtocol::OnRecv_A_USER_NAME(r); }},
    {PROTOCOL_TYPE::A_CHEAT, [](PacketRead& r) { std::string cheat; GProtocol::OnRecv_A_CHEAT(r, cheat); }},
    {PROTOCOL_TYPE::E_LOAD_GAMEDATA, [](PacketRead& r) { GProtocol::OnRecv_E_LOAD_GAMEDATA(r); }},
    {PROTOCOL_TYPE::E_LOAD_ITEMDATA, [](PacketRead& r) { GProtocol::OnRecv_E_LOAD_ITEMDATA(r); }},
    {PROTOCOL_TYPE::E_LOAD_BUFFDATA, [](PacketRead& r) { GProtocol::OnRecv_E_LOAD_BUFFDATA(r); }},
    {PROTOCOL_TYPE::E_LOAD_CARDDATA, [](PacketRead& r) { GProtocol::OnRecv_E_LOAD_CARDDATA(r); }},
    {PROTOCOL_TYPE::A_PLAYER_LOCK, [](PacketRead& r) {
         // The vector is empty at each call and gone after it, so a card outlives the answer only
         // where the client itself holds it.
         std::vector<std::shared_ptr<PlayerBase>> cards;
         GProtocol::OnRecv_A_PLAYER_LOCK(r, cards);
     }},
    {PROTOCOL_TYPE::A_PLAYER_TENDENCY_NEW, [](PacketRead& r) { GProtocol::OnRecv_A_PLAYER_TENDENCY_NEW(r); }},
    {PROTOCOL_TYPE::A_PLAYER_TENDENCY_LEVELUP, [](PacketRead& r) { GProtocol::OnRecv_A_PLAYER_TENDENCY_LEVELUP(r); }},
    {PROTOCOL_TYPE::A_PLAYER_TENDENCY_LINE_NEW, [](PacketRead& r) {
         // The handler takes this pointer by reference as an out-value. It is not followed here,
         // whether it was set or is still null.
         const PlayerTendencyNodeData* node = nullptr;
         GProtocol::OnRecv_A_PLAYER_TENDENCY_LINE_NEW(r, node);
     }},
    {PROTOCOL_TYPE::A_PLAYER_TENDENCY_CLEAR, [](PacketRead& r) { GProtocol::OnRecv_A_PLAYER_TENDENCY_CLEAR(r); }},
    {PROTOCOL_TYPE::A_PLAYER_ENCHANT_UP, [](PacketRead& r) {
         // The card and both effect records start out empty for each answer, so nothing from an
         // earlier enchant answer is seen by the handler through them.
         std::shared_ptr<PlayerBase> card;
         EffectSkillUpInfo skillUp;
         EffectPlayerEnchantInfo enchant;
         GProtocol::OnRecv_A_PLAYER_ENCHANT_UP(r, card, skillUp, enchant);
     }},
    {PROTOCOL_TYPE::A_PLAYER_STUFF_EQUIP, [](PacketRead& r) {
         std::shared_ptr<PlayerBase> card;
         GProtocol::OnRecv_A_PLAYER_STUFF_EQUIP(r, card);
     }},
    {PROTOCOL_TYPE::A_PLAYER_STUFF_UNEQUIP, [](PacketRead& r) {
         std::shared_ptr<PlayerBase> card;
         GProtocol::OnRecv_A_PLAYER_STUFF_UNEQUIP(r, card);
     }},
    {PROTOCOL_TYPE::A_PLAYER_STUFF_MAKE, [](PacketRead& r) {
         std::shared_ptr<StuffBase> stuff;
         GProtocol::OnRecv_A_PLAYER_STUFF_MAKE(r, stuff);
     }},
    {PROTOCOL_TYPE::A_PLAYER_STUFF_RELEASE, [](PacketRead& r) {
         std::vector<std::shared_ptr<ItemBase>> items;
         GProtocol::OnRecv_A_PLAYER_STUFF_RELEASE(r, items);
     }},
    {PROTOCOL_TYPE::A_ROSTER_CHANGE, [](PacketRead& r) { GProtocol::OnRecv_A_ROSTER_CHANGE(r); }},
    {PROTOCOL_TYPE::A_ROSTER_COPY, [](PacketRead& r) { GProtocol::OnRecv_A_ROSTER_COPY(r); }},
    {PROTOCOL_TYPE::A_LINEUP_CHANGE_PLAYER, [](PacketRead& r) { GProtocol::OnRecv_A_LINEUP_CHANGE_PLAYER(r); }},
    {PROTOCOL_TYPE::A_LINEUP_SWAP_LINEINDEX, [](PacketRead& r) { GProtocol::OnRecv_A_LINEUP_SWAP_LINEINDEX(r); }},
    {PROTOCOL_TYPE::A_LINEUP_SWAP_PLAYER, [](PacketRead& r) { GProtocol::OnRecv_A_LINEUP_SWAP_PLAYER(r); }},
    {PROTOCOL_TYPE::A_LINEUP_SWAP_POSITION, [](PacketRead& r) { GProtocol::OnRecv_A_LINEUP_SWAP_POSITION(r); }},
    {PROTOCOL_TYPE::A_LINEUP_OPTIMIZE, [](PacketRead& r) { GProtocol::OnRecv_A_LINEUP_OPTIMIZE(r); }},
    // Items, jokers, mail, the shop and the team's progression.
    {PROTOCOL_TYPE::A_ITEM_TEAM_EXP_USE, [](PacketRead& r) { PlayerExpInfo info; GProtocol::OnRecv_A_ITEM_TEAM_EXP_USE(r, info); }},
    {PROTOCOL_TYPE::A_ITEM_PLAYER_EXP_USE, [](PacketRead& r) {
         std::shared_ptr<PlayerBase> card;
         GProtocol::OnRecv_A_ITEM_PLAYER_EXP_USE(r, card);
     }},
    {PROTOCOL_TYPE::A_ITEM_JOKER_EXCHANGE_CARD, [](PacketRead& r) {
         std::shared_ptr<PlayerBase> card;
         GProtocol::OnRecv_A_ITEM_JOKER_EXCHANGE_CARD(r, card);
     }},
    {PROTOCOL_TYPE::A_CARD_EXCHANGE_ITEM_JOKER, [](PacketRead& r) {
         std::shared_ptr<ItemBase> item;
         // Starts at 0, so it has a defined value even when the handler throws before setting it.
         std::int32_t count = 0;
         GProtocol::OnRecv_A_CARD_EXCHANGE_ITEM_JOKER(r, item, count);
     }},
    {PROTOCOL_TYPE::A_ITEM_USE_JOKER, [](PacketRead& r) { GProtocol::OnRecv_A_ITEM_USE_JOKER(r); }},
    {PROTOCOL_TYPE::A_MAIL_LIST, [](PacketRead& r) {
         int added = 0, page = 0;
         GProtocol::OnRecv_A_MAIL_LIST(r, added, page);
     }},
    {PROTOCOL_TYPE::A_MAIL_VIEW, [](PacketRead& r) {
         std::shared_ptr<MailBase> mail;
         GProtocol::OnRecv_A_MAIL_VIEW(r, mail);
     }},
    {PROTOCOL_TYPE::A_MAIL_RECV, [](PacketRead& r) {
         std::shared_ptr<std::vector<PackageContentInfo>> contents;
         GProtocol::OnRecv_A_MAIL_RECV(r, contents);
     }},
    {PROTOCOL_TYPE::A_MAIL_REMOVE, [](PacketRead& r) { GProtocol::OnRecv_A_MAIL_REMOVE(r); }},
    {PROTOCOL_TYPE::A_SHOPPRODUCT_LIST, [](PacketRead& r) { GProtocol::OnRecv_A_SHOPPRODUCT_LIST(r); }},
    {PROTOCOL_TYPE::A_SHOPPRODUCT_PURCHASE, [](PacketRead& r) {
         std::shared_ptr<PurcahseResult> result;
         GProtocol::OnRecv_A_SHOPPRODUCT_PURCHASE(r, result);
     }},
    {PROTOCOL_TYPE::A_ITEM_USE, [](PacketRead& r) {
         std::shared_ptr<UseItemResultInfo> used;
         GProtocol::OnRecv_A_ITEM_USE(r, used);
     }},
    {PROTOCOL_TYPE::A_TEAM_DECK_OPEN, [](PacketRead& r) { GProtocol::OnRecv_A_TEAM_DECK_OPEN(r); }},
    {PROTOCOL_TYPE::A_TEAM_BUFF_NEW, [](PacketRead& r) { int id = 0; GProtocol::OnRecv_A_TEAM_BUFF_NEW(r, id); }},
    {PROTOCOL_TYPE::A_TEAM_BUFF_FAST_PRODUCT, [](PacketRead& r) { int id = 0; GProtocol::OnRecv_A_TEAM_BUFF_FAST_PRODUCT(r, id); }},
    {PROTOCOL_TYPE::A_TEAM_BUFF_UPDATE, [](PacketRead& r) { GProtocol::OnRecv_A_TEAM_BUFF_UPDATE(r); }},
    {PROTOCOL_TYPE::A_TEAM_BUFF_SLOT_EQUIP, [](PacketRead& r) { int id = 0; GProtocol::OnRecv_A_TEAM_BUFF_SLOT_EQUIP(r, id); }},
    {PROTOCOL_TYPE::A_TEAM_BUFF_SLOT_UNEQUIP, [](PacketRead& r) { GProtocol::OnRecv_A_TEAM_BUFF_SLOT_UNEQUIP(r); }},
    {PROTOCOL_TYPE::A_TEAM_UPGRADE_NEW, [](PacketRead& r) { int id = 0; GProtocol::OnRecv_A_TEAM_UPGRADE_NEW(r, id); }},
    {PROTOCOL_TYPE::A_TEAM_UPGRADE_FAST_PRODUCT, [](PacketRead& r) { int id = 0; GProtocol::OnRecv_A_TEAM_UPGRADE_FAST_PRODUCT(r, id); }},
    {PROTOCOL_TYPE::A_TEAM_UPGRADE_UPDATE, [](PacketRead& r) { int id = 0; GProtocol::OnRecv_A_TEAM_UPGRADE_UPDATE(r, id); }},
    {PROTOCOL_TYPE::A_BADGE_EQUIP, [](PacketRead& r) { GProtocol::OnRecv_A_BADGE_EQUIP(r); }},
    {PROTOCOL_TYPE::A_UNIFORM_BUY, [](PacketRead& r) {
         std::shared_ptr<TeamUniformBase> uniform;
         GProtocol::OnRecv_A_UNIFORM_BUY(r, uniform);
     }},
    {PROTOCOL_TYPE::A_UNIFORM_EQUIP, [](PacketRead& r) { int id = 0; GProtocol::OnRecv_A_UNIFORM_EQUIP(r, id); }},
    // The campaign.
    {PROTOCOL_TYPE::A_CAMPAIGN, [](PacketRead& r) { GProtocol::OnRecv_A_CAMPAIGN(r); }},
    {PROTOCOL_TYPE::A_CAMPAIGN_STAGE, [](PacketRead& r) { GProtocol::OnRecv_A_CAMPAIGN_STAGE(r); }},
    {PROTOCOL_TYPE::A_CAMPAIGN_NEW_CHAPTER, [](PacketRead& r) { GProtocol::OnRecv_A_CAMPAIGN_NEW_CHAPTER(r); }},
    {PROTOCOL_TYPE::A_CAMPAIGN_CHAPTER_REWARD, [](PacketRead& r) { GProtocol::OnRecv_A_CAMPAIGN_CHAPTER_REWARD(r); }},
    {PROTOCOL_TYPE::A_CAMPAIGN_STAGE_REWARD, [](PacketRead& r) { GProtocol::OnRecv_A_CAMPAIGN_STAGE_REWARD(r); }},
    {PROTOCOL_TYPE::A_INGAME_INNING_CHANGE, [](PacketRead& r) { IngameReport::OnRead_A_INGAME_INNING_CHANGE(r); }},
    // The season, and the match server's season events.
    {PROTOCOL_TYPE::A_SEASON_LOAD, [](PacketRead& r) { GProtocol::OnRecv_A_SEASON_LOAD(r); }},
    {PROTOCOL_TYPE::A_SEASON, [](PacketRead& r) { GProtocol::OnRecv_A_SEASON(r); }},
    {PROTOCOL_TYPE::A_SEASON_UPDATE_TEAM, [](PacketRead& r) { GProtocol::OnRecv_A_SEASON_UPDATE_TEAM(r); }},
    {PROTOCOL_TYPE::A_SEASON_BEGIN, [](PacketRead& r) { GProtocol::OnRecv_A_SEASON_BEGIN(r); }},
    {PROTOCOL_TYPE::A_SEASON_UPDATE_ROSTERNO, [](PacketRead& r) { GProtocol::OnRecv_A_SEASON_UPDATE_ROSTERNO(r); }},
    {PROTOCOL_TYPE::A_SEASON_MATCHSTART, [](PacketRead& r) { GProtocol::OnRecv_A_SEASON_MATCHSTART(r); }},
    {PROTOCOL_TYPE::E_MATCH_SERVER, [](PacketRead& r) { GProtocol::OnRecv_E_MATCH_SERVER(r); }},
    {PROTOCOL_TYPE_AX::E_MATCH_INFO, [](PacketRead& r) { GProtocol::OnRecv_E_MATCH_INFO(r); }},
    {PROTOCOL_TYPE_AX::E_MATCH_TURN, [](PacketRead& r) { GProtocol::OnRecv_E_MATCH_TURN(r); }},
    {PROTOCOL_TYPE_AX::E_MATCH_END, [](PacketRead& r) { GProtocol::OnRecv_E_MATCH_END(r); }},
    {PROTOCOL_TYPE_AX::E_ROUND_END, [](PacketRead& r) { GProtocol::OnRecv_E_ROUND_END(r); }},
    // The match server's latency probe, through the game-play scene's watch; its answer dropped.
    {PROTOCOL_TYPE_AX::E_MATCH_LATENCY, [](PacketRead& r) {
         // The watch is built anew for each probe, so whatever it keeps in itself about one probe
         // is gone before the next. Its services stand in for the scene: the box callback does
         // nothing, and the game state is reported as Control each time.
         GamePlaySceneServices services;
         services.showBox = [](const std::string&) {};
         services.gameState = [] { return Match::GameStateType::Control; };
         services.limits = {200.0f, 300.0f, 3.0f};
         // The services are moved into the watch and must not be used after this line; set further
         // fields above it.
         GamePlaySceneProtocol watch(std::move(services));
         watch.OnRecvMessageAx(PROTOCOL_TYPE_AX::E_MATCH_LATENCY, r);
         // The send queue belongs to the shared NetworkManager and not to the watch, so an answer
         // queued there would otherwise outlast this row and add up over the inputs.
         NetworkManager::Inst().ResetSendQ();
     }},
    {PROTOCOL_TYPE_AX::E_MATCH_GAME_RESULT, [](PacketRead& r) { IngameReport::OnRecv_E_MATCH_GAME_RESULT(r, nullptr); }},
    {PROTOCOL_TYPE_AX::A_USER_JOIN, [](PacketRead& r) {
         // Both readers take the same PacketRead and the same list. The second starts at the byte
         // where the first stopped, so swapping them would change what each one reads.
         std::vector<Match::xPlayerData> players;
         IngameReport::OnRead_A_USER_JOIN_P_LIST(r, 0, players);
         IngameReport::OnRead_A_MATCH_PLAYER_LIST_QUICK(r, players);
     }},
    // A network match's entry as its readers take it, one block after the other.
    {PROTOCOL_TYPE_AX::E_NETWORKMATCH_MATCH_ENTER, [](PacketRead& r) {
         // The blocks lie one behind the other in a single body, and each reader goes on where the
         // one before stopped; the order of these calls is therefore the layout of the message.
         // The first block also gives the starter and the players that the second one is read
         // with. If one reader throws, the blocks after it are not read.
         const auto team = IngameReport::OnRead_E_NETWORKMATCH_MATCH_ENTER_TEAM_LOAD_DATA(r);
         IngameReport::OnRead_E_NETWORKMATCH_MATCH_ENTER_PLAYER_DATA(r, false, team->starter, team->players);
         IngameReport::OnRead_E_NETWORKMATCH_MATCH_ENTER_TEAM_SKILL(r);
         IngameReport::OnRead_E_NETWORKMATCH_MATCH_ENTER_MATCH_HISTORY(r);
         IngameReport::OnRead_E_NETWORKMATCH_MATCH_ENTER_PATTERN(r);
         std::shared_ptr<UserPlayPattern> pattern;
         IngameReport::OnRead_USER_PLAYPATTERN(r, pattern);
     }},
    // The other client's runner, throw, tag and formation records of a versus match.
    {PROTOCOL_TYPE_AX::E_MATCH_ATTACKER_BASE_REACH, &Mechanism<MECHANISM_PACKET_TYPE::RUNNER_BASE_REACH>},
    {PROTOCOL_TYPE_AX::E_MATCH_ATTACKER_CHANGE_TOBASE, &Mechanism<MECHANISM_PACKET_TYPE::RUNNER_CHANGE_TO_BASE>},
    {PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_THROW, &Mechanism<MECHANISM_PACKET_TYPE::DEFENDER_THROW>},
    {PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_RUN_TO_BASE, &Mechanism<MECHANISM_PACKET_TYPE::DEFENDER_RUN_TO_BASE>},
    {PROTOCOL_TYPE_AX::E_MATCH_TAG, &Mechanism<MECHANISM_PACKET_TYPE::DEFENDER_TAG>},
    {PROTOCOL_TYPE_AX::E_MATCH_FORMATION_BEHAV, &Mechanism<MECHANISM_PACKET_TYPE::DEFENDER_FORMATION_BEHAV>},
    // The versus events, read and checked as their handlers do, nothing applied.
    {PROTOCOL_TYPE_AX::E_PLAYER_STATUS, &VersusEvent<BodyAx::E_PLAYER_STATUS>},
    {PROTOCOL_TYPE_AX::E_MATCH_STATUS, &VersusEvent<BodyAx::E_MATCH_STATUS>},
    {PROTOCOL_TYPE_AX::E_MATCH_BATTER_ADMISSION, &VersusEvent<BodyAx::E_MATCH_BATTER_ADMISSION>},
    {PROTOCOL_TYPE_AX::E_MATCH_RUNNER_INFO, &VersusEvent<BodyAx::E_MATCH_RUNNER_INFO>},
    {PROTOCOL_TYPE_AX::E_MATCH_BALL_COUNT, &VersusEvent<BodyAx::E_MATCH_BALL_COUNT>},
    {PROTOCOL_TYPE_AX::E_MATCH_PREPARE2THROW_BATTER_COMPLETE, &VersusEvent<BodyAx::E_MATCH_PREPARE2THROW_BATTER_COMPLETE>},
    {PROTOCOL_TYPE_AX::E_MATCH_THROW, &VersusEvent<BodyAx::E_MATCH_THROW>},
    {PROTOCOL_TYPE_AX::E_MATCH_BUNT, &VersusEvent<BodyAx::E_MATCH_BUNT>},
    {PROTOCOL_TYPE_AX::E_MATCH_SWING, &VersusEvent<BodyAx::E_MATCH_SWING>},
    {PROTOCOL_TYPE_AX::E_MATCH_THROWEND, &VersusEvent<BodyAx::E_MATCH_THROWEND>},
    {PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_BASE_REACH, &VersusEvent<BodyAx::E_MATCH_DEFENDER_BASE_REACH>},
    {PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_BASE_TAG, &VersusEvent<BodyAx::E_MATCH_DEFENDER_BASE_TAG>},
    {PROTOCOL_TYPE_AX::E_MATCH_SWITCH_DEFFORM, &VersusEvent<BodyAx::E_MATCH_SWITCH_DEFFORM>},
    {PROTOCOL_TYPE_AX::E_MATCH_PAUSE, &VersusEvent<BodyAx::E_MATCH_PAUSE>},
    {PROTOCOL_TYPE_AX::E_MATCH_PLAYER_CHANGE, &VersusEvent<BodyAx::E_MATCH_PLAYER_CHANGE>},
    {PROTOCOL_TYPE_AX::E_MATCH_INNING_CHANGE, &VersusEvent<BodyAx::E_MATCH_INNING_CHANGE>},
    {PROTOCOL_TYPE_AX::E_MATCH_GAME_SCORE, &VersusEvent<BodyAx::E_MATCH_GAME_SCORE>},
    {PROTOCOL_TYPE_AX::E_MATCH_EMOTICON, &VersusEvent<BodyAx::E_MATCH_EMOTICON>},
    {PROTOCOL_TYPE_AX::E_MATCH_SITUATION, &VersusEvent<BodyAx::E_MATCH_SITUATION>},
    {PROTOCOL_TYPE_AX::E_MATCH_TEAM_ADJUST, &VersusEvent<BodyAx::E_MATCH_TEAM_ADJUST>},
    {PROTOCOL_TYPE_AX::E_BM_USER_OUT, &VersusEvent<BodyAx::E_BM_USER_OUT>},
    {PROTOCOL_TYPE_AX::A_MATCH_INGAME_INNING_CHANGE, &VersusEvent<BodyAx::A_MATCH_INGAME_INNING_CHANGE>},
    {PROTOCOL_TYPE_AX::A_MATCH_INGAME_PLAYER_CHANGE, &VersusEvent<BodyAx::A_MATCH_INGAME_PLAYER_CHANGE>},
    {PROTOCOL_TYPE_AX::E_VERSUS_BUFF_SYNC, &VersusEvent<BodyAx::E_VERSUS_BUFF_SYNC>},
};

// Finds the row for a number, taking the first match in table order; the server is not compared.
// The result is always a row of the table, so callers have no missing case to handle.
const Answer& Pick(std::uint16_t number) {
    for (const Answer& answer : Answers) {
        if (answer.number == number) return answer;
    }
    // A number without a row is spread over the table by its remainder, so mutated numbers still
    // reach a handler. In a table of 10 rows, 27 would pick the row at index 7. Adding or moving
    // rows changes which handler such a number reaches, and a saved input may then take another
    // path.
    return Answers[number % std::size(Answers)];
}

// The managers these answers fill, emptied and made again by the app data's own steps, as
// before a login.
constexpr std::string_view ClubSteps[] = {"UserInfo",        "UserTeamManager",    "ItemManager",        "MailManager",
                                          "ShopManager",     "TeamUniformManager", "TeamUpgradeManager", "TeamBuffManager",
                                          "ProductManager",  "StuffManager",       "CampaignManager",    "CardManager",
                                          "SeasonManager"};

// Runs the steps whose names are in ClubSteps, in the order of `steps` and not of that list, so
// the app data's own order of making and destroying holds. Names must match exactly. Other steps
// are passed over, and what they set up stays as it is from one input to the next.
void RunClubSteps(std::span<const AppData::Step> steps) {
    for (const AppData::Step& step : steps) {
        if (std::find(std::begin(ClubSteps), std::end(ClubSteps), step.name) != std::end(ClubSteps)) step.run();
    }
}

// Brings the club back to its state before a login, once at the start of each input, so that what
// one input loaded is not there for the next.
void EmptyClub() {
    // Destroying has to come first: the steps after it make the managers that the answers then
    // fill.
    RunClubSteps(AppData::DestroySteps());
    RunClubSteps(AppData::InitializeSteps());
    // The login state that the summary asks GServer for is not among the club steps, so GServer
    // gets its own call.
    GServer::OnDefault(4);
    // Packet locks are released here and again after the last answer, so a lock left by one input
    // does not hold into another.
    Packet::UnlockAll();
}

// Reads two bytes, low byte first: 0x34 0x12 gives 0x1234. There is no bounds check, so the caller
// must know that at + 1 lies within the data.
std::uint16_t ReadU16(std::span<const std::uint8_t> data, std::size_t at) {
    return static_cast<std::uint16_t>(data[at] | (data[at + 1] << 8));
}

}  // namespace

// Reads the input as records of a two-byte number, a two-byte body length and the body. Take the
// nine bytes 05 00 02 00 AA BB 07 00 01: the first record has number 5, length 2 and body AA BB,
// and moves `at` to 6. The three bytes left are too few for a header, so the run ends with one
// answer counted. An input under four bytes gives none.
AnswerFuzzSummary FuzzAnswerBytes(std::span<const std::uint8_t> data) {
    EmptyClub();
    AnswerFuzzSummary summary;
    std::size_t at = 0;
    // `at` never passes the end, because the length is capped below; the unsigned subtraction
    // therefore cannot wrap. Four bytes are a whole header, which makes both ReadU16 calls stay
    // within the data.
    while (data.size() - at >= 4) {
        const Answer& answer = Pick(ReadU16(data, at));
        // A length beyond the end is cut to what is left: 500 declared with 10 bytes remaining
        // gives a body of 10, and this is then the last record. A length of 0 is allowed and hands
        // the handler an empty body.
        const std::size_t length = std::min<std::size_t>(ReadU16(data, at + 2), data.size() - at - 4);
        const auto body = data.subspan(at + 4, length);
        // Moved on before the handler runs and by the record's own length, so a handler that
        // throws or leaves bytes unread does not shift the next record. Each round takes at least
        // the four header bytes, so the loop ends.
        at += 4 + length;
        // The reader gets its own copy of the body, and the number of the chosen row instead of
        // the one in the input. The two differ when Pick fell back to the remainder.
        PacketRead reader(answer.server, answer.number,
                          std::vector<std::uint8_t>(body.begin(), body.end()));
        // Counted before the read, so refused answers are included; `answers` less `refused` is
        // the number of handlers that returned normally.
        ++summary.answers;
        try {
            // What a handler changed before it threw is not undone, and the next record meets the
            // managers in that state. An exception not derived from std::exception is not caught
            // here and leaves the function.
            answer.read(reader);
        } catch (const std::exception&) {
            ++summary.refused;
        }
    }
    // Asked after the last record, so it tells how the whole sequence left the login and not
    // whether one particular answer was accepted.
    summary.login = GServer::isLogin();
    Packet::UnlockAll();
    return summary;
}

}  // namespace Net
