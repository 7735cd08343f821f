#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

class Behaviour;

// The behaviours that are enabled and active, in the order they became so: those waiting
// for Start and those that get the updates (each update only to the behaviours whose class
// replaces it and that take it, in the same order). Slots of behaviours that leave during a pass
// are emptied, not erased, so a pass never skips or repeats one; the lists are compacted
// between frames. Steady frames allocate nothing.
class PlayerLoop {
public:
    static void Add(Behaviour* behaviour);
    static void Remove(Behaviour* behaviour);
    // The behaviour's taken hooks changed: it leaves the steps it no longer takes and joins
    // those it now takes at its place in enable order. Joining a step that is running calls it
    // in that pass when its place is still ahead.
    static void Retake(Behaviour* behaviour);

    // Start for every behaviour waiting for it (those started meanwhile too).
    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    // One GUI pass and one gizmo pass over the behaviours that draw. With none drawing now or
    // in the last pass, nothing runs and the recorded passes stay empty.
    static void RunGUI();
    static void RunDrawGizmos();
    static void RunPause(bool paused);
    static void RunFocus(bool focused);
    static void RunQuit();

    static void Compact();
    static void Clear();
    static std::size_t liveCount();

private:
    // Each call guarded as GuardedCall guards one, with the pass's loop inside the try rather
    // than a guarded call per behaviour: an exception is logged and the pass goes on after the
    // behaviour that threw.
    template <class F>
    static void ForEachHooked(int hook, const char* what, F&& call);
    template <class F>
    static void ForEachIn(std::vector<Behaviour*>& list, F&& call);
    template <class F>
    static void ForEachLive(F&& call);
};

}  // namespace Engine
