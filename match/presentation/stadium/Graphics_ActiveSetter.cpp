/*
 * Switches one thing on or off through an object chosen by actType: the receiving of shadows, a
 * shadow, or by default the game object itself. Setting copies the key's row into setData and
 * hands its state to that object, and Changing passes it each frame's time. The object is built by
 * Start or by the first call that needs it, and RemoveActiveObject drops it.
 */
#include "match/presentation/stadium/Graphics_ActiveSetter.h"

#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "match/presentation/stadium/Graphics_ShadowSetter.h"
#include "match/presentation/stadium/ObjectActive.h"
#include "match/presentation/stadium/ReceiveShadows.h"
#include "match/presentation/stadium/ShadowObject.h"

namespace G = Vesk::Models::Graphics;

// Leaves actObject null, because sharing the pointer would make the copy switch the other
// component's object.
Graphics_ActiveSetter::Graphics_ActiveSetter(const Graphics_ActiveSetter& other)
    : EnvSetter(other),
      changeImmediately(other.changeImmediately),
      table(other.table),
      setData(other.setData),
      actType(other.actType) {}

void Graphics_ActiveSetter::Start() { BuildActiveObject(); }

void Graphics_ActiveSetter::OnDestroy() { RemoveActiveObject(); }

void Graphics_ActiveSetter::BuildActiveObject() {
    switch (actType) {
        case ActiveType::ReceiveShadows: actObject = std::make_shared<G::ReceiveShadows>(gameObject()); break;
        case ActiveType::Shadow: {
            // Editing writes the shared material; a running game gives this object its own.
            auto shadow = std::make_shared<G::ShadowObject>(gameObject(), !Engine::Application::isPlaying());
            Graphics_ShadowSetter::Register(shadow);
            actObject = std::move(shadow);
            break;
        }
        default: actObject = std::make_shared<G::ObjectActive>(gameObject()); break;
    }
}

void Graphics_ActiveSetter::RemoveActiveObject() {
    // Only a shadow object was put on the shadow setter's list; it must leave that list too, or
    // the list would keep it alive and go on refreshing it.
    if (auto shadow = std::dynamic_pointer_cast<G::ShadowObject>(actObject)) Graphics_ShadowSetter::Remove(shadow);
    actObject.reset();
}

// Builds nothing itself: the next Setting, SET or GET makes the object for the new type. With
// force, even an unchanged type drops its object, so that it is built afresh.
void Graphics_ActiveSetter::OnChangeActiveObject(ActiveType type, bool force) {
    if (type == actType && !force) return;
    RemoveActiveObject();
    actType = type;
}

void Graphics_ActiveSetter::Setting(int key) { Setting(key, 0.0f, 0.0f); }

void Graphics_ActiveSetter::Setting(int key, float lerp, float changeTime) {
    if (!actObject) BuildActiveObject();
    // A key that brings no row leaves the current state as it is.
    if (!table.Bring(key, lerp, setData)) return;
    const float change = changeImmediately ? 0.0f : changeTime;
    if (actObject) {
        actObject->SetActive(setData.active(), change);
    } else {
        gameObject()->SetActive(setData.active());
    }
}

void Graphics_ActiveSetter::Changing(float deltaTime) {
    if (actObject) actObject->Update(deltaTime);
}

void Graphics_ActiveSetter::SET(const G::Active& record) {
    if (!actObject) BuildActiveObject();
    if (actObject) actObject->SetActive(record.active(), 0.0f);
}

void Graphics_ActiveSetter::GET(G::Active& record) {
    if (!actObject) BuildActiveObject();
    // The record stores the opposite of the object's answer, so an active object gives inactive =
    // false.
    record.inactive = !(actObject && actObject->GetActive());
}

VESK_REGISTER_ENUM(Graphics_ActiveSetter::ActiveType, "Graphics_ActiveSetter.ActiveType",
                   {"None", Graphics_ActiveSetter::ActiveType::None},
                   {"Shadow", Graphics_ActiveSetter::ActiveType::Shadow},
                   {"ReceiveShadows", Graphics_ActiveSetter::ActiveType::ReceiveShadows})

VESK_COMPONENT(Graphics_ActiveSetter, "Graphics_ActiveSetter", G::EnvSetter) {
    f.Field("changeImmediately", &Graphics_ActiveSetter::changeImmediately);
    f.Field("table", &Graphics_ActiveSetter::table);
    f.Field("actType", &Graphics_ActiveSetter::actType);
}
