/*
 * Gives a screen its PacketRegister on the first On call, reuses it for later ones, and clears and
 * erases it in Clear.
 */
#include "net/answers/ScreenAnswerSource.h"

namespace Net {

const std::shared_ptr<ScreenAnswerSource>& ScreenAnswerSource::Shared() {
    static const std::shared_ptr<ScreenAnswerSource> shared = std::make_shared<ScreenAnswerSource>();
    return shared;
}

void ScreenAnswerSource::On(UI screen, PROTOCOL_TYPE answer, std::function<void(const std::any& body)> run) {
    std::unique_ptr<PacketRegister>& slot = registers_[screen];
    // operator[] leaves a null pointer for a new screen, filled here before use.
    if (!slot) slot = std::make_unique<PacketRegister>();
    slot->RegistBody(answer, screen, std::move(run));
}

void ScreenAnswerSource::Clear(UI screen) {
    auto it = registers_.find(screen);
    if (it == registers_.end()) return;
    it->second->Clear();
    registers_.erase(it);
}

}  // namespace Net
