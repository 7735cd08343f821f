#include "tables/ball/BallPhysicsConstantsTBL.h"

#include "base/Format.h"
#include "base/TableReader.h"
#include "engine/log/Debug.h"

#include <exception>

std::string BallPhysicsConstantsTBL::ToString() const {
    return Text::Format("BallPhysicsConstants ({0})", data.size());
}

bool BallPhysicsConstantsTBL::LoadData(std::string_view path, std::string_view file) {
    data.fill(0.0f);
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    int index = 0;
    try {
        while (auto row = reader.NextRow()) {
            if (index < Count) AddData(index, row->Float(0));
            ++index;
        }
    } catch (const std::exception& e) {
        // A half-read table would fly the ball with a mix of values: keep none of them.
        data.fill(0.0f);
        Engine::Debug::LogError(Text::Format("[TBL] {0} : load failed! {1}", ToString(), e.what()));
        return false;
    }
    reader.Close();
    return true;
}

bool BallPhysicsConstantsTBL::AddData(int index, float value) {
    if (index < 0 || index >= Count) return false;
    data[static_cast<size_t>(index)] = value;
    return true;
}

float BallPhysicsConstantsTBL::GetData(BallPhysicsConstantsType type) {
    const int n = static_cast<int>(type);
    if (n >= 0 && n < Count) return Inst().data[static_cast<size_t>(n)];
    Engine::Debug::LogError(Text::Format("[TBL] {0} : type({1}) find failed!", Inst().ToString(), type));
    return 0.0f;
}
