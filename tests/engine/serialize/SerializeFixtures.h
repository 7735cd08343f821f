#pragma once

#include "engine/asset/TextAsset.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Registered test types (SerializeFixtures.cpp), named "SerializeTest.*".
namespace SerializeTest {

enum class Mood { Calm = 0, Angry = 5, Sleepy = 7 };
// Registered without member names: numbers only.
enum class Bare { Zero = 0, Two = 2 };

struct Stats {
    int power = 0;
    std::vector<std::string> tags;
    Engine::Ref<Engine::GameObject> anchor;
};

// One field of every value kind.
struct Sample {
    bool flag = false;
    int count = 7;
    std::uint8_t small = 0;
    std::int64_t big = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    std::string label;
    Mood mood = Mood::Calm;
    Bare bare = Bare::Zero;
    Engine::Vector2 v2;
    Engine::Vector3 v3;
    Engine::Vector4 v4;
    Engine::Quaternion turn = Engine::Quaternion::identity;
    Engine::Color tint;
    Engine::Color32 paint;
    Engine::Rect area;
    std::vector<int> numbers;
    std::vector<Mood> moods;
    std::vector<bool> switches;
    Stats inner;
    std::vector<Stats> squad;
};

// References of every kind.
class Linker : public Engine::MonoBehaviour {
public:
    int number = 0;
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Linker> peer;
    Engine::Ref<Engine::Transform> hand;
    std::vector<Engine::Ref<Engine::GameObject>> crowd;
    std::shared_ptr<Engine::TextAsset> note;
    Stats stats;
};

// An interface ahead of the engine base, as the screens' panels have: a panel's address is not
// its object part's.
class Facet {
public:
    virtual ~Facet() = default;
    int face = 0;
};

class Panel : public Facet, public Engine::MonoBehaviour {};

// Registered with Panel as its base.
class Banner : public Panel {};

// A list of references to components, as screen templates keep their widgets.
class Board : public Engine::MonoBehaviour {
public:
    std::vector<Engine::Ref<Panel>> steps;
};

// Writes what Awake and OnEnable saw to Log().
class Watcher : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Watcher> other;

    void Awake() override;
    void OnEnable() override;
    static std::vector<std::string>& Log();
};

class Mover : public Engine::MonoBehaviour {
public:
    float speed = 1.0f;
};

// Registered with Mover as its base.
class Runner : public Mover {
public:
    int laps = 0;
};

// Private fields, registered through VESK_SERIALIZED.
class Vault : public Engine::MonoBehaviour {
public:
    int code() const { return code_; }

private:
    VESK_SERIALIZED(Vault);
    int code_ = 0;
};

// Cannot be copied; the registry copies it as a new one.
class Sealed : public Engine::MonoBehaviour {
public:
    Sealed() = default;
    Sealed(const Sealed&) = delete;
    int code = 0;
    std::unique_ptr<int> cache;
};

// Not registered.
class Stranger : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::GameObject> target;
};

// Plain classes made by name, as the animator makes its state behaviours.
class Step {
public:
    virtual ~Step() = default;
    float weight = 0.0f;
};

class Jump : public Step {
public:
    int height = 0;
};

// Two types sharing the short name "Twin".
struct TwinA {
    int a = 0;
};
struct TwinB {
    int b = 0;
};

}  // namespace SerializeTest
