/*
 * Resets a throw record and converts three of its kind flags to and from message bits.
 */
#include "mechanism/throwing/DThrowInfo.h"

namespace Vesk::Mechanism {

void DThrowInfo::Init() { *this = DThrowInfo(); }

int DThrowInfo::GetFlags() const {
    int flags = 0;
    if (IsToss) flags = flags | D_THROW_FLAG::THROW_IS_TOSS;
    if (IsCatcherNotoutBlockThrow_L) flags = flags | D_THROW_FLAG::THROW_NOT_OUT_BLOCK_L;
    if (IsCatcherNotoutBlockThrow_R) flags = flags | D_THROW_FLAG::THROW_NOT_OUT_BLOCK_R;
    return flags;
}

// Other bits are ignored: 21 is 16 + 4 + 1, so it sets the right block and the toss.
void DThrowInfo::ParseFlag(int flags) {
    if (flags & D_THROW_FLAG::THROW_IS_TOSS) IsToss = true;
    if (flags & D_THROW_FLAG::THROW_NOT_OUT_BLOCK_L) IsCatcherNotoutBlockThrow_L = true;
    if (flags & D_THROW_FLAG::THROW_NOT_OUT_BLOCK_R) IsCatcherNotoutBlockThrow_R = true;
}

}  // namespace Vesk::Mechanism
