#pragma once

#include "match/presentation/environment/Active.h"
#include "match/presentation/environment/ActiveTable.h"
#include "match/presentation/stadium/EnvSetter.h"

#include <memory>

namespace Vesk::Models::Graphics {
class IActive;
}

// Turns its own object on or off, or its renderer's receiving of shadows, or a shadow object
// on its own object, per key: at once, or half way through the change time.
class Graphics_ActiveSetter : public Vesk::Models::Graphics::EnvSetter {
public:
    enum class ActiveType : int { None = 0, Shadow = 1, ReceiveShadows = 2 };

    Graphics_ActiveSetter() = default;
    // A copy builds its own switch object when it needs one.
    Graphics_ActiveSetter(const Graphics_ActiveSetter& other);

    void Start() override;
    void OnDestroy() override;

    void Setting(int key) override;
    void Setting(int key, float lerp, float changeTime) override;
    void Changing(float deltaTime) override;

    void BuildActiveObject();
    void RemoveActiveObject();
    void OnChangeActiveObject(ActiveType type, bool force);

    // For the authoring tool.
    void SET(const Vesk::Models::Graphics::Active& record);
    void GET(Vesk::Models::Graphics::Active& record);

    bool changeImmediately = false;
    Vesk::Models::Graphics::ActiveTable table;
    Vesk::Models::Graphics::Active setData;
    ActiveType actType = ActiveType::None;
    // Shared with the shadow setter's list when it is a shadow object.
    std::shared_ptr<Vesk::Models::Graphics::IActive> actObject;
};
