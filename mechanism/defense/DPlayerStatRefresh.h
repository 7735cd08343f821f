#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <vector>

namespace Vesk::Mechanism {

class DPlayer;

// The fielder's per-frame work: re-reading its statistics once the actor's attribute table was
// refreshed (a substitute bound to a reused actor, skills that change statistics), so the next
// play runs on the current player's values. It takes the frame's update only while a mark is
// still to be read: every mark puts each of them back in the update, where it keeps its place
// among the others, so a mark made during the update is read in that frame by those that come
// after the one that made it, and by the others in the next, as if each looked every frame.
class DPlayerStatRefresh : public Engine::Behaviour {
public:
    DPlayerStatRefresh();
    // A copied figure has no fielder of its own.
    DPlayerStatRefresh(const DPlayerStatRefresh&) = delete;
    DPlayerStatRefresh& operator=(const DPlayerStatRefresh&) = delete;
    ~DPlayerStatRefresh() override;

    void Update() override;
    // The next frame looks at the fielder's table whatever was marked before (a new fielder or
    // a new actor under it may hold a mark made earlier).
    void LookAgain();

    DPlayer* fielder = nullptr;  // cleared by the fielder's link when the fielder goes first

protected:
    std::uint32_t TakenHooks() const override;

private:
    static void OnMarked();
    bool Pending() const;

    // Some table was marked since the last look, or the fielder or its actor is new.
    bool unread_ = true;
    static inline std::vector<DPlayerStatRefresh*> all_;
};

// The fielder's hold on its refresh behaviour, which lives on an object of its own: the
// actor's figure may change under a fielder (a substitute on a reused actor) or be hidden, and
// the refresh must go on. Owned by the fielder; the object goes with it.
class DPlayerStatRefreshLink {
public:
    DPlayerStatRefreshLink() = default;
    DPlayerStatRefreshLink(const DPlayerStatRefreshLink&) = delete;
    DPlayerStatRefreshLink& operator=(const DPlayerStatRefreshLink&) = delete;
    ~DPlayerStatRefreshLink();

    // Makes the object and its behaviour on first use.
    void Attach(DPlayer& fielder);

private:
    Engine::Ref<DPlayerStatRefresh> behaviour_;
};

}  // namespace Vesk::Mechanism
