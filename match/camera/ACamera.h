#pragma once

namespace Engine {
class GameObject;
}

namespace Match {

// A tracking behaviour of the match camera, chosen by the applied row's action. Called once
// when its shot starts and every unlocked fixed step after; holds no state of its own and
// reaches the camera through the GameCamera singleton.
class ACamera {
public:
    static constexpr float defaultTargetY = 0.9f;

    virtual ~ACamera() = default;
    virtual void Setup(Engine::GameObject* target) = 0;
    virtual void UpdateFOV() {}
    virtual void UpdateTrace() {}
    virtual void UpdateMoveCamera() {}
};

class TraceTargetCamera : public ACamera {
public:
    void Setup(Engine::GameObject* target) override;
};

class TraceHitCamera : public ACamera {
public:
    void Setup(Engine::GameObject* target) override;
    void UpdateTrace() override;
};

class HomerunCamera : public ACamera {
public:
    void Setup(Engine::GameObject* target) override;
    void UpdateTrace() override;
};

class BatterLinkCamera : public ACamera {
public:
    void Setup(Engine::GameObject* target) override;
    void UpdateTrace() override;
};

class WildPitchCamera : public ACamera {
public:
    void Setup(Engine::GameObject* target) override;
    void UpdateTrace() override;
};

class StealDefenseCamera : public ACamera {
public:
    void Setup(Engine::GameObject* target) override;
    void UpdateTrace() override;
};

class NotOutCamera : public ACamera {
public:
    void Setup(Engine::GameObject* target) override;
    void UpdateTrace() override;
};

}  // namespace Match
