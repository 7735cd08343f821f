#pragma once

#include "base/net/PROTOCOL_TYPE.h"

class IScene;

namespace Net {
class PacketRead;
}

// A scene's protocol: while its scene is shown it is the game server's receive callback,
// handles the scene's own answers and hands every other message on.
class IProtocol {
public:
    virtual ~IProtocol() = default;

    // False, registering nothing, when obj is not the protocol's own kind of scene.
    virtual bool Initialize(IScene* obj) = 0;
    virtual void Destroy() = 0;
    virtual void OnRecvMessage(Net::PROTOCOL_TYPE type, Net::PacketRead& reader) = 0;
};
