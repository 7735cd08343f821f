#pragma once

namespace Vesk::Mechanism {

// Makes every runner created from now on carry the real move and motion timelines. The match
// set-up calls it before the runners are made.
void InstallRunnerTimelines();

}  // namespace Vesk::Mechanism
