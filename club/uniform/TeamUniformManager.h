#pragma once

#include "base/Singleton.h"
#include "club/uniform/TeamUniformBase.h"

#include <memory>
#include <vector>

// The uniforms the club owns, in the order added, at most one per uniform id from the load
// and the purchase answer. Expired uniforms stay listed. Shared with the screens' records.
class TeamUniformManager : public Singleton<TeamUniformManager> {
public:
    void Initialize() { lstData.clear(); }
    void Clear() { lstData.clear(); }
    void Destroy() {
        Clear();
        lstData.shrink_to_fit();
    }

    std::shared_ptr<TeamUniformBase> GetUniform(int tID) const;
    // The owned uniform of the id, or a new entry (without a row when the id has none); a
    // negative time makes it unlimited; then its timer ends that many seconds from now.
    std::shared_ptr<TeamUniformBase> AddUniform(int tID, int seconds);
    // Refused when a uniform of the same id is owned.
    bool AddUniform(std::shared_ptr<TeamUniformBase> uniform);
    // The team's own uniform is always owned: unlimited unless held already with the ownership the
    // server reported; nothing for an id without a row.
    void SetDefaultUniform(int uniformID);
    int GetRating() const;

    std::vector<std::shared_ptr<TeamUniformBase>> lstData;

protected:
    TeamUniformManager() = default;
};
