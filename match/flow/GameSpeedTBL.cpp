#include "match/flow/GameSpeedTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"
#include "base/text/NumberParse.h"
#include "engine/log/Debug.h"


bool GameSpeedTBL::Initialize() { return LoadData("TBL", "GameSpeed"); }

bool GameSpeedTBL::LoadData(std::string_view path, std::string_view file) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    data.fill(0.0f);
    size_t cells = 0;
    constexpr TablePolicy policy{.firstRowOnly = true};
    ReadOpenTableRows(
        reader, policy,
        [&](const TableRow& row) {
            cells = row.size();
            for (int i = 0; i < static_cast<int>(cells); ++i) {
                const std::string_view cell = row.View(static_cast<size_t>(i));
                const std::optional<float> value = Text::ParseFloat(cell);
                if (!value) {
                    // A factor that is not a number stays 0; the state entry refuses it.
                    Engine::Debug::LogError(
                        Text::Format("[TBL] {0} : data({1}) is not a number : {2}", ToString(), i, cell));
                    continue;
                }
                if (!AddData(i, *value)) {
                    Engine::Debug::LogError(Text::Format("[TBL] {0} : data({1}) add failed!", ToString(),
                                                         EnumName(static_cast<GameSpeedType>(i))));
                }
            }
        },
        [] {});
    if (cells < static_cast<size_t>(Count)) {
        Engine::Debug::LogError(Text::Format("[TBL] {0} : data count({1}) is less than {2}!", ToString(), cells, Count));
    }
    return true;
}

bool GameSpeedTBL::AddData(int index, float value) {
    if (index < 0 || index >= Count) return false;
    data[static_cast<size_t>(index)] = value;
    return true;
}

float GameSpeedTBL::GetData(GameSpeedType type) {
    const GameSpeedTBL& self = Inst();
    const int n = static_cast<int>(type);
    // A negative type is refused like one past the end.
    if (n >= 0 && n < Count) return self.data[static_cast<size_t>(n)];
    Engine::Debug::LogError(Text::Format("[TBL] {0} : type({1}) find failed!", self.ToString(), EnumName(type)));
    return 0.0f;
}

GameSpeedType GameSpeedTBL::SpeedTypeFor(Match::GameStateType state, bool manual) {
    using Match::GameStateType;
    switch (state) {
        case GameStateType::Ready2Hit:
        case GameStateType::ThrowWait:
            return manual ? GameSpeedType::ManualPlay_Speed : GameSpeedType::AutoPlay_Speed;
        case GameStateType::Throw:
            return manual ? GameSpeedType::ManualPlay_Throw_Speed : GameSpeedType::AutoPlay_Throw_Speed;
        default:
            return manual ? GameSpeedType::ManualPlay_Defense_Speed : GameSpeedType::AutoPlay_Defense_Speed;
    }
}
