#pragma once

#include "base/EnumNames.h"
#include "base/Format.h"
#include "base/scene/IScene.h"
#include "core/flow/IProtocol.h"
#include "engine/log/Debug.h"
#include "engine/object/Ref.h"
#include "net/connection/NetworkManager.h"
#include "net/connection/NetworkTypes.h"

#include <memory>
#include <string>
#include <utility>

// The common part of the scene protocols: the check of the scene's class, the registration as
// the game server's receive callback and the fallback for numbers the scene does not handle.
// The network manager keeps the callback after the protocol is gone (until the next scene's
// protocol replaces it), so the callback holds only a token of the protocol's life: a message
// that arrives later is logged and dropped rather than reaching a freed object.
template <class TScene>
class SceneProtocol : public IProtocol {
public:
    // failText: the error logged when Initialize is given another kind of scene. fallback: where
    // every number the scene does not handle goes (GlobalProtocol.OnRecvMessage).
    SceneProtocol(std::string failText, NetworkCallBack::OnRecvMessage fallback)
        : failText_(std::move(failText)), fallback_(std::move(fallback)) {}
    ~SceneProtocol() override { alive_.reset(); }
    SceneProtocol(const SceneProtocol&) = delete;
    SceneProtocol& operator=(const SceneProtocol&) = delete;

    bool Initialize(IScene* obj) override {
        auto* own = dynamic_cast<TScene*>(obj);
        if (!own) {
            Engine::Debug::LogError(failText_);
            return false;
        }
        scene_ = own;
        std::weak_ptr<SceneProtocol*> token = alive_;
        NetworkManager::Inst().CallBackRecv([token](Net::PROTOCOL_TYPE type, Net::PacketRead& reader) {
            if (const auto self = token.lock()) {
                (*self)->OnRecvMessage(type, reader);
                return;
            }
            Engine::Debug::LogError(
                Text::Format("[PROTOCOL] message {0} arrived after its scene protocol was gone; dropped", EnumName(type)));
        });
        return true;
    }

    void Destroy() override { scene_ = nullptr; }

    // Null while the scene is gone or was never given.
    TScene* scene() const { return scene_.get(); }

protected:
    // The number is not the scene's: hand it to the fallback, or say it has none.
    void PassOn(Net::PROTOCOL_TYPE type, Net::PacketRead& reader) {
        if (fallback_) {
            fallback_(type, reader);
            return;
        }
        Engine::Debug::LogError(
            Text::Format("[PROTOCOL] no GlobalProtocol to receive {0}; message dropped", EnumName(type)));
    }

private:
    std::string failText_;
    NetworkCallBack::OnRecvMessage fallback_;
    Engine::Ref<TScene> scene_;
    std::shared_ptr<SceneProtocol*> alive_ = std::make_shared<SceneProtocol*>(this);
};
