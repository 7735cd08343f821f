#pragma once

#include "club/uniform/TeamUniformBase.h"
#include "engine/platform/DateTime.h"

#include <memory>

namespace TeamUniform {

// One row of the uniform screen: the uniform row and the owned uniform, if any.
class UniformInfo {
public:
    explicit UniformInfo(const UniformListData* data) : uniData(data) {}

    void SetUniformBase(std::shared_ptr<TeamUniformBase> base) { uniBase = std::move(base); }
    void SetDefaultUniform(int uniformID) { defaultUniformID = uniformID; }

    int tID() const;
    bool isUnlimited() const { return uniBase && uniBase->isUnlimited; }
    // The zero date when not owned.
    Engine::DateTime expireTimer() const { return uniBase ? uniBase->expireTimer.expireTime() : Engine::DateTime(); }
    // Not owned counts as expired.
    bool isExpire() const;
    bool isDefault() const { return defaultUniformID >= 1 && defaultUniformID == tID(); }

    // The default uniform first; 0 when both or neither are.
    static int CompareByDefaultUniform(const UniformInfo& left, const UniformInfo& right);
    static int CompareByUniformID(const UniformInfo& left, const UniformInfo& right);

    const UniformListData* uniData = nullptr;
    std::shared_ptr<TeamUniformBase> uniBase;
    int defaultUniformID = 0;
};

}  // namespace TeamUniform
