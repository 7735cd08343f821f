#pragma once

#include "net/answers/PacketRegister.h"
#include "ui/framework/ScreenAnswers.h"

#include <map>
#include <memory>

namespace Net {

// The screens' answers over the page table: one PacketRegister per screen slot, dropped when the
// slot is cleared (a cleared register is spent). A page takes the body in either form the answer
// dispatch notifies it with. Main thread only.
class ScreenAnswerSource : public IAnswerSource {
public:
    // The one source the shell's bindings hand their screens. Its pages live in PacketHandler's
    // table: what a screen registers before the table is up is lost, with an error.
    static const std::shared_ptr<ScreenAnswerSource>& Shared();

    void On(UI screen, PROTOCOL_TYPE answer, std::function<void(const std::any& body)> run) override;
    void Clear(UI screen) override;

private:
    std::map<UI, std::unique_ptr<PacketRegister>> registers_;
};

}  // namespace Net
