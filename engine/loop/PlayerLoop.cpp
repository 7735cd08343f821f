#include "engine/loop/PlayerLoop.h"

#include "engine/loop/GuardedCall.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Gizmos.h"
#include "engine/ui/GUI.h"

#include <bit>
#include <cstdint>
#include <exception>
#include <memory>

namespace Engine {

namespace {

struct Lists {
    std::vector<Behaviour*> starting;
    // Every started live behaviour (for pause, focus and quit), and, in the same order, those
    // whose class replaces each per-frame hook.
    std::vector<Behaviour*> updating;
    std::vector<Behaviour*> hooked[Behaviour::HookCount];
    // The running pass over each hooked list: the slot being called and the end of the pass,
    // both moved when a behaviour joins the list during the pass.
    size_t passAt[Behaviour::HookCount] = {};
    size_t passEnd[Behaviour::HookCount] = {};
    // How many were in the updating list when the pass began (0 with no pass): a behaviour among
    // them that joins the pass's list last is still ahead of the pass.
    size_t passLive[Behaviour::HookCount] = {};
    bool holes = false;
};

Lists& L() {
    static auto* lists = new Lists();  // never freed: see SceneManager
    return *lists;
}

int HookSlot(Behaviour::Hook hook) { return std::countr_zero(static_cast<std::uint32_t>(hook)); }

void CompactList(std::vector<Behaviour*>& list, auto&& setIndex) {
    size_t out = 0;
    for (Behaviour* b : list) {
        if (!b) continue;
        setIndex(b, static_cast<int>(out));
        list[out++] = b;
    }
    list.resize(out);
}

}  // namespace

void PlayerLoop::Add(Behaviour* b) {
    if (b->loopIndex_ >= 0) return;
    auto& list = b->started_ ? L().updating : L().starting;
    b->inStartList_ = !b->started_;
    b->loopIndex_ = static_cast<int>(list.size());
    list.push_back(b);
    if (!b->started_) return;
    const std::uint32_t taken = b->replacedHooks_ & b->TakenHooks();
    for (int h = 0; h < Behaviour::HookCount; ++h) {
        if (!(taken & (1u << h))) continue;
        b->hookIndex_[h] = static_cast<int>(L().hooked[h].size());
        L().hooked[h].push_back(b);
    }
}

void PlayerLoop::Remove(Behaviour* b) {
    if (b->loopIndex_ < 0) return;
    auto& list = b->inStartList_ ? L().starting : L().updating;
    list[static_cast<size_t>(b->loopIndex_)] = nullptr;
    b->loopIndex_ = -1;
    for (int h = 0; h < Behaviour::HookCount; ++h) {
        if (b->hookIndex_[h] < 0) continue;
        L().hooked[h][static_cast<size_t>(b->hookIndex_[h])] = nullptr;
        b->hookIndex_[h] = -1;
    }
    L().holes = true;
}

void PlayerLoop::Retake(Behaviour* b) {
    if (b->loopIndex_ < 0 || b->inStartList_) return;
    const std::uint32_t taken = b->replacedHooks_ & b->TakenHooks();
    for (int h = 0; h < Behaviour::HookCount; ++h) {
        const bool takes = (taken & (1u << h)) != 0;
        if (takes == (b->hookIndex_[h] >= 0)) continue;
        std::vector<Behaviour*>& list = L().hooked[h];
        if (!takes) {
            list[static_cast<size_t>(b->hookIndex_[h])] = nullptr;
            b->hookIndex_[h] = -1;
            L().holes = true;
            continue;
        }
        // Every hooked list keeps the updating list's order: b goes before the first that
        // became live after it.
        size_t at = list.size();
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i] && list[i]->loopIndex_ > b->loopIndex_) {
                at = i;
                break;
            }
        }
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), b);
        for (size_t i = at; i < list.size(); ++i) {
            if (list[i]) list[i]->hookIndex_[h] = static_cast<int>(i);
        }
        // A running pass keeps its place: a join behind it waits for the next pass, one ahead
        // is called in this one.
        size_t& passAt = L().passAt[h];
        size_t& passEnd = L().passEnd[h];
        const bool lastOfPass = at == passEnd && static_cast<size_t>(b->loopIndex_) < L().passLive[h];
        if (at < passEnd || lastOfPass) {
            if (at <= passAt) ++passAt;
            ++passEnd;
        }
    }
}

void PlayerLoop::RunStarts() {
    auto& starting = L().starting;
    // Starts may enable more behaviours; they are started in this pass too.
    for (size_t i = 0; i < starting.size(); ++i) {
        Behaviour* b = starting[i];
        if (!b) continue;
        starting[i] = nullptr;
        b->loopIndex_ = -1;
        L().holes = true;
        b->started_ = true;
        std::shared_ptr<ObjectControl> alive = b->control();
        GuardedCall(*b, "Start", [b] { b->Start(); });
        if (alive->object && b->live_) Add(b);
    }
}

template <class F>
void PlayerLoop::ForEachIn(std::vector<Behaviour*>& list, F&& call) {
    // Behaviours that join during the pass wait for the next one.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        if (Behaviour* b = list[i]) call(b);
    }
}

template <class F>
void PlayerLoop::ForEachHooked(int h, const char* what, F&& call) {
    size_t& at = L().passAt[h];
    size_t& end = L().passEnd[h];
    size_t& live = L().passLive[h];
    const size_t outerAt = at;
    const size_t outerEnd = end;
    const size_t outerLive = live;
    // Behaviours that join at the end during the pass wait for the next one.
    std::vector<Behaviour*>& list = L().hooked[h];
    live = L().updating.size();
    at = 0;
    end = list.size();
    while (at < end) {
        Behaviour* b = nullptr;
        try {
            for (; at < end; ++at) {
                b = list[at];
                if (b) call(b);
            }
        } catch (const std::exception& e) {
            LogGuardedException(*b, what, &e);
            ++at;
        } catch (...) {
            LogGuardedException(*b, what, nullptr);
            ++at;
        }
    }
    at = outerAt;
    end = outerEnd;
    live = outerLive;
}

template <class F>
void PlayerLoop::ForEachLive(F&& call) {
    ForEachIn(L().updating, call);
    ForEachIn(L().starting, call);
}

void PlayerLoop::RunFixedUpdate() {
    ForEachHooked(HookSlot(Behaviour::FixedUpdateHook), "FixedUpdate", [](Behaviour* b) { b->FixedUpdate(); });
}

void PlayerLoop::RunUpdate() {
    ForEachHooked(HookSlot(Behaviour::UpdateHook), "Update", [](Behaviour* b) { b->Update(); });
}

void PlayerLoop::RunLateUpdate() {
    ForEachHooked(HookSlot(Behaviour::LateUpdateHook), "LateUpdate", [](Behaviour* b) { b->LateUpdate(); });
}

void PlayerLoop::RunGUI() {
    const int h = HookSlot(Behaviour::GUIHook);
    if (L().hooked[h].empty() && GUI::lastPass().empty()) return;
    GUI::RunPass([h] {
        ForEachHooked(h, "OnGUI", [](Behaviour* b) { b->OnGUI(); });
    });
}

void PlayerLoop::RunDrawGizmos() {
    const int h = HookSlot(Behaviour::DrawGizmosHook);
    if (L().hooked[h].empty() && Gizmos::lastPass().empty()) return;
    Gizmos::RunPass([h] {
        ForEachHooked(h, "OnDrawGizmos", [](Behaviour* b) { b->OnDrawGizmos(); });
    });
}

void PlayerLoop::RunPause(bool paused) {
    ForEachLive([paused](Behaviour* b) { GuardedCall(*b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); }); });
}

void PlayerLoop::RunFocus(bool focused) {
    ForEachLive([focused](Behaviour* b) { GuardedCall(*b, "OnApplicationFocus", [b, focused] { b->OnApplicationFocus(focused); }); });
}

void PlayerLoop::RunQuit() {
    ForEachLive([](Behaviour* b) { GuardedCall(*b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); }); });
}

void PlayerLoop::Compact() {
    if (!L().holes) return;
    CompactList(L().starting, [](Behaviour* b, int i) { b->loopIndex_ = i; });
    CompactList(L().updating, [](Behaviour* b, int i) { b->loopIndex_ = i; });
    for (int h = 0; h < Behaviour::HookCount; ++h) {
        CompactList(L().hooked[h], [h](Behaviour* b, int i) { b->hookIndex_[h] = i; });
    }
    L().holes = false;
}

void PlayerLoop::Clear() {
    for (auto* list : {&L().starting, &L().updating}) {
        for (Behaviour* b : *list) {
            if (b) b->loopIndex_ = -1;
        }
        list->clear();
    }
    for (int h = 0; h < Behaviour::HookCount; ++h) {
        for (Behaviour* b : L().hooked[h]) {
            if (b) b->hookIndex_[h] = -1;
        }
        L().hooked[h].clear();
    }
    L().holes = false;
}

std::size_t PlayerLoop::liveCount() {
    std::size_t n = 0;
    for (auto* list : {&L().starting, &L().updating}) {
        for (Behaviour* b : *list) n += b != nullptr;
    }
    return n;
}

}  // namespace Engine
