/*
 * Checks how PacketHandler turns relayed bytes into a MechanismRecord: which layouts it reads, how
 * many bytes it takes, and which bodies it drops with or without an error. Decode runs
 * PacketHandler::Read on a built body and flattens the record through Describe, so one string
 * comparison covers the whole record. Two tests go through OnReceive instead, to see that a short
 * body is dropped quietly and that a good one outside a match is reported. Logged errors are part
 * of the expected result, counted through LogCapture.
 */
#include "engine/log/Debug.h"
#include "tests/mechanism/packet/PacketBodies.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace PacketTest {

namespace PacketDecodeTestLocal {

namespace {

// Roles and bases print as numbers, so an expected string can be compared directly with the values
// put into the body.
std::string R(Role r) { return std::to_string(static_cast<int>(r)); }
std::string R(B b) { return std::to_string(static_cast<int>(b)); }

// The decoded record as text, every field in order.
std::string Describe(const MechanismRecord& record) {
    // The stream's default of six significant digits prints 19.1f as 19.1, so the expected strings
    // can use the short decimal form.
    std::ostringstream o;
    // std::visit has to find an overload for every alternative of MechanismRecord, so a new kind
    // of record needs its own line here before this compiles.
    struct Visit {
        std::ostringstream& o;
        void operator()(const EventRunnerBaseReach& e) const {
            o << "reach " << int(e.attackerRole) << " " << R(e.position) << " " << EnumName(e.runState) << " "
              << R(e.reachBase);
        }
        void operator()(const RunnerStateChange& c) const {
            // The direction sits beside the event and not inside it, hence the two sources for one
            // line.
            const RunnerStateEvent& e = c.record;
            o << "state " << int(e.attackerRole) << " " << R(e.playerRole) << " " << e.state << " " << e.enterTime
              << " " << e.exitTime << " " << EnumName(c.direction);
        }
        void operator()(const RunnerMoveEvent& e) const {
            o << "move " << int(e.attackerRole) << " " << R(e.playerRole) << " " << EnumName(RMoveType(e.moveType))
              << " " << R(e.targetBase) << " " << e.startTime << " " << e.endTime << " (" << e.endPos.x << ","
              << e.endPos.y << "," << e.endPos.z << ") " << (e.isLookAt ? "look" : "nolook");
        }
        void operator()(const RunnerMotionEvent& e) const {
            o << "motion " << int(e.attackerRole) << " " << R(e.playerRole) << " " << e.motionType << " "
              << e.playTime << " " << e.param << " " << e.detail;
        }
        void operator()(const EventDefenderRunToBase& e) const {
            o << "run " << R(e.playerRole) << " " << R(e.TargetBase) << " " << e.fStartTime << " " << e.fEndTime
              << " " << e.fStartPosX << " " << e.fStartPosZ << " " << e.fEndPosX << " " << e.fEndPosZ << " "
              << e.MoveType;
        }
        void operator()(const EventDefenderThrow& e) const {
            // The four flags print as 0 or 1 with no space between them, in the order wide, bound,
            // on-base catch, run catch; 1011 is all of them but bound.
            o << "throw " << R(e.throwPlayerRole) << " " << R(e.throwTargetRole) << " " << R(e.targetBase) << " ("
              << e.targetPosition.x << "," << e.targetPosition.y << "," << e.targetPosition.z << ") "
              << e.fThrowStartTime << " " << e.fBallStartTime << " " << e.fBallReachTime << " " << e.WaitTime << " "
              << e.fThrowAngle << " " << e.fThrowSpeed << " " << e.bThrowWide << e.bThrowBound << e.bOnBaseCatch
              << e.bTargetRunCatch << " " << e.motionParameter << " " << e.catchMotionParameter << " "
              << e.isRounding;
        }
        void operator()(const EventDefenderTag& e) const {
            o << "tag " << R(e.tagPlayer) << " " << R(e.tagBase) << " " << e.tagType << " " << R(e.tagTargetPlayer)
              << " " << e.startTime << " " << e.endTime << " " << e.motionParameter;
        }
        void operator()(const EventFormationBehav& e) const {
            o << "formation " << int(e.defenseRole) << " " << int(e.actionType) << " " << e.startTime << " "
              << e.endTime << " " << e.posX << " " << e.posZ;
        }
    };
    std::visit(Visit{o}, record);
    return o.str();
}

struct Decoded {
    std::string record;  // empty for none
    // Bytes the decoder did not take; the body size minus this gives the bytes it used.
    std::size_t left = 0;
};

// Read gives back the record without applying it, so this works with no match running. An empty
// string means no record, which no real record can produce because each description starts with a
// word.
Decoded Decode(Type type, const Body& body) {
    Net::PacketRead reader = Reader(body.Bytes());
    const std::optional<MechanismRecord> record = PacketHandler::Read(type, reader);
    return {record ? Describe(*record) : "", reader.Remaining()};
}

// The rejections log by design; the console stays quiet.
class PacketDecode : public ::testing::Test {
protected:
    // The console switch is global, so TearDown turns it on again for later tests. LogCapture
    // still sees the messages while the console is off.
    void SetUp() override { Engine::Debug::SetConsoleEnabled(false); }
    void TearDown() override { Engine::Debug::SetConsoleEnabled(true); }
};

TEST_F(PacketDecode, EachTypeReadsItsLayoutWhole) {
    // Chosen to expose fields that are swapped or read too narrowly: the flags come out as the
    // uneven pattern 1011, and 0x105 is 261, which does not fit in one byte.
    ThrowFields t;
    t.wide = true;
    t.runCatch = true;
    t.flags = 0x105;
    t.rounding = true;
    struct Case {
        const char* name;
        Type type;
        Body body;
        std::size_t read;  // the bytes the decoder takes
        std::string record;
    };
    // The runner's role is 10 plus the slot, so slot 1 reads as 11. Move code 32 has no hundreds
    // digit, which leaves look-at on, with type 3 (Curve) and base 2. Kinds 2 and 11 are
    // directions, RunTo2B and OnBase3B. Motion floats lose their fraction towards zero, so 2.9
    // becomes 2 and -1.5 becomes -1. The tag's 70001 needs more than 16 bits, so a narrower read
    // would show.
    const Case cases[] = {
        // The base the runner reached: the second byte; the third, the same base again, is not read.
        {"base reach", Type::RUNNER_BASE_REACH, BaseReach(2, 3), 2, "reach 2 12 None 3"},
        {"move, code 123", Type::RUNNER_CHANGE_TO_BASE, MoveItem(1, 123, 0.5f, 2.25f), 23,
         "move 0 11 Linear 3 0.5 2.25 (3,0,30) nolook"},
        {"move, code 32", Type::RUNNER_CHANGE_TO_BASE, MoveItem(0, 32, 1, 3), 23,
         "move 0 10 Curve 2 1 3 (3,0,30) look"},
        {"state, kind 2", Type::RUNNER_CHANGE_TO_BASE, StateItem(1, 2, 9, 0.25f, 1.5f), 23,
         "state 0 11 9 0.25 1.5 RunTo2B"},
        {"state, a hold sent as 17", Type::RUNNER_CHANGE_TO_BASE, StateItem(3, 11, 17, 0, 0.5f), 23,
         "state 0 13 17 0 0.5 OnBase3B"},
        {"motion, floats truncated", Type::RUNNER_CHANGE_TO_BASE, MotionItem(0, 5, 1.25f, 2.9f, -1.5f), 23,
         "motion 0 10 5 1.25 2 -1"},
        {"run to base", Type::DEFENDER_RUN_TO_BASE, RunToBase(6, 2, 0.5f, 1.5f, -5, 30, 0, 38.5f, 2), 30,
         "run 6 2 0.5 1.5 -5 30 0 38.5 2"},
        {"throw", Type::DEFENDER_THROW, Throw(t), 52, "throw 6 3 1 (19.1,1,19.4) 0.1 0.6 0.9 0 5 30 1011 11 261 1"},
        {"tag", Type::DEFENDER_TAG, Tag(6, 2, 1, 11, 0.5f, 1.5f, 70001), 16, "tag 6 2 1 11 0.5 1.5 70001"},
        {"tag without a runner", Type::DEFENDER_TAG, Tag(4, 1, 3, 0, 0, 0, 0), 16, "tag 4 1 3 0 0 0 0"},
        {"formation", Type::DEFENDER_FORMATION_BEHAV, Formation(8, 3, 0.25f, 1.25f, -4, 60), 18,
         "formation 8 3 0.25 1.25 -4 60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each row, so the count starts again at zero.
        Engine::LogCapture log;
        const Decoded got = Decode(c.type, c.body);
        EXPECT_EQ(got.record, c.record);
        // The text alone would not show a trailing field that was skipped or a byte too many
        // taken, so the bytes used are checked separately.
        EXPECT_EQ(c.body.Bytes().size() - got.left, c.read);
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    }
    // A sender that pads the runner item to 24 bytes gives the same record; the pad stays unread.
    const Decoded padded = Decode(Type::RUNNER_CHANGE_TO_BASE, MoveItem(1, 123, 0.5f, 2.25f).Byte(0));
    EXPECT_EQ(padded.record, "move 0 11 Linear 3 0.5 2.25 (3,0,30) nolook");
    // The one byte left over is the pad, so the decoder does not insist on an exact length.
    EXPECT_EQ(padded.left, 1u);
}

TEST_F(PacketDecode, TypesWithoutAReaderAndIgnoredKindsGiveNothing) {
    // A runner item that would decode under its own type, so it is the packet type and not the
    // content that stops the read.
    const Body body = StateItem(1, 2, 9, 0, 1);
    for (int type : {0, 3, 4, 5, 10, -1}) {
        SCOPED_TRACE(type);
        const Decoded got = Decode(static_cast<Type>(type), body);
        EXPECT_EQ(got.record, "");
        EXPECT_EQ(got.left, body.Bytes().size());  // not even read
    }
    // These kinds are passed over without an error, unlike direction 49, which the test of
    // rejected values expects to be logged.
    for (int kind : {51, 60, 74, 76, 255}) {
        SCOPED_TRACE(kind);
        Engine::LogCapture log;
        // Byte returns a reference to the temporary Body, so the result has to be copied into a
        // variable here; a reference to it would dangle after this statement.
        Body ignored = Body().Byte(1).Byte(kind);
        // Brings the body to 24 bytes, one more than a runner item needs, so it cannot be turned
        // down for being short.
        for (int i = 0; i < 22; ++i) ignored.Byte(0);
        EXPECT_EQ(Decode(Type::RUNNER_CHANGE_TO_BASE, ignored).record, "");
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    }
}

TEST_F(PacketDecode, ShortBodiesAreDroppedAndOnlyRunnerItemsLogTheirError) {
    struct Case {
        const char* name;
        Type type;
        Body body;
        const char* logged;  // null: silent
    };
    // Base reach is cut by 2 because its third byte is not read: cut by 1 it would still decode.
    // The logged prefix for a runner item depends on its kind, so a body holding just the slot
    // byte ends before a prefix can be chosen and stays silent.
    const Case cases[] = {
        {"base reach", Type::RUNNER_BASE_REACH, BaseReach(1, 1).Cut(2), nullptr},
        {"state", Type::RUNNER_CHANGE_TO_BASE, StateItem(1, 2, 9, 0, 1).Cut(1), "RunnerState Packet Exception : "},
        {"move", Type::RUNNER_CHANGE_TO_BASE, MoveItem(1, 123, 0, 1).Cut(4), "RunnerMove Packet Exception : "},
        {"motion", Type::RUNNER_CHANGE_TO_BASE, MotionItem(1, 1, 0, 1, 1).Cut(1), "RunnerMotion Packet Exception : "},
        {"header alone", Type::RUNNER_CHANGE_TO_BASE, Body().Byte(1), nullptr},
        {"run to base", Type::DEFENDER_RUN_TO_BASE, RunToBase(6, 2, 0, 1, 0, 0, 0, 0, 0).Cut(1), nullptr},
        {"throw", Type::DEFENDER_THROW, Throw({}).Cut(1), nullptr},
        {"tag", Type::DEFENDER_TAG, Tag(6, 2, 1, 11, 0, 1, 1).Cut(2), nullptr},
        {"formation of 17 bytes", Type::DEFENDER_FORMATION_BEHAV, Formation(8, 3, 0, 1, 0, 60).Cut(1), nullptr},
        {"empty throw", Type::DEFENDER_THROW, Body(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture log;
        Net::PacketRead reader = Reader(c.body.Bytes());
        // OnReceive also applies what it decodes, and outside a match that logs a missing manager
        // for a throw or a base reach. Zero errors in those rows therefore also shows that no
        // record came out.
        EXPECT_NO_THROW(PacketHandler::OnReceive(c.type, reader));
        if (c.logged) {
            const auto errors = log.Messages(Engine::LogType::Error);
            // An ASSERT because errors[0] is read next and must exist. A failure here leaves the
            // whole test, so the remaining rows do not run.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0], std::string(c.logged) + "Unable to read beyond the end of the stream.");
        } else {
            EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
        }
    }
}

TEST_F(PacketDecode, ValuesOutsideTheirEnumerationOrNotFiniteAreRejected) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each of these throws differs from the valid defaults in one field.
    ThrowFields noRole;
    noRole.from = 0;
    ThrowFields runnerTarget;
    runnerTarget.to = 11;
    ThrowFields farBase;
    farBase.base = 9;
    ThrowFields nanSpeed;
    nanSpeed.speed = nan;
    ThrowFields infAim;
    infAim.z = -inf;
    struct Case {
        const char* name;
        Type type;
        Body body;
    };
    // Each row breaks one field and keeps the rest valid, often just past an accepted value: state
    // 17 decodes and 18 does not, slot 3 does and slot 4 does not, motion type 5 does and 6 does
    // not. Among the move codes, 3 has move type 0, 62 has move type 6 and 29 has base 9. The
    // param 3e9 is finite but above 2147483647, the largest 32-bit int, and converting such a
    // float to int is undefined in C++.
    const Case cases[] = {
        {"reach: slot 4", Type::RUNNER_BASE_REACH, BaseReach(4, 1)},
        {"reach: base beyond home", Type::RUNNER_BASE_REACH, BaseReach(1, 5)},
        {"item: slot 9", Type::RUNNER_CHANGE_TO_BASE, StateItem(9, 2, 9, 0, 1)},
        {"state: direction TOTAL", Type::RUNNER_CHANGE_TO_BASE, StateItem(1, 13, 9, 0, 1)},
        {"state: direction 49", Type::RUNNER_CHANGE_TO_BASE, StateItem(1, 49, 9, 0, 1)},
        {"state: state 18", Type::RUNNER_CHANGE_TO_BASE, StateItem(1, 2, 18, 0, 1)},
        {"state: NaN enter", Type::RUNNER_CHANGE_TO_BASE, StateItem(1, 2, 9, nan, 1)},
        {"state: infinite exit", Type::RUNNER_CHANGE_TO_BASE, StateItem(1, 2, 9, 0, inf)},
        {"move: move type 0", Type::RUNNER_CHANGE_TO_BASE, MoveItem(1, 3, 0, 1)},
        {"move: move type 6", Type::RUNNER_CHANGE_TO_BASE, MoveItem(1, 62, 0, 1)},
        {"move: base 9", Type::RUNNER_CHANGE_TO_BASE, MoveItem(1, 29, 0, 1)},
        {"move: NaN end point", Type::RUNNER_CHANGE_TO_BASE, MoveItem(1, 22, 0, 1, nan)},
        {"move: infinite end", Type::RUNNER_CHANGE_TO_BASE, MoveItem(1, 22, 0, inf)},
        {"motion: type 0", Type::RUNNER_CHANGE_TO_BASE, MotionItem(1, 0, 0, 1, 1)},
        {"motion: type 6", Type::RUNNER_CHANGE_TO_BASE, MotionItem(1, 6, 0, 1, 1)},
        {"motion: NaN param", Type::RUNNER_CHANGE_TO_BASE, MotionItem(1, 1, 0, nan, 1)},
        {"motion: param past 32 bits", Type::RUNNER_CHANGE_TO_BASE, MotionItem(1, 1, 0, 3e9f, 1)},
        {"motion: infinite time", Type::RUNNER_CHANGE_TO_BASE, MotionItem(1, 1, inf, 1, 1)},
        {"run: runner role", Type::DEFENDER_RUN_TO_BASE, RunToBase(10, 2, 0, 1, 0, 0, 0, 0, 0)},
        {"run: base 9", Type::DEFENDER_RUN_TO_BASE, RunToBase(6, 9, 0, 1, 0, 0, 0, 0, 0)},
        {"run: NaN end x", Type::DEFENDER_RUN_TO_BASE, RunToBase(6, 2, 0, 1, 0, 0, nan, 0, 0)},
        {"throw: no thrower", Type::DEFENDER_THROW, Throw(noRole)},
        {"throw: to a runner", Type::DEFENDER_THROW, Throw(runnerTarget)},
        {"throw: base 9", Type::DEFENDER_THROW, Throw(farBase)},
        {"throw: NaN speed", Type::DEFENDER_THROW, Throw(nanSpeed)},
        {"throw: infinite aim", Type::DEFENDER_THROW, Throw(infAim)},
        {"tag: tag type 0", Type::DEFENDER_TAG, Tag(6, 2, 0, 11, 0, 1, 1)},
        {"tag: tag type 4", Type::DEFENDER_TAG, Tag(6, 2, 4, 11, 0, 1, 1)},
        {"tag: target a fielder", Type::DEFENDER_TAG, Tag(6, 2, 1, 4, 0, 1, 1)},
        {"tag: tagger 12", Type::DEFENDER_TAG, Tag(12, 2, 1, 11, 0, 1, 1)},
        {"tag: NaN start", Type::DEFENDER_TAG, Tag(6, 2, 1, 11, nan, 1, 1)},
        {"formation: role 0", Type::DEFENDER_FORMATION_BEHAV, Formation(0, 3, 0, 1, 0, 60)},
        {"formation: kind 45", Type::DEFENDER_FORMATION_BEHAV, Formation(8, 45, 0, 1, 0, 60)},
        {"formation: infinite x", Type::DEFENDER_FORMATION_BEHAV, Formation(8, 3, 0, 1, inf, 60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture log;
        EXPECT_EQ(Decode(c.type, c.body).record, "");
        // A full-length body with a bad value logs exactly one error for every packet type in the
        // table, including those that stay silent when the body is short.
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    }
}

TEST_F(PacketDecode, OutsideAMatchTheSetterNamesTheMissingManager) {
    // Both bodies decode, so the errors come from applying the records: the throw needs the
    // defense manager and the base reach the offense manager. The test relies on no match being
    // alive, so one left behind by another test would make it fail.
    Engine::LogCapture log;
    Receive(Type::DEFENDER_THROW, Throw({}));
    Receive(Type::RUNNER_BASE_REACH, BaseReach(1, 2));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no defense manager"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no offense manager"));
}

}  // namespace

}  // namespace PacketDecodeTestLocal

}  // namespace PacketTest
