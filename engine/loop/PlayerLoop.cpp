#include "engine/loop/PlayerLoop.h"

#include "engine/loop/GuardedCall.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Gizmos.h"
#include "engine/ui/GUI.h"

#include <bit>
#include <cstdint>
#include <memory>

namespace Engine {

namespace {

struct Lists {
    std::vector<Behaviour*> starting;
    // Every started live behaviour (for pause, focus and quit), and, in the same order, those
    // whose class replaces each per-frame hook.
    std::vector<Behaviour*> updating;
    std::vector<Behaviour*> hooked[Behaviour::HookCount];
    bool holes = false;
};

Lists& L() {
    static auto* lists = new Lists();  // never freed: see SceneManager
    return *lists;
}

std::vector<Behaviour*>& Hooked(Behaviour::Hook hook) {
    return L().hooked[std::countr_zero(static_cast<std::uint32_t>(hook))];
}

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
    for (int h = 0; h < Behaviour::HookCount; ++h) {
        if (!(b->replacedHooks_ & (1u << h))) continue;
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
void PlayerLoop::ForEachLive(F&& call) {
    ForEachIn(L().updating, call);
    ForEachIn(L().starting, call);
}

void PlayerLoop::RunFixedUpdate() {
    ForEachIn(Hooked(Behaviour::FixedUpdateHook),
              [](Behaviour* b) { GuardedCall(*b, "FixedUpdate", [b] { b->FixedUpdate(); }); });
}

void PlayerLoop::RunUpdate() {
    ForEachIn(Hooked(Behaviour::UpdateHook), [](Behaviour* b) { GuardedCall(*b, "Update", [b] { b->Update(); }); });
}

void PlayerLoop::RunLateUpdate() {
    ForEachIn(Hooked(Behaviour::LateUpdateHook),
              [](Behaviour* b) { GuardedCall(*b, "LateUpdate", [b] { b->LateUpdate(); }); });
}

void PlayerLoop::RunGUI() {
    auto& drawing = Hooked(Behaviour::GUIHook);
    if (drawing.empty() && GUI::lastPass().empty()) return;
    GUI::RunPass([&drawing] {
        ForEachIn(drawing, [](Behaviour* b) { GuardedCall(*b, "OnGUI", [b] { b->OnGUI(); }); });
    });
}

void PlayerLoop::RunDrawGizmos() {
    auto& drawing = Hooked(Behaviour::DrawGizmosHook);
    if (drawing.empty() && Gizmos::lastPass().empty()) return;
    Gizmos::RunPass([&drawing] {
        ForEachIn(drawing, [](Behaviour* b) { GuardedCall(*b, "OnDrawGizmos", [b] { b->OnDrawGizmos(); }); });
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
