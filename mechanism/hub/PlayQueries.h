#pragma once

namespace Vesk::Mechanism::PlayQueries {

// The hit is not played back: the option turns rewinds off, or the ball went foul.
bool IsNoRewind();

}  // namespace Vesk::Mechanism::PlayQueries
