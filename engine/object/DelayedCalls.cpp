/*
 * Keeps scheduled method calls in one shared list and runs those that are due. Cancelling only
 * marks an entry; Run erases the marked ones once its pass is over, so indices hold while
 * callbacks cancel calls. A growing order number breaks ties between equal due times and tells
 * calls added during a pass from older ones.
 */
#include "engine/object/DelayedCalls.h"

#include "engine/object/MonoBehaviour.h"

#include <algorithm>

namespace Engine {

std::vector<DelayedCalls::Entry>& DelayedCalls::Entries() {
    static auto* entries = new std::vector<Entry>();  // never freed: see SceneManager
    return *entries;
}

namespace {

std::uint64_t& LastOrder() {
    static std::uint64_t order = 0;
    return order;
}

}  // namespace

void DelayedCalls::Add(MonoBehaviour* host, std::string_view name, const MethodEntry* method, double due,
                       double rate) {
    Entry e;
    e.host = host;
    e.name = std::string(name);
    e.method = method;
    e.due = due;
    e.rate = rate;
    // Pre-increment makes the first order 1, and a later call gets a higher number than those
    // before it.
    e.order = ++LastOrder();
    Entries().push_back(std::move(e));
}

void DelayedCalls::Cancel(const MonoBehaviour* host) {
    for (Entry& e : Entries()) {
        if (e.host == host) e.cancelled = true;
    }
}

void DelayedCalls::Cancel(const MonoBehaviour* host, std::string_view name) {
    for (Entry& e : Entries()) {
        if (e.host == host && e.name == name) e.cancelled = true;
    }
}

bool DelayedCalls::Has(const MonoBehaviour* host) {
    const auto& all = Entries();
    return std::any_of(all.begin(), all.end(), [host](const Entry& e) { return !e.cancelled && e.host == host; });
}

bool DelayedCalls::Has(const MonoBehaviour* host, std::string_view name) {
    const auto& all = Entries();
    return std::any_of(all.begin(), all.end(),
                       [&](const Entry& e) { return !e.cancelled && e.host == host && e.name == name; });
}

void DelayedCalls::Run(double now) {
    auto& all = Entries();
    // Entries with a higher order were added by callbacks of this pass and are left for the next
    // Run.
    const std::uint64_t passStart = LastOrder();
    constexpr double epsilon = 1e-6;
    while (true) {
        // The earliest due call scheduled before the pass; repeating ones may come round again.
        size_t next = all.size();
        for (size_t i = 0; i < all.size(); ++i) {
            const Entry& e = all[i];
            if (e.cancelled || e.order > passStart || e.due > now + epsilon) continue;
            // Earliest due time wins; on a tie, the call scheduled first.
            if (next == all.size() || e.due < all[next].due || (e.due == all[next].due && e.order < all[next].order)) {
                next = i;
            }
        }
        if (next == all.size()) break;
        Entry& e = all[next];
        // Copied out before the call: a callback that schedules another may reallocate the vector
        // and leave e dangling.
        MonoBehaviour* host = e.host;
        const MethodEntry* method = e.method;
        const std::string name = e.name;
        if (e.rate > 0.0) {
            // Stepping from the due time, not from now, keeps the rhythm and catches up. With due
            // 1.0, rate 0.5 and now 2.1, it runs for 1.0, 1.5 and 2.0, then waits at 2.5.
            e.due += e.rate;
        } else {
            e.cancelled = true;
        }
        MethodTable::Call(*host, *method, name, MessageArg{});
    }
    all.erase(std::remove_if(all.begin(), all.end(), [](const Entry& e) { return e.cancelled; }), all.end());
}

void DelayedCalls::Clear() { Entries().clear(); }

}  // namespace Engine
