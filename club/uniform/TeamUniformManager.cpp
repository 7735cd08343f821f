#include "club/uniform/TeamUniformManager.h"

#include "tables/progression/UniformListTBL.h"

std::shared_ptr<TeamUniformBase> TeamUniformManager::GetUniform(int tID) const {
    for (const auto& uniform : lstData)
        if (uniform && uniform->uniformID() == tID) return uniform;
    return nullptr;
}

std::shared_ptr<TeamUniformBase> TeamUniformManager::AddUniform(int tID, int seconds) {
    std::shared_ptr<TeamUniformBase> uniform = GetUniform(tID);
    if (!uniform) {
        uniform = std::make_shared<TeamUniformBase>(tID);
        lstData.push_back(uniform);
    }
    if (seconds < 0) uniform->SetUnlimited(true);
    uniform->expireTimer.Active(seconds);
    return uniform;
}

bool TeamUniformManager::AddUniform(std::shared_ptr<TeamUniformBase> uniform) {
    if (!uniform || GetUniform(uniform->uniformID())) return false;
    lstData.push_back(std::move(uniform));
    return true;
}

void TeamUniformManager::SetDefaultUniform(int uniformID) {
    // Checked first: an owned entry without a row reads id 0 and must not be taken for it.
    const UniformListData* row = UniformListTBL::GetData(uniformID);
    if (!row) return;
    // A default the server reports keeps the ownership it reports: a limited one stays limited.
    if (GetUniform(uniformID)) return;
    auto own = std::make_shared<TeamUniformBase>(row);
    own->SetUnlimited(true);
    AddUniform(own);
}

int TeamUniformManager::GetRating() const {
    int sum = 0;
    for (const auto& uniform : lstData)
        if (uniform) sum += uniform->GetRating();
    return sum;
}
