#pragma once

#include "appearance/ResourceBuilder.h"
#include "engine/object/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
}

struct StadiumData;

namespace Match {

// Binds a match to its stadium: the stadium row (with the edition's default when the match names
// none that exists), the stadium's root object in the loaded scene with every object under it by
// name, and both dug-outs dressed in the playing clubs' textures. The match owns one; the row and
// the objects belong to their table and scene, so nothing here outlives the match.
class StadiumManager {
public:
    // The match's stadium TID; the match that makes the manager hands it over.
    using StadiumTIDSource = std::function<int()>;

    StadiumManager() = default;
    explicit StadiumManager(StadiumTIDSource matchStadiumTID) : matchStadiumTID_(std::move(matchStadiumTID)) {}

    void Initialize(bool tool);
    bool LoadStadium_Data();
    void Apply_Stadium(const std::string& objectName);
    void Apply_Dugout(const std::string& key);
    // Null, with the miss logged, for a name the stadium lacks; null without a log for no name.
    Engine::GameObject* FindObject(std::string_view objectName) const;
    void SetDugoutActive(bool active);
    void Apply_Flag(const std::string&) {}
    void Apply_Commercial() {}
    void Destory();

    const StadiumData* stadiumData() const { return stadiumData_; }
    Engine::GameObject* stadiumObject() const { return stadiumObject_.get(); }
    const std::optional<ResourceBuilder::ObjectMap>& hashObject() const { return hashObject_; }
    int devTID() const { return devTID_; }
    bool isTool() const { return isTool_; }
    Engine::GameObject* awayDugout() const { return awayDugout_.get(); }
    Engine::GameObject* homeDugout() const { return homeDugout_.get(); }

private:
    // The edition's default stadium TID, or the wanted one again for an edition without a default.
    static int DefaultTID(int wanted);

    StadiumTIDSource matchStadiumTID_;
    const StadiumData* stadiumData_ = nullptr;
    Engine::Ref<Engine::GameObject> stadiumObject_;
    std::optional<ResourceBuilder::ObjectMap> hashObject_;
    int devTID_ = 0;
    bool isTool_ = false;
    Engine::Ref<Engine::GameObject> awayDugout_;
    Engine::Ref<Engine::GameObject> homeDugout_;
};

}  // namespace Match
