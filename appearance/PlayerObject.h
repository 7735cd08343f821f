/*
 * Splits a player's appearance into small structs, one for each visual aspect, and lets the outer
 * class forward calls to them. Setting fills them all through Bind, the overrides let the actor
 * side change what is shown, and Remove empties them. Most of the structs search the model only
 * while their references are empty, so going from one model to another takes a Remove and then a
 * Setting.
 */
#pragma once

#include "appearance/PlayerBiped.h"
#include "appearance/PlayerParts.h"
#include "base/EnumNames.h"
#include "engine/object/Ref.h"
#include "mechanism/actors/ActorGraphic.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class PlayerBase;

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Vesk::Mechanism {
class ActorObject;
}

namespace Vesk::Models::Graphics {
class ShadowObject;
}

// The appearance side of one player in the 3D match: parts per duty, skeleton scale, shadow,
// name card, error marks and the two power effects, on the model of a mechanism actor. Made
// once per in-match player by the match flow and kept for the match; it only refers to the
// model's objects and owns nothing in the scene but the two effect objects.
class PlayerObject : public Vesk::Mechanism::ActorGraphic {
public:
    // The values double as indices into Effects::list, so its size must grow with Max when a type
    // is added.
    VESK_ENUM_NESTED(EffectType, int, (powder_B, 0), (powder_P, 1), (Max, 2))

    struct Model {
        void Setting(Engine::GameObject* go, const PlayerParts::PartsSource& src, int personID, int fallbackScaleTID,
                     bool leftHand, Vesk::Mechanism::E_PLAYER_POSITION role);
        void SwitchPartsRole(Vesk::Mechanism::E_PLAYER_POSITION role, bool leftHand);
        void SwitchBatter2Runner();
        void ExceptActiveParts_Camera(Vesk::Mechanism::E_PLAYER_POSITION role, bool leftHand, bool active);
        void Remove();

        // Null until the first Setting with a model and again after Remove; the calls that need
        // parts do nothing then.
        std::unique_ptr<PlayerParts> parts;
        std::unique_ptr<PlayerBiped> biped;
    };

    // Holds two kinds of shadow, simple objects found on the model and meshes built for it, and
    // shows one kind at a time.
    struct Shadow {
        static constexpr std::string_view strShadow = "ShadowPlane";
        static constexpr std::string_view strShadowPJ = "SHProjector";

        // Pairs one shadow mesh with the type read from its name, which decides for which role and
        // hand it shows.
        class ShadowUnit {
        public:
            VESK_ENUM_NESTED(Type, int, (Body, 0), (LeftBat, 1), (RightBat, 2), (LeftGlove, 3), (RightGlove, 4))

            explicit ShadowUnit(Engine::GameObject* mesh);
            static Type TypeOf(std::string_view meshName);

            Type shType() const { return shType_; }
            const std::shared_ptr<Vesk::Models::Graphics::ShadowObject>& shObject() const { return shObject_; }
            void SetActive(bool value, float chgTime);
            // Unregisters the shadow object but keeps the pointer; the unit itself goes when the
            // owning list is reset.
            void Remove();

        private:
            Type shType_ = Type::Body;
            std::shared_ptr<Vesk::Models::Graphics::ShadowObject> shObject_;
        };

        void Setting(Engine::GameObject* go, Vesk::Mechanism::E_PLAYER_POSITION role, bool leftHand);
        void Apply(Vesk::Mechanism::E_PLAYER_POSITION role, bool leftHand) { Apply(role, leftHand, IsSunshine()); }
        void Apply(Vesk::Mechanism::E_PLAYER_POSITION role, bool leftHand, bool sunshine);
        // Being constantly true, it makes the two-argument Apply prefer the meshes whenever they
        // exist; the simple shadows then serve as the fallback.
        static bool IsSunshine() { return true; }
        void Remove();

        Engine::Ref<Engine::GameObject> shadow;
        Engine::Ref<Engine::GameObject> shadowPJ;
        // No value means that no meshes were built, which is how Setting knows to try and Apply
        // knows to fall back.
        std::optional<std::vector<ShadowUnit>> lstShadowMesh;
    };

    // One instantiated effect, kept hidden until Active moves it to its attach point and shows it.
    struct Effect {
        void Setting(Engine::GameObject* root, EffectType type);
        void Active(bool value, Engine::GameObject* attach);

        Engine::Ref<Engine::GameObject> obj;
    };

    struct Effects {
        void Setting(Engine::GameObject* root);
        void Active(EffectType type, bool value, Engine::GameObject* attach);
        void Remove();

        // Indexed by EffectType; a slot is null before Setting and after Remove.
        std::array<std::unique_ptr<Effect>, 2> list;
    };

    // Refers to the card object on the model; its visibility is set when the card is found.
    struct NameMark {
        static constexpr std::string_view strNameCard = "NameCard";

        void Setting(Engine::GameObject* go);
        Engine::GameObject* NameCard() const { return nameCard.get(); }

        Engine::Ref<Engine::GameObject> nameCard;
    };

    struct ErrorMark {
        static constexpr std::string_view strErrorGroup = "Error_Group";
        static constexpr std::string_view strBadPitch = "bad_pitch";
        static constexpr std::string_view strHitPitch = "hit_pitch";
        static constexpr std::string_view strWildPitch = "wild_pitch";

        void Setting(Engine::GameObject* go);
        // Takes a CarelessPitchType value as an int; a value without a mark of its own hides all
        // three.
        void Active(int type);
        void Remove();

        Engine::Ref<Engine::GameObject> markRoot;
        Engine::Ref<Engine::GameObject> badPitchMark;
        Engine::Ref<Engine::GameObject> hitPitchMark;
        Engine::Ref<Engine::GameObject> wildPitchMark;
    };

    // Binds and dresses: skeleton scale, parts, shadow, effects, name card, marks.
    void Setting(Vesk::Mechanism::ActorObject* actorObject, const PlayerBase& card, int uniformTID, bool leftHand,
                 Vesk::Mechanism::E_PLAYER_POSITION role);
    // For a player known by table keys alone, with no PlayerBase at hand.
    void Setting(Vesk::Mechanism::ActorObject* actorObject, int playerTID, int cardTID, int uniformTID, bool leftHand,
                 Vesk::Mechanism::E_PLAYER_POSITION role);
    // Destroys the two effect objects but leaves the parts and shadow meshes on the model.
    // Afterwards goPlayer gives null, and the object can be bound again.
    void Remove();

    // Without force, objects that are inactive in the scene are left where they are, so one shown
    // later stays at its old place until the next call.
    void RepositionFootStep(bool force) override;
    void SwitchPartsRole(Vesk::Mechanism::E_PLAYER_POSITION role) override;
    void SwitchBatter2RunnerParts() override;
    void ActiveCacherParts_Camera(bool active) override;
    void ActiveRunnerHelmet(bool active) override;
    void ActiveCatcherHelmet(bool active) override;
    void ActiveDefenderCap(bool active) override;
    void ActiveHair(bool active) override;

    void ActiveErrorMark(int type) { errorMark.Active(type); }
    void ActivePitchPowerEffect(bool active);
    void ActiveHitPowerEffect(bool active);
    void RefreshShadow(Vesk::Mechanism::E_PLAYER_POSITION role);
    Engine::GameObject* GetBody() const;

    // Null before Setting and after Remove, so callers have to check it.
    Engine::GameObject* goPlayer() const;
    bool isLeftHand() const;
    PlayerParts* playerParts() const { return model.parts.get(); }
    PlayerBiped* playerBiped() const { return model.biped.get(); }

    // Not owned. It is read on nearly every call, so the actor must stay alive until Remove clears
    // it.
    Vesk::Mechanism::ActorObject* aObj = nullptr;
    Model model;
    Shadow shadow;
    Effects effects;
    NameMark nameMark;
    ErrorMark errorMark;

private:
    // The common path of both Setting overloads; personID is tried first as the scale key, then
    // fallbackScaleTID.
    void Bind(Vesk::Mechanism::ActorObject* actorObject, const PlayerParts::PartsSource& src, int personID,
              int fallbackScaleTID, bool leftHand, Vesk::Mechanism::E_PLAYER_POSITION role);
    void ActivePart(partsType type, bool active);
};
