#include "tests/devserver/LobbyFlowFixture.h"

#include "club/teambuff/TeamBuffBase.h"
#include "club/teambuff/TeamBuffInfo.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/teambuff/TeamUpgradeRuneBase.h"
#include "tables/content/GameCommonTBL.h"
#include "tables/progression/DevelopmentPrice.h"
#include "tables/progression/TeamBuffTBL.h"
#include "tables/progression/TeamUpgradeTBL.h"
#include "ui/teambuff/TeamBuffProgressBoxUI.h"
#include "ui/upgrade/TeamUpgradeDevelopGroupUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace TeamPriceAgreementTestLocal {

namespace {

using DevServerTest::GameSession;
using Net::GProtocol;
using Net::PacketRead;
using Net::Result;

constexpr int Plenty = 100000000;
constexpr int BuffReductionRune = 1401;  // 10 percent off the buffs' times and prices
constexpr int RuneReductionRune = 1601;  // 10 percent off the runes'
constexpr int AccelItem = 301;           // 600 seconds

// One priced row of the sample tables: a team buff level or an upgrade rune, with what the
// client's boxes show for it and how the server is asked.
struct Row {
    bool isBuff = true;
    int id = 0;
    int prev = 0;
    MoneyType developType = MoneyType::Gold;
    int developPrice = 0;
    MoneyType immediateType = MoneyType::Cash;
    std::string label() const { return (isBuff ? "buff " : "rune ") + std::to_string(id); }
    const char* table() const { return isBuff ? "team_buffs" : "team_upgrades"; }
    const char* key() const { return isBuff ? "buff_id" : "rune_id"; }
};

std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (const auto& [deck, list] : TeamBuffTBL::Inst().dicData())
        for (const TeamBuffData& data : list.lstData)
            rows.push_back({true, data.buffTID, data.prevBuffTID, static_cast<MoneyType>(data.upgradeCostType), data.upgradeCostValue,
                            static_cast<MoneyType>(data.completeCostType)});
    for (const auto& [id, data] : TeamUpgradeTBL::GetDicData())
        rows.push_back({false, id, data.prevUID, data.upgradeCostType, data.upgradeCostValue, data.ImmediateCostType});
    return rows;
}

// Every priced action on the team buffs and the upgrade tree, against the local server: what a
// box quotes (with the club's own reductions, its timers as the last login read them) is what
// the server takes.
class TeamPriceAgreement : public DevServerTest::LobbyFlowFixture<> {
protected:
    TeamPriceAgreement() : LobbyFlowFixture("id-prices", "team-prices", Club::Created) {}

    void SeedClub(DevServer::Store&) override { Reset(); }

    // Plenty of both moneys, and the two upgrades that cut times and prices completed.
    void Reset() const {
        Sql("UPDATE clubs SET gold = " + std::to_string(Plenty) + ", cash = " + std::to_string(Plenty));
        for (const int rune : {BuffReductionRune, RuneReductionRune}) Complete(false, rune);
    }
    void Complete(bool isBuff, int id) const {
        const Row row{isBuff, id, 0, MoneyType::Gold, 0, MoneyType::Cash};
        Sql(std::string("INSERT OR REPLACE INTO ") + row.table() + " (user_key, " + row.key() +
            ", state, seconds, ends_at) SELECT user_key, " + std::to_string(id) + ", 1, 0, 0 FROM clubs");
    }
    void Forget(const Row& row) const {
        Sql(std::string("DELETE FROM ") + row.table() + " WHERE " + row.key() + " = " + std::to_string(row.id));
    }
    // A development of the row that runs `seconds` more.
    void Running(const Row& row, int seconds) const {
        Sql(std::string("INSERT OR REPLACE INTO ") + row.table() + " (user_key, " + row.key() +
            ", state, seconds, ends_at) SELECT user_key, " + std::to_string(row.id) + ", 0, " + std::to_string(seconds) +
            ", CAST(strftime('%s', 'now') AS INTEGER) + " + std::to_string(seconds) + " FROM clubs");
    }

    // What one request took of the money kind: the answer applied to the client, as the
    // dispatch applies it.
    int Charged(MoneyType type, const std::function<Result()>& send, const std::function<Result(PacketRead&)>& recv) {
        const int before = UserInfo::GetMoney(type);
        PacketRead reader = GameSession::Reader(session_->ExchangeLast(send));
        const Result result = recv(reader);
        EXPECT_TRUE(result.isOK()) << result.ToString();
        Packet::UnlockAll();
        WaitingUI::Active(false);
        return before - UserInfo::GetMoney(type);
    }

    // The row's development or purchase at once (by the money kind), and its speed-up.
    static Result SendNew(const Row& row, MoneyType type) {
        return row.isBuff ? GProtocol::OnSend_R_TEAM_BUFF_NEW(row.id, type) : GProtocol::OnSend_R_TEAM_UPGRADE_NEW(row.id, type);
    }
    static Result RecvNew(const Row& row, PacketRead& reader) {
        int id = 0;
        return row.isBuff ? GProtocol::OnRecv_A_TEAM_BUFF_NEW(reader, id) : GProtocol::OnRecv_A_TEAM_UPGRADE_NEW(reader, id);
    }
    static Result SendFast(const Row& row, int count, int item) {
        return row.isBuff ? GProtocol::OnSend_R_TEAM_BUFF_FAST_PRODUCT(row.id, count, item)
                          : GProtocol::OnSend_R_TEAM_UPGRADE_FAST_PRODUCT(row.id, count, item);
    }
    static Result RecvFast(const Row& row, PacketRead& reader) {
        int id = 0;
        return row.isBuff ? GProtocol::OnRecv_A_TEAM_BUFF_FAST_PRODUCT(reader, id)
                          : GProtocol::OnRecv_A_TEAM_UPGRADE_FAST_PRODUCT(reader, id);
    }

    static int PerMinute() { return GameCommonTBL::GetData(GameCommonType::BasicAccelProgressValue); }
    static double TimerLeft(const Row& row) {
        if (row.isBuff) {
            const TeamBuffBase* buff = TeamBuffManager::Inst().GetTeamBuffBase(row.id);
            return buff ? buff->timer().totalSeconds() : 0.0;
        }
        const TeamUpgradeRuneBase* rune = TeamUpgradeManager::Inst().GetRuneBase(row.id);
        return rune ? rune->time.totalSeconds() : 0.0;
    }
    // The finish-at-once price the row's box shows now.
    static int FinishQuote(const Row& row) {
        return row.isBuff ? TeamBuffProgressBoxUI::FinishPrice(TimerLeft(row))
                          : TeamUpgradeDevelopGroupUI::ImmediatePrice(TeamBuff::WholeSeconds(TimerLeft(row)));
    }
};

// Developing a row, and buying it at once: the development box's prices (the reduced one for the
// purchase) and the time it shows are what the server takes and starts.
TEST_F(TeamPriceAgreement, TheDevelopmentAndThePurchaseAtOnceOfEveryRow) {
    const std::vector<Row> rows = Rows();
    ASSERT_GT(rows.size(), 100u);
    int reduced = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label());
        Reset();
        Forget(row);
        if (row.prev > 0) Complete(row.isBuff, row.prev);
        LogIn();
        int quotedPrice = 0;
        int quotedSeconds = 0;
        if (row.isBuff) {
            const TeamBuff::TeamBuffInfo level(TeamBuffTBL::GetData(row.id));
            quotedPrice = level.GetCompleteCostValue();
            quotedSeconds = level.GetUpgradeRemainTime();
        } else {
            const TeamUpgradeRuneBase* node = TeamUpgradeManager::Inst().GetRuneBase(row.id);
            ASSERT_NE(node, nullptr);
            quotedPrice = node->GetCompleteCostValue();
            quotedSeconds = node->GetUpgradeRemainTime();
        }
        reduced += quotedSeconds < (row.isBuff ? TeamBuffTBL::GetData(row.id)->upgradeRemainTime
                                               : TeamUpgradeTBL::GetData(row.id)->upgradeTime);

        int started = -1;
        const int developed = Charged(row.developType, [&] { return SendNew(row, row.developType); }, [&](PacketRead& r) {
            const Result result = RecvNew(row, r);
            started = static_cast<int>(std::lround(TimerLeft(row)));
            return result;
        });
        EXPECT_EQ(developed, row.developPrice);
        EXPECT_EQ(started, quotedSeconds);

        Forget(row);
        const int bought = Charged(row.immediateType, [&] { return SendNew(row, row.immediateType); },
                                   [&](PacketRead& r) { return RecvNew(row, r); });
        EXPECT_EQ(bought, quotedPrice);
    }
    // The reductions were in force for most rows (the rows of the reduction runes themselves
    // excepted).
    EXPECT_GT(reduced, static_cast<int>(rows.size()) / 2);
}

// Speeding a running development up with a speed-up item the club lacks, then finishing the
// rest at once: the speed-up box's price of the missing item and the progress box's (or the
// upgrade tree's) price of the minutes left are what the server takes.
TEST_F(TeamPriceAgreement, TheSpeedUpAndTheFinishAtOnceOfEveryRow) {
    const std::vector<Row> rows = Rows();
    // Half a minute past a whole one, so that the quote and the charge a moment later count the
    // same minutes.
    for (std::size_t i = 0; i < rows.size(); ++i) Running(rows[i], 60 * (20 + static_cast<int>(i % 50)) + 30);
    Sql("DELETE FROM items WHERE item_id = " + std::to_string(AccelItem));
    LogIn();
    const MoneyType accelMoney = static_cast<MoneyType>(GameCommonTBL::GetData(GameCommonType::TeamNameChangeMoneyType));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label());
        const int missingQuote = TeamBuff::MissingItemsPrice(600, 1, PerMinute());
        const int sped = Charged(accelMoney, [&] { return SendFast(row, 1, AccelItem); },
                                 [&](PacketRead& r) { return RecvFast(row, r); });
        EXPECT_EQ(sped, missingQuote);

        const int finishQuote = FinishQuote(row);
        EXPECT_GT(finishQuote, 0);
        const int finished = Charged(row.immediateType, [&] { return SendFast(row, 0, 0); }, [&](PacketRead& r) { return RecvFast(row, r); });
        EXPECT_EQ(finished, finishQuote);
    }
}

}  // namespace

}  // namespace TeamPriceAgreementTestLocal
