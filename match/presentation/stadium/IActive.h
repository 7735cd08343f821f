#pragma once

namespace Vesk::Models::Graphics {

// Something the switching setter turns on and off, at once or over a change time.
class IActive {
public:
    virtual ~IActive() = default;

    virtual bool GetActive() const = 0;
    virtual void SetActive(bool value, float chgTime) = 0;
    virtual void Update(float deltaTime) = 0;
};

}  // namespace Vesk::Models::Graphics
