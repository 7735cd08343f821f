/*
 * Plays a controller on an object. Bind sets up parameters, layers and behaviours for the
 * controller's graph on first use; a Play or CrossFade only leaves a request with a layer, to be
 * met by the next step. A full step moves the layers, which gather callbacks, events and root
 * motion, and then calls out in a fixed order: state callbacks, root motion, clip events, IK.
 * Steps with nobody to call take a shorter quiet path, and after one that left the transform
 * alone, later steps may doze until a noted version changes. Called code may destroy the object or
 * swap the controller, so the passes check for both.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationEventSender.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ControllerGraph.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/asset/ControllerAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/GuardedCall.h"
#include "engine/loop/Time.h"
#include "engine/math/SameBits.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"

#include <bit>
#include <cmath>
#include <string>

namespace Engine {

VESK_REGISTER_ENUM(AnimatorUpdateMode, "Engine.AnimatorUpdateMode", {"Normal", AnimatorUpdateMode::Normal},
          {"AnimatePhysics", AnimatorUpdateMode::AnimatePhysics}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime})
VESK_REGISTER_ENUM(AnimatorCullingMode, "Engine.AnimatorCullingMode", {"AlwaysAnimate", AnimatorCullingMode::AlwaysAnimate},
          {"CullUpdateTransforms", AnimatorCullingMode::CullUpdateTransforms},
          {"CullCompletely", AnimatorCullingMode::CullCompletely})

namespace {

// Null without a controller and also for one that is not an AnimatorController. Writing back the
// null read from such an animator therefore compares equal and leaves its controller in place.
std::shared_ptr<ControllerAsset> AssetOf(const Animator& a) {
    auto compiled = std::dynamic_pointer_cast<AnimatorController>(a.runtimeAnimatorController());
    return compiled ? compiled->asset() : nullptr;
}

}  // namespace

// The properties go through the setters and not straight to the fields, so a value read from a
// document has the side effects of one set in code: a new update mode takes its hooks again, for
// instance.
VESK_COMPONENT(Animator, "Engine.Animator", Behaviour) {
    // Only a different asset replaces the controller: a copy of the object keeps the
    // controller it was copied with, even one made in code (an override controller).
    f.Property<std::shared_ptr<ControllerAsset>>("controller", &AssetOf, [](Animator& a, std::shared_ptr<ControllerAsset> asset) {
        if (asset != AssetOf(a)) a.SetController(asset);
    });
    f.Property<float>("speed", [](const Animator& a) { return a.speed(); }, [](Animator& a, float v) { a.SetSpeed(v); });
    f.Property<bool>(
        "applyRootMotion", [](const Animator& a) { return a.applyRootMotion(); },
        [](Animator& a, bool v) { a.SetApplyRootMotion(v); });
    f.Property<AnimatorUpdateMode>(
        "updateMode", [](const Animator& a) { return a.updateMode(); },
        [](Animator& a, AnimatorUpdateMode v) { a.SetUpdateMode(v); });
    f.Property<AnimatorCullingMode>(
        "cullingMode", [](const Animator& a) { return a.cullingMode(); },
        [](Animator& a, AnimatorCullingMode v) { a.SetCullingMode(v); });
}

namespace {

// A state or parameter asked for by hash has no name to show, so the log then reads "Parameter
// with hash 123 does not exist".
std::string Named(int id, std::string_view name) {
    if (name.empty()) return "with hash " + std::to_string(id);
    std::string quoted = "'";
    quoted.append(name).append("'");
    return quoted;
}

// Bools read and write triggers too, where asked.
bool Fits(AnimatorControllerParameterType actual, AnimatorControllerParameterType wanted, bool triggerAsBool) {
    return actual == wanted || (triggerAsBool && actual == AnimatorControllerParameterType::Trigger);
}

// Built once, so that the steps can ask the method table without making a name each time.
const MethodName OnAnimatorMoveName("OnAnimatorMove");
const MethodName OnAnimatorIKName("OnAnimatorIK");

}  // namespace

// Copies the settings and shares the controller, but not the graph, parameters, layers or
// behaviours. The copy binds by itself on first use, with behaviours of its own, and starts its
// play from the beginning.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      applyRootMotion_(other.applyRootMotion_),
      fireEvents_(other.fireEvents_),
      updateMode_(other.updateMode_),
      speed_(other.speed_),
      controller_(other.controller_),
      cullingMode_(other.cullingMode_) {}

Animator::~Animator() = default;

// Drops what belonged to the old controller and leaves the new graph to the next Bind. The raised
// generation ends a step in progress at its next Live check. Setting the same controller again
// also starts everything over, since nothing is compared here.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    dozing_ = false;
    controller_ = std::move(controller);
    graph_.reset();
    bound_ = false;
    ++generation_;
    // The behaviour whose callback led here may still be running, so during a step the old ones
    // are only moved aside. StepAwake destroys them when the step is over.
    for (auto& b : behaviours_) retired_.push_back(std::move(b));
    behaviours_.clear();
    if (!stepping_) retired_.clear();
}

void Animator::SetController(const std::shared_ptr<ControllerAsset>& asset) {
    SetRuntimeAnimatorController(AnimatorController::FromAsset(asset));
}

// Asking is enough to bind: an animator that has a controller with a graph becomes initialized by
// this call.
bool Animator::isInitialized() const { return Bound() != nullptr; }

// Binding is done on first use, once the object and its children exist, so a const query may
// do it; it only fills what the controller already decides.
const ControllerGraph* Animator::BindNow() const {
    auto* self = const_cast<Animator*>(this);
    return self->Bind() ? graph_.get() : nullptr;
}

// False without a controller or a graph, and true at once while bound to the graph the controller
// gives now. Otherwise it starts over: default layer weights, fresh layer players, parameters
// reset from the graph. A controller that begins to give another graph is noticed here, without a
// call to the setter.
bool Animator::Bind() {
    if (!controller_) return false;
    const std::shared_ptr<const ControllerGraph>& graph = controller_->graph();
    if (!graph) return false;
    if (bound_ && graph == graph_) return true;
    // Compared before graph_ is overwritten, as the choice about the behaviours below depends on
    // it.
    const bool sameGraph = graph == graph_;
    dozing_ = false;
    graph_ = graph;
    bound_ = true;
    ++generation_;
    params_.Reset(*graph_);
    layers_.clear();
    layerWeights_.clear();
    for (int l = 0; l < static_cast<int>(graph_->layers.size()); ++l) {
        layers_.emplace_back(l);
        layerWeights_.push_back(graph_->layers[static_cast<size_t>(l)].defaultWeight);
    }
    // Room for the busiest steps, so that steady steps do not allocate.
    callbacks_.reserve(16 + 8 * layers_.size());
    events_.reserve(16);
    // A rebind to the same graph keeps the behaviour objects and whatever they have stored in
    // their fields. After a controller was set graph_ is empty, so the graphs differ and new ones
    // are made.
    if (!sameGraph || behaviours_.size() != graph_->behaviours.size()) MakeBehaviours();
    // With nothing pending, the root reads give the values set here until the first step: no
    // motion, and the pose at which the transform stands.
    rootPending_ = 0;
    rootKept_ = false;
    root_.deltaPosition = Vector3::zero;
    root_.deltaRotation = Quaternion::identity;
    if (Transform* t = gameObject() ? transform() : nullptr) {
        root_.position = bodyPosition_ = t->position();
        root_.rotation = bodyRotation_ = t->rotation();
    }
    return true;
}

// Makes one behaviour per definition, in the same order, because the numbers in behaviourSlots
// index both lists. As in SetRuntimeAnimatorController, the old ones outlive a step in progress.
void Animator::MakeBehaviours() {
    for (auto& b : behaviours_) retired_.push_back(std::move(b));
    behaviours_.clear();
    if (!stepping_) retired_.clear();
    for (const AnimatorBehaviourDef& def : graph_->behaviours) behaviours_.push_back(MakeBehaviour(def));
}

namespace {

// The object seen as the class `depth` registered bases above its own.
void* ClassLayer(const AnimatorBehaviourDef& def, void* object, int depth) {
    for (int k = 0; k < depth; ++k) object = def.toBehaviour[static_cast<size_t>(k)](object);
    return object;
}

// Create and clone give the object as its own class. Casting that bare pointer straight to
// StateMachineBehaviour would be wrong where the base does not sit at the start of the object, so
// it goes through the whole chain of casts, one registered base at a time.
StateMachineBehaviour* BehaviourIn(const AnimatorBehaviourDef& def, void* object) {
    return static_cast<StateMachineBehaviour*>(ClassLayer(def, object, static_cast<int>(def.toBehaviour.size())));
}

// Copies the fields the document sets; plain fields need nothing of the copy context.
void CopySetFields(const AnimatorBehaviourDef& def, const void* from, void* to) {
    CopyContext none;
    for (const auto& [field, depth] : def.plainFields) {
        field->copy(ClassLayer(def, const_cast<void*>(from), depth), ClassLayer(def, to, depth), none);
    }
}

}  // namespace

// Takes the cheapest way open. A prototype whose class can be cloned is cloned. Otherwise an
// object is created: without fields it is ready, with a prototype it gets the set fields copied
// over, and only without one are they read from the document. The prototype is stored in the
// definition, which belongs to the shared graph, so the first animator does the reading for the
// others that play it.
std::unique_ptr<StateMachineBehaviour> Animator::MakeBehaviour(const AnimatorBehaviourDef& def) const {
    if (def.prototype && def.type->clone) {
        // The cast to void gives the address of the complete object, which is where the class's
        // own functions and the chain of casts start from. The StateMachineBehaviour pointer may
        // point elsewhere inside it.
        void* copy = def.type->clone(dynamic_cast<const void*>(def.prototype.get()));
        return std::unique_ptr<StateMachineBehaviour>(BehaviourIn(def, copy));
    }
    // Made as its own class, with the class defaults.
    void* made = def.type->create();
    std::unique_ptr<StateMachineBehaviour> b(BehaviourIn(def, made));
    // Most behaviours keep their class defaults: nothing to read.
    if (def.fields.empty()) {
        // Cloned from the fresh object before it is handed out, so that later copies hold the
        // class defaults and not what this animator's behaviour has changed.
        if (def.type->clone) def.prototype.reset(BehaviourIn(def, def.type->clone(made)));
        return b;
    }
    if (def.prototype) {
        CopySetFields(def, dynamic_cast<const void*>(def.prototype.get()), made);
        return b;
    }
    // Problems are logged under the definition's own place in the document. The references are
    // resolved after all fields are read, starting from this animator's object.
    ReadContext ctx(def.where);
    ctx.SetReferenceRoot(gameObject());
    ComponentRegistry::Inst().Read(*b, def.fields, ctx);
    ctx.ResolveReferences();
    // Kept before any object code sees the behaviour; a read that logged a problem is done
    // again by every animator, so each one logs it.
    if (!def.plainFields.empty() && ctx.errorCount() == 0) {
        // A second object takes the fields, since the first one goes to the caller, who will
        // change it. The next call finds this prototype and clones it or copies its fields.
        void* prototype = def.type->create();
        def.prototype.reset(BehaviourIn(def, prototype));
        CopySetFields(def, made, prototype);
    }
    return b;
}

// The first Bind takes up a graph that has changed, or gives up without touching anything.
// Clearing bound_ then makes the second start over although the graph is the same, which resets
// parameters and layers and keeps the behaviours. The generation rises, so a Rebind from inside a
// callback ends the step in progress.
void Animator::Rebind() {
    if (!Bind()) return;
    bound_ = false;
    Bind();
}

AnimatorView Animator::View() const {
    // The queries made through a view read only; the parameters are written by steps alone.
    return {*graph_, *controller_, const_cast<AnimatorParameters&>(params_)};
}

// Null without a word when no controller is bound, and with a warning that names the caller
// through `what` when the index is out of range. The pointer leads into layers_, which the next
// real Bind empties, so it must not be kept.
const AnimatorLayerPlayer* Animator::Layer(int layerIndex, const char* what) const {
    if (!Bound()) return nullptr;
    if (layerIndex < 0 || layerIndex >= static_cast<int>(layers_.size())) {
        Debug::LogWarning(std::string("Animator.") + what + ": layer index " + std::to_string(layerIndex) +
                          " is out of bounds on '" + name() + "'");
        return nullptr;
    }
    return &layers_[static_cast<size_t>(layerIndex)];
}

// Gives the place of the parameter, which serves both the graph's list and params_, or -1 once the
// reason is logged: nothing bound, no such parameter, or another type.
int Animator::ParamIndex(int id, std::string_view paramName, AnimatorControllerParameterType type,
                         bool triggerAsBool) const {
    const ControllerGraph* graph = Bound();
    if (!graph) {
        Debug::LogWarning("Animator is not playing an AnimatorController ('" + name() + "')");
        return -1;
    }
    const int index = graph->FindParameter(id);
    if (index < 0) {
        Debug::LogWarning("Parameter " + Named(id, paramName) + " does not exist on '" + name() + "'");
        return -1;
    }
    const AnimatorControllerParameterType actual = graph->parameters[static_cast<size_t>(index)].type;
    if (!Fits(actual, type, triggerAsBool)) {
        Debug::LogWarning("Parameter " + Named(id, paramName) + " is of type " + AnimatorParameterTypeName(actual) +
                          ", not " + AnimatorParameterTypeName(type) + " ('" + name() + "')");
        return -1;
    }
    return index;
}

// The usual case ends here without hashing the name. A miss falls through to the hash form, which
// looks again and logs what was wrong.
int Animator::ParamIndex(std::string_view paramName, AnimatorControllerParameterType type, bool triggerAsBool) const {
    if (const ControllerGraph* graph = Bound()) {
        const int index = graph->FindParameter(paramName);
        if (index >= 0 && Fits(graph->parameters[static_cast<size_t>(index)].type, type, triggerAsBool)) return index;
    }
    return ParamIndex(StringToHash(paramName), paramName, type, triggerAsBool);
}

// A lookup that fails has already been logged, so the setters just drop the value and the getters
// below return 0 or false.
void Animator::SetFloat(std::string_view n, float value) {
    if (const int i = ParamIndex(n, AnimatorControllerParameterType::Float, false); i >= 0) {
        params_.SetFloat(static_cast<size_t>(i), value);
    }
}
void Animator::SetFloat(int id, float value) {
    if (const int i = ParamIndex(id, {}, AnimatorControllerParameterType::Float, false); i >= 0) params_.SetFloat(static_cast<size_t>(i), value);
}
float Animator::GetFloat(std::string_view n) const {
    const int i = ParamIndex(n, AnimatorControllerParameterType::Float, false);
    return i >= 0 ? params_[static_cast<size_t>(i)].f : 0.0f;
}
float Animator::GetFloat(int id) const {
    const int i = ParamIndex(id, {}, AnimatorControllerParameterType::Float, false);
    return i >= 0 ? params_[static_cast<size_t>(i)].f : 0.0f;
}
void Animator::SetInteger(std::string_view n, int value) {
    if (const int i = ParamIndex(n, AnimatorControllerParameterType::Int, false); i >= 0) {
        params_.SetInt(static_cast<size_t>(i), value);
    }
}
void Animator::SetInteger(int id, int value) {
    if (const int i = ParamIndex(id, {}, AnimatorControllerParameterType::Int, false); i >= 0) params_.SetInt(static_cast<size_t>(i), value);
}
int Animator::GetInteger(std::string_view n) const {
    const int i = ParamIndex(n, AnimatorControllerParameterType::Int, false);
    return i >= 0 ? params_[static_cast<size_t>(i)].i : 0;
}
int Animator::GetInteger(int id) const {
    const int i = ParamIndex(id, {}, AnimatorControllerParameterType::Int, false);
    return i >= 0 ? params_[static_cast<size_t>(i)].i : 0;
}
void Animator::SetBool(std::string_view n, bool value) {
    // A trigger is accepted as well, since it is stored in the same place as 0 or 1. GetBool
    // therefore shows whether a trigger is still set, while SetTrigger refuses a plain bool.
    if (const int i = ParamIndex(n, AnimatorControllerParameterType::Bool, true); i >= 0) {
        params_.SetInt(static_cast<size_t>(i), value ? 1 : 0);
    }
}
void Animator::SetBool(int id, bool value) {
    if (const int i = ParamIndex(id, {}, AnimatorControllerParameterType::Bool, true); i >= 0) {
        params_.SetInt(static_cast<size_t>(i), value ? 1 : 0);
    }
}
bool Animator::GetBool(std::string_view n) const {
    const int i = ParamIndex(n, AnimatorControllerParameterType::Bool, true);
    return i >= 0 && params_[static_cast<size_t>(i)].i != 0;
}
bool Animator::GetBool(int id) const {
    const int i = ParamIndex(id, {}, AnimatorControllerParameterType::Bool, true);
    return i >= 0 && params_[static_cast<size_t>(i)].i != 0;
}
void Animator::SetTrigger(std::string_view n) {
    if (const int i = ParamIndex(n, AnimatorControllerParameterType::Trigger, false); i >= 0) {
        params_.SetInt(static_cast<size_t>(i), 1);
    }
}
void Animator::SetTrigger(int id) {
    if (const int i = ParamIndex(id, {}, AnimatorControllerParameterType::Trigger, false); i >= 0) params_.SetInt(static_cast<size_t>(i), 1);
}
void Animator::ResetTrigger(std::string_view n) {
    if (const int i = ParamIndex(n, AnimatorControllerParameterType::Trigger, false); i >= 0) {
        params_.SetInt(static_cast<size_t>(i), 0);
    }
}
void Animator::ResetTrigger(int id) {
    if (const int i = ParamIndex(id, {}, AnimatorControllerParameterType::Trigger, false); i >= 0) params_.SetInt(static_cast<size_t>(i), 0);
}

void Animator::ResetTriggers() {
    const ControllerGraph* graph = Bound();
    if (!graph) return;
    // A trigger already off would be left as it is.
    for (const int i : graph->triggerParameters) {
        if (params_[static_cast<size_t>(i)].i != 0) params_.SetInt(static_cast<size_t>(i), 0);
    }
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    // Gives the unbound case something to return by reference. The bound case returns the graph's
    // own list.
    static const std::vector<AnimatorControllerParameter> none;
    const ControllerGraph* graph = Bound();
    return graph ? graph->parameters : none;
}

const AnimatorControllerParameter* Animator::GetParameter(int index) const {
    const auto& all = parameters();
    if (index < 0 || index >= static_cast<int>(all.size())) return nullptr;
    return &all[static_cast<size_t>(index)];
}

int Animator::layerCount() const {
    const ControllerGraph* graph = Bound();
    return graph ? static_cast<int>(graph->layers.size()) : 0;
}

std::string Animator::GetLayerName(int layerIndex) const {
    const ControllerGraph* graph = Bound();
    if (!graph || layerIndex < 0 || layerIndex >= static_cast<int>(graph->layers.size())) return {};
    return graph->layers[static_cast<size_t>(layerIndex)].name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    const ControllerGraph* graph = Bound();
    if (!graph) return -1;
    for (size_t l = 0; l < graph->layers.size(); ++l) {
        if (graph->layers[l].name == layerName) return static_cast<int>(l);
    }
    return -1;
}

float Animator::GetLayerWeight(int layerIndex) const {
    if (!Layer(layerIndex, "GetLayerWeight")) return 0.0f;
    return layerWeights_[static_cast<size_t>(layerIndex)];
}

// Layer 0 passes the check but is left as it is. For the others the weight decides whether their
// events fire, which a dozing step does not look at again, so a change has to end the dozing.
void Animator::SetLayerWeight(int layerIndex, float weight) {
    if (!Layer(layerIndex, "SetLayerWeight") || layerIndex == 0) return;
    dozing_ = false;
    layerWeights_[static_cast<size_t>(layerIndex)] = Mathf::Clamp01(weight);
}

// Checks the request and leaves it with a layer; no state changes until the next step. Layer -1 is
// accepted and passed on to FindState, and the request goes to the layer of the state that was
// found, whatever layer was asked for.
void Animator::Request(int hash, std::string_view stateName, int layer, AnimatorRequest request, const char* what) {
    dozing_ = false;
    const ControllerGraph* graph = Bound();
    if (!graph) {
        Debug::LogWarning(std::string("Animator.") + what + ": no controller plays on '" + name() + "'");
        return;
    }
    if (layer >= static_cast<int>(graph->layers.size()) || layer < -1) {
        Debug::LogWarning(std::string("Animator.") + what + ": layer index " + std::to_string(layer) +
                          " is out of bounds on '" + name() + "'");
        return;
    }
    // Hash 0 names no state: a Play then only moves the time within what the layer plays now, with
    // -1 standing for layer 0. An infinite time gives nothing to set, so the request is dropped.
    if (hash == 0 && request.kind == AnimatorRequest::Kind::Play) {
        request.kind = AnimatorRequest::Kind::SetTime;
        if (std::isinf(request.normalizedTime)) return;
        layers_[static_cast<size_t>(layer < 0 ? 0 : layer)].Request(request);
        return;
    }
    const int state = graph->FindState(layer, hash);
    if (state < 0) {
        Debug::LogWarning(std::string("Animator.") + what + ": state " + Named(hash, stateName) + " could not be found on '" +
                          name() + "'");
        return;
    }
    request.state = state;
    layers_[static_cast<size_t>(graph->states[static_cast<size_t>(state)].layer)].Request(request);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    AnimatorRequest r;
    r.kind = AnimatorRequest::Kind::Play;
    r.normalizedTime = normalizedTime;
    Request(StringToHash(stateName), stateName, layer, r, "Play");
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    AnimatorRequest r;
    r.kind = AnimatorRequest::Kind::Play;
    r.normalizedTime = normalizedTime;
    Request(stateNameHash, {}, layer, r, "Play");
}

namespace {

// A fixed fade takes its offset in seconds as well. The order of the arguments to max matters: a
// negative duration and a NaN both come out as 0, since the comparison with NaN is false and the
// first argument is kept.
AnimatorRequest Fade(bool fixed, float duration, float offset) {
    AnimatorRequest r;
    r.kind = AnimatorRequest::Kind::CrossFade;
    r.fixedDuration = fixed;
    r.duration = std::max(0.0f, duration);
    r.offset = std::isfinite(offset) ? offset : 0.0f;
    r.offsetInSeconds = fixed;
    return r;
}

}  // namespace

void Animator::CrossFade(std::string_view stateName, float duration, int layer, float offset) {
    Request(StringToHash(stateName), stateName, layer, Fade(false, duration, offset), "CrossFade");
}
void Animator::CrossFade(int hash, float duration, int layer, float offset) {
    Request(hash, {}, layer, Fade(false, duration, offset), "CrossFade");
}
void Animator::CrossFadeInFixedTime(std::string_view stateName, float duration, int layer, float offset) {
    Request(StringToHash(stateName), stateName, layer, Fade(true, duration, offset), "CrossFadeInFixedTime");
}
void Animator::CrossFadeInFixedTime(int hash, float duration, int layer, float offset) {
    Request(hash, {}, layer, Fade(true, duration, offset), "CrossFadeInFixedTime");
}

// FindState's answer is not enough by itself: the state counts only when the given number is the
// hash of its full path.
bool Animator::HasState(int layerIndex, int stateID) const {
    const ControllerGraph* graph = Bound();
    if (!graph || layerIndex < 0 || layerIndex >= static_cast<int>(graph->layers.size())) return false;
    const int s = graph->FindState(layerIndex, stateID);
    return s >= 0 && graph->states[static_cast<size_t>(s)].fullPathHash == stateID;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    const AnimatorLayerPlayer* layer = Layer(layerIndex, "GetCurrentAnimatorStateInfo");
    if (!layer) return {};
    // Before the first step no state plays yet. The layer then tells which state it would start
    // in, so a query made right after loading gets a useful answer.
    if (!layer->started()) {
        AnimatorStatePlay preview;
        preview.state = layer->PreviewState(View());
        return layer->Info(View(), preview);
    }
    return layer->Info(View(), layer->current());
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    const AnimatorLayerPlayer* layer = Layer(layerIndex, "GetNextAnimatorStateInfo");
    if (!layer || !layer->inTransition()) return {};
    return layer->Info(View(), layer->next());
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layerIndex) const {
    const AnimatorLayerPlayer* layer = Layer(layerIndex, "GetAnimatorTransitionInfo");
    return layer ? layer->TransitionInfo() : AnimatorTransitionInfo{};
}

bool Animator::IsInTransition(int layerIndex) const {
    const AnimatorLayerPlayer* layer = Layer(layerIndex, "IsInTransition");
    return layer && layer->inTransition();
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layerIndex) const {
    std::vector<AnimatorClipInfo> out;
    const AnimatorLayerPlayer* layer = Layer(layerIndex, "GetCurrentAnimatorClipInfo");
    if (!layer) return out;
    const int state = layer->started() ? layer->current().state : layer->PreviewState(View());
    if (state < 0) return out;
    const auto& clip = controller_->ClipAt(graph_->states[static_cast<size_t>(state)].clip);
    // The two clip queries share the blend between them: at a transition weight of 0.25 this one
    // reports 0.75 and GetNextAnimatorClipInfo reports 0.25. The layer's own weight is not part of
    // it, and a state without a clip gives an empty list.
    if (clip) out.push_back({clip, layer->inTransition() ? 1.0f - layer->TransitionWeight() : 1.0f});
    return out;
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layerIndex) const {
    std::vector<AnimatorClipInfo> out;
    const AnimatorLayerPlayer* layer = Layer(layerIndex, "GetNextAnimatorClipInfo");
    if (!layer || !layer->inTransition()) return out;
    const auto& clip = controller_->ClipAt(graph_->states[static_cast<size_t>(layer->next().state)].clip);
    if (clip) out.push_back({clip, layer->TransitionWeight()});
    return out;
}

// The animator goes on owning the objects. The pointers hold until a new controller or graph
// retires the behaviours.
std::vector<StateMachineBehaviour*> Animator::AllBehaviours() const {
    std::vector<StateMachineBehaviour*> out;
    if (!Bound()) return out;
    for (const auto& b : behaviours_) {
        if (b) out.push_back(b.get());
    }
    return out;
}

std::vector<StateMachineBehaviour*> Animator::GetBehaviours(int fullPathHash, int layerIndex) const {
    std::vector<StateMachineBehaviour*> out;
    const ControllerGraph* graph = Bound();
    if (!graph) return out;
    const int s = graph->FindState(layerIndex, fullPathHash);
    if (s < 0) return out;
    // The range covers a stretch of behaviourSlots, and each entry there is an index into
    // behaviours_. With first 4 and count 2, entries 4 and 5 name the two behaviours.
    const AnimatorRange slots = graph->states[static_cast<size_t>(s)].behaviours;
    for (int k = 0; k < slots.count; ++k) {
        const int slot = graph->behaviourSlots[static_cast<size_t>(slots.first + k)];
        if (StateMachineBehaviour* b = behaviours_[static_cast<size_t>(slot)].get()) out.push_back(b);
    }
    return out;
}

// Both weights last for one IK pass: StartIKPass puts them back to 0, so a callback that wants the
// look-at has to set them in each pass.
void Animator::SetLookAtWeight(float weight, float /*bodyWeight*/, float headWeight, float /*eyesWeight*/,
                               float /*clampWeight*/) {
    dozing_ = false;
    lookAtWeight_ = Mathf::Clamp01(weight);
    lookAtHeadWeight_ = Mathf::Clamp01(headWeight);
}

// Works out those of the wanted parts that are still pending, so that a step whose root pose
// nobody reads costs nothing here. Position follows from where the transform stood before the
// motion: from (1, 0, 0), turned half around the y axis, a motion of (0, 0, 2) becomes a change of
// (0, 0, -2) and a position of (1, 0, -2).
void Animator::WorkOutRoot(unsigned char parts) const {
    const unsigned char due = rootPending_ & parts;
    const RootSource& from = rootSource_;
    if (due & RootPositionPart) {
        root_.deltaPosition = from.rotation * from.motion.position;
        root_.position = from.position + root_.deltaPosition;
    }
    if (due & RootRotationPart) root_.rotation = Quaternion::Normalize(from.rotation * from.motion.rotation);
    // The change of rotation is read from the rotation, which is worked out before it.
    if (due & (RootDeltaRotationPart & ~RootRotationPart)) {
        root_.deltaRotation = Quaternion::Normalize(root_.rotation * Quaternion::Inverse(from.rotation));
    }
    rootPending_ &= static_cast<unsigned char>(~due);
    // A pose worked out now is not the one last put into the transform, so PlaceRoot may not take
    // its shortcut.
    rootApplied_ = false;
}

// Root comes before the assignment, because a part still pending would be worked out later and
// overwrite the value. Clearing rootKept_ makes the next step take its source anew even when pose
// and motion are the same; otherwise the value set here would stay in place of the computed one.
void Animator::SetRootPosition(Vector3 value) {
    dozing_ = false;
    Root();
    rootKept_ = false;
    rootApplied_ = false;
    root_.position = value;
}

void Animator::SetRootRotation(Quaternion value) {
    dozing_ = false;
    Root();
    rootKept_ = false;
    rootApplied_ = false;
    root_.rotation = value;
}

// Puts the root pose into the transform whether or not applyRootMotion is set, so a move callback
// can call it to get the usual motion.
void Animator::ApplyBuiltinRootMotion() {
    dozing_ = false;
    if (!gameObject()) return;
    const RootState& root = Root();
    Transform* t = transform();
    t->SetPositionAndRotation(root.position, root.rotation);
    // Read after the set, which may itself raise the version. While the two agree, PlaceRoot knows
    // that nothing has moved the transform since.
    appliedVersion_ = t->worldVersion();
    rootApplied_ = true;
}

// The mode is stored first because TakenHooks, which tells the hooks to take, reads it.
void Animator::SetUpdateMode(AnimatorUpdateMode mode) {
    if (updateMode_ == mode) return;
    updateMode_ = mode;
    RetakeHooks();
}

// All hooks but the one that would do nothing in this mode: Update when stepping with physics,
// FixedUpdate otherwise.
std::uint32_t Animator::TakenHooks() const {
    return updateMode_ == AnimatorUpdateMode::AnimatePhysics ? ~std::uint32_t{UpdateHook}
                                                             : ~std::uint32_t{FixedUpdateHook};
}

// Repeats a quiet step without looking at the controller again. What could change its outcome is
// compared by the versions noted at the end of StepQuietlyChecked: parameters, methods, clips, the
// transform and, where dozeLayout_ is not 0, the objects' layout. False means that the step has to
// be done awake.
inline bool Animator::Doze(double scaled) {
    if (params_.version() != dozeParams_ || MethodTable::Version() != dozeMethods_ ||
        AnimationClip::ContentVersion() != dozeClips_ || transform()->worldVersion() != dozeWorld_ ||
        (dozeLayout_ != 0 && GameObject::LayoutVersion() != dozeLayout_)) {
        return false;
    }
    // Goes through the set bits, lowest first: 5, or binary 101, asks layers 0 and 2. All are
    // asked before one is moved, so a false leaves the layers for the awake step to move by the
    // full time.
    for (unsigned waiting = dozeWaiting_; waiting != 0; waiting &= waiting - 1) {
        const int l = std::countr_zero(waiting);
        if (!layers_[static_cast<size_t>(l)].StillWaits(dozeParams_, dozeLoops_[l], dozeRates_[l], scaled)) return false;
    }
    // The quiet step's root source, root placing and IK start would find and leave what the
    // last one did, the pose being the same; the placing tells the transform it was placed.
    if (applyRootMotion_ && !holdsStill_) transform()->SetHasChanged(true);
    // The counter goes on as in a full step, since a state's enteredStep is compared with it.
    ++step_;
    callbacks_.clear();
    for (size_t l = 0; l < dozeLayers_; ++l) layers_[l].Doze(scaled, dozeRates_[l]);
    return true;
}

void Animator::Update() {
    // One step a frame: a mode the step itself changes counts from the next frame.
    switch (updateMode_) {
        case AnimatorUpdateMode::Normal: Step(Time::deltaTime()); break;
        case AnimatorUpdateMode::UnscaledTime: Step(Time::unscaledDeltaTime()); break;
        case AnimatorUpdateMode::AnimatePhysics: break;
    }
}

// Update does nothing in this mode and this does nothing in the others, so the same time is not
// played twice.
void Animator::FixedUpdate() {
    if (updateMode_ == AnimatorUpdateMode::AnimatePhysics) Step(Time::fixedDeltaTime());
}

// Steps by hand in any update mode. A call from one of the step's own callbacks is refused, since
// a nested step would clear the lists of callbacks and events that the outer one is still walking.
void Animator::Update(float deltaTime) {
    if (stepping_) {
        Debug::LogWarning("Animator.Update: called from inside the animator's own step on '" + name() + "'; ignored");
        return;
    }
    Step(deltaTime);
}

// The order matters: generation_ belongs to the animator, which may be gone with its object, so it
// is read only once the control block says that the object still exists.
bool Animator::Live(const std::shared_ptr<ObjectControl>& alive, int generation) const {
    return alive->object && generation_ == generation;
}

// A dozing animator is bound to the graph that still plays: a new controller ends the dozing,
// and an override that takes another source changes the clips' version.
void Animator::StepAwake(double seconds) {
    dozing_ = false;
    if (stepping_) return;
    // Bind would change nothing while bound to the graph that still plays.
    if (!StillBound() && !Bind()) return;
    // Written as a negated test so that a NaN speed stops the animator too, like zero and negative
    // ones.
    if (!(speed_ > 0.0f) || !gameObject()) return;
    const double scaled = seconds * speed_;
    // The quiet path either does the whole step or returns false, and then the same scaled time is
    // played below.
    if (StepQuietly(scaled)) return;
    // Kept by value: a behaviour may destroy the object mid-step. One may swap the controller
    // too, which the generation tells; the layers, which run no object code, read the graph
    // and the controller before any behaviour is called.
    const std::shared_ptr<ObjectControl> alive = control();
    const int generation = generation_;
    // While this is set, a nested Update is refused and replaced behaviours are kept in retired_.
    stepping_ = true;
    ++step_;
    callbacks_.clear();
    events_.clear();
    RootPose motion;
    int sequence = 0;
    for (size_t l = 0; l < layers_.size(); ++l) {
        // Only layer 0 gets a place to put root motion. A layer above it with weight 0 still plays
        // but fires no events. The sequence number is carried from layer to layer, so events at
        // the same time can be told apart by the order in which they were found.
        AnimatorStepContext ctx{{*graph_, *controller_, params_}, callbacks_, events_, l == 0 ? &motion : nullptr, step_,
                                static_cast<int>(l), fireEvents_ && (l == 0 || layerWeights_[l] > 0.0f), 0.0, sequence};
        layers_[l].Step(ctx, scaled);
        sequence = ctx.sequence;
    }
    // Behaviour code cannot change which states play before the next step (a Play waits for
    // it, a rebind ends this one), so the passes may skip the hooks no playing state has.
    playingHooks_ = 0;
    holdsStill_ = false;
    for (const AnimatorLayerPlayer& layer : layers_) {
        const int current = layer.current().state;
        const int next = layer.inTransition() ? layer.next().state : -1;
        for (const int s : {current, next}) {
            if (s < 0) continue;
            const AnimatorStateDef& state = graph_->states[static_cast<size_t>(s)];
            playingHooks_ |= state.hooks;
            // One playing state that holds the root still is enough, be it the one being left or
            // the one being entered.
            holdsStill_ = holdsStill_ || ((state.hooks & StateMachineBehaviour::StateMoveHook) && state.holdsRootStill);
        }
    }
    // Most steps enter and leave no state and cross no event: those passes are not even called.
    const bool quietStates = callbacks_.empty() && !(playingHooks_ & StateMachineBehaviour::StateUpdateHook);
    // The chain stops at the first pass that returns false, because the object is gone or another
    // controller or graph was taken. The order is part of the behaviour: clip events already see
    // the object where root motion has put it, and IK comes after both.
    const bool completed = (quietStates || RunStateCallbacks(alive, generation)) &&
                           RunRootMotion(motion, alive, generation) && (events_.empty() || FireEvents(alive, generation)) &&
                           RunIKPass(alive, generation);
    if (!alive->object) return;  // destroyed by a callback: nothing of it may be touched
    stepping_ = false;
    // No callback of this step is running any more, so the behaviours it replaced can be
    // destroyed.
    retired_.clear();
    // A step that was cut short may leave events unfired; they are dropped here and not carried
    // into the next one.
    if (!completed) events_.clear();
}

// Most steps of a figure that stands or loops a clip: the states that play, and with them
// playingHooks_ and holdsStill_, stay as the last step left them, since nothing but a step
// changes them (a Play waits for one, a rebind starts the layers anew).
bool Animator::StepQuietlyChecked(double scaled) {
    // A class with the method may have no instance here: the whole path's call would find nobody.
    auto calledHere = [this](const MethodName& method) {
        return MethodTable::AnyHas(method) && AnimationEventSender::Receives(*gameObject(), method);
    };
    // The tests come first, and a false from them sends the caller to the whole path.
    if (calledHere(OnAnimatorMoveName)) return false;
    if (graph_->ikPass && calledHere(OnAnimatorIKName)) return false;
    double times[MaxQuietLayers];
    // The times live in a fixed array, so that a quiet step does not allocate. The waiting layers
    // are also noted as bits of an unsigned char further down, which means that MaxQuietLayers may
    // not go above eight.
    if (layers_.size() > MaxQuietLayers) return false;
    const AnimatorView view = View();
    for (size_t l = 0; l < layers_.size(); ++l) {
        const bool fires = fireEvents_ && (l == 0 || layerWeights_[l] > 0.0f);
        // The times of all layers are gathered before one is moved. If layer 2 refuses, layers 0
        // and 1 must not have had their StepQuietly, or the full step would play the time twice on
        // them.
        if (!layers_[l].QuietTime(view, scaled, fires, l == 0, times[l])) return false;
    }
    stepping_ = true;
    ++step_;
    callbacks_.clear();
    for (size_t l = 0; l < layers_.size(); ++l) layers_[l].StepQuietly(scaled, times[l]);
    // Its root motion is none: the identity the whole path starts from and adds nothing to.
    Transform* t = transform();
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    KeepRootSource(RootPose{}, position, rotation);
    const bool moved = PlaceRoot(holdsStill_);
    // IK starts from the pose after root placing. The transform is asked again only when PlaceRoot
    // wrote to it; otherwise the values read above still hold.
    StartIKPass(moved ? t->position() : position, moved ? t->rotation() : rotation);
    stepping_ = false;
    // The next steps may doze where PlaceRoot would not move the transform: it does not look at
    // it, or finds it where it put it, for the root source that stays.
    if (!moved) {
        // From here on the step's findings are noted for Doze, which reads them in place of the
        // graph and the controller.
        dozeLayers_ = static_cast<unsigned char>(layers_.size());
        dozeWaiting_ = 0;
        for (size_t l = 0; l < layers_.size(); ++l) {
            dozeRates_[l] = layers_[l].CurrentRate(view);
            // A layer that has not noted itself as quiet gets a bit, and Doze asks it again before
            // each dozing step.
            if (!layers_[l].NotedQuiet(view)) dozeWaiting_ |= static_cast<unsigned char>(1u << l);
            dozeLoops_[l] = layers_[l].CurrentLoops(view);
        }
        dozeParams_ = params_.version();
        dozeMethods_ = MethodTable::Version();
        dozeClips_ = AnimationClip::ContentVersion();
        // Some class has a method the step would call: a component added anywhere may be one.
        const bool receivers = MethodTable::AnyHas(OnAnimatorMoveName) || (graph_->ikPass && MethodTable::AnyHas(OnAnimatorIKName));
        // While no class has either method, a new component cannot become a receiver, so 0
        // switches the layout comparison off and changes elsewhere in the scene do not end the
        // dozing.
        dozeLayout_ = receivers ? GameObject::LayoutVersion() : 0;
        dozeWorld_ = t->worldVersion();
        dozing_ = true;
    }
    return true;
}

// A behaviour whose class keeps the base hook is not called: the base does nothing (its
// OnStateMove only says that it did not take over the motion).
template <class F>
bool Animator::ForSlots(AnimatorRange slots, std::uint32_t hook, const std::shared_ptr<ObjectControl>& alive,
                        int generation, const char* what, F&& call) {
    // Calls the slots in the order the graph lists them. False tells the caller to leave the step
    // at once.
    for (int k = 0; k < slots.count; ++k) {
        const int slot = graph_->behaviourSlots[static_cast<size_t>(slots.first + k)];
        StateMachineBehaviour* b = behaviours_[static_cast<size_t>(slot)].get();
        if (!b || !(graph_->behaviours[static_cast<size_t>(slot)].hooks & hook)) continue;
        GuardedCall(*b, what, [&] { call(*b); });
        // Checked before the loop comes round, since the next turn reads graph_ and behaviours_,
        // which a swapped controller has emptied or replaced.
        if (!Live(alive, generation)) return false;
    }
    return true;
}

// Calls `call(layer, play)` for the states playing in each layer at the end of the step;
// with enteredToo false, not for those that began in this step.
template <class F>
bool Animator::ForPlayingStates(bool enteredToo, const std::shared_ptr<ObjectControl>& alive, int generation, F&& call) {
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        const AnimatorLayerPlayer& layer = layers_[static_cast<size_t>(l)];
        // The plays are taken by value before the first call, together with whether the layer is
        // blending, so both states are judged as they stood when the layer's turn came.
        const AnimatorStatePlay current = layer.current();
        const bool blending = layer.inTransition();
        const AnimatorStatePlay next = layer.next();
        // A state that began in this step carries the current step number and is passed over when
        // enteredToo is false.
        if (current.state >= 0 && (enteredToo || current.enteredStep != step_)) {
            if (!call(l, current)) return false;
        }
        if (!Live(alive, generation)) return false;
        if (blending && next.state >= 0 && (enteredToo || next.enteredStep != step_)) {
            if (!call(l, next)) return false;
        }
        if (!Live(alive, generation)) return false;
    }
    return true;
}

// Delivers the callbacks in the order the layers recorded them, then OnStateUpdate to the states
// that were already playing. False means that the object is gone or no longer bound as it was.
bool Animator::RunStateCallbacks(const std::shared_ptr<ObjectControl>& alive, int generation) {
    for (size_t i = 0; i < callbacks_.size(); ++i) {
        // Copied, because a behaviour may rebind, and the reserve in Bind may then move the list's
        // entries.
        const AnimatorCallback cb = callbacks_[i];
        bool live = true;
        switch (cb.kind) {
            case AnimatorCallbackKind::StateEnter:
                live = ForSlots(graph_->states[static_cast<size_t>(cb.index)].behaviours, StateMachineBehaviour::StateEnterHook,
                                alive, generation, "OnStateEnter",
                                [&](StateMachineBehaviour& b) { b.OnStateEnter(*this, cb.info, cb.layer); });
                break;
            case AnimatorCallbackKind::StateExit:
                live = ForSlots(graph_->states[static_cast<size_t>(cb.index)].behaviours, StateMachineBehaviour::StateExitHook,
                                alive, generation, "OnStateExit",
                                [&](StateMachineBehaviour& b) { b.OnStateExit(*this, cb.info, cb.layer); });
                break;
            // For the two machine callbacks the index counts machines, not states, and the
            // behaviour gets the hash of the machine's path in place of a state info.
            case AnimatorCallbackKind::StateMachineEnter: {
                const AnimatorStateMachineDef& m = graph_->machines[static_cast<size_t>(cb.index)];
                live = ForSlots(m.behaviours, StateMachineBehaviour::StateMachineEnterHook, alive, generation, "OnStateMachineEnter",
                                [&](StateMachineBehaviour& b) { b.OnStateMachineEnter(*this, m.fullPathHash); });
                break;
            }
            case AnimatorCallbackKind::StateMachineExit: {
                const AnimatorStateMachineDef& m = graph_->machines[static_cast<size_t>(cb.index)];
                live = ForSlots(m.behaviours, StateMachineBehaviour::StateMachineExitHook, alive, generation, "OnStateMachineExit",
                                [&](StateMachineBehaviour& b) { b.OnStateMachineExit(*this, m.fullPathHash); });
                break;
            }
        }
        if (!live) return false;
    }
    if (!(playingHooks_ & StateMachineBehaviour::StateUpdateHook)) return true;
    // With false, a state entered in this step gets OnStateEnter now and its first OnStateUpdate
    // in the next step.
    return ForPlayingStates(false, alive, generation, [&](int layer, const AnimatorStatePlay& play) {
        const AnimatorStateDef& state = graph_->states[static_cast<size_t>(play.state)];
        if (!(state.hooks & StateMachineBehaviour::StateUpdateHook)) return true;
        const AnimatorStateInfo info = layers_[static_cast<size_t>(layer)].Info(View(), play);
        return ForSlots(state.behaviours, StateMachineBehaviour::StateUpdateHook, alive, generation, "OnStateUpdate",
                        [&](StateMachineBehaviour& b) { b.OnStateUpdate(*this, info, layer); });
    });
}

// Notes the motion and the pose it starts from, and marks all parts of the root as due. When
// neither differs from the last step, root_ already holds the right values or still has them
// pending, so nothing is marked.
void Animator::KeepRootSource(const RootPose& motion, Vector3 position, Quaternion rotation) {
    // Part by part: a copy of the whole source made here and read back at once would wait for
    // its stores, whose pieces do not line up with the compare's wide reads.
    if (!(rootKept_ && SameBits(motion, rootSource_.motion) && SameBits(position, rootSource_.position) &&
          SameBits(rotation, rootSource_.rotation))) {
        rootSource_ = {motion, position, rotation};
        rootPending_ = RootAllParts;
        rootKept_ = true;
    }
}

// Offers the motion to the playing states' OnStateMove and to the components' OnAnimatorMove, and
// places the root only when none of them took it. The calls are made even with applyRootMotion
// off, and one taker does not keep the others from being called.
bool Animator::RunRootMotion(const RootPose& motion, const std::shared_ptr<ObjectControl>& alive, int generation) {
    const Transform* t = transform();
    KeepRootSource(motion, t->position(), t->rotation());
    // A behaviour that only holds the figure still has taken the motion, uncalled.
    bool handled = holdsStill_;
    const bool anyCalls = (playingHooks_ & StateMachineBehaviour::StateMoveCallHook) != 0;
    // Unlike OnStateUpdate, this includes the states that began in this step, as the motion may
    // already come from them.
    const bool live = !anyCalls || ForPlayingStates(true, alive, generation, [&](int layer, const AnimatorStatePlay& play) {
        const AnimatorStateDef& state = graph_->states[static_cast<size_t>(play.state)];
        if (!(state.hooks & StateMachineBehaviour::StateMoveCallHook)) return true;
        const AnimatorStateInfo info = layers_[static_cast<size_t>(layer)].Info(View(), play);
        return ForSlots(state.behaviours, StateMachineBehaviour::StateMoveCallHook, alive, generation, "OnStateMove",
                        [&](StateMachineBehaviour& b) {
                            // Cleared before the call, because the base method sets it. An
                            // override that calls the base leaves the motion to the animator; one
                            // that does not has taken it over.
                            b.baseMoveCalled_ = false;
                            b.OnStateMove(*this, info, layer);
                            if (!b.baseMoveCalled_) handled = true;
                        });
    });
    if (!live) return false;
    // When no class has the method, no component needs asking.
    if (MethodTable::AnyHas(OnAnimatorMoveName) && AnimationEventSender::Call(*gameObject(), OnAnimatorMoveName, MessageArg())) {
        handled = true;
    }
    // Call returns true for an object destroyed by a receiver as well, so its result cannot stand
    // in for this check.
    if (!Live(alive, generation)) return false;
    PlaceRoot(handled);
    return true;
}

// True only when the transform was written. False is no failure: the motion may be switched off,
// taken by someone else, or already in place. The quiet step uses the answer to decide whether it
// may doze next.
bool Animator::PlaceRoot(bool handled) {
    if (!applyRootMotion_ || handled) return false;
    // A figure that stands: the same root pose again, and nothing has moved the transform since
    // it was put there, so the set would find the values it holds.
    Transform* placed = transform();
    if (rootApplied_ && rootPending_ == 0 && placed->worldVersion() == appliedVersion_) {
        placed->SetHasChanged(true);
        return false;
    }
    ApplyBuiltinRootMotion();
    return true;
}

bool Animator::FireEvents(const std::shared_ptr<ObjectControl>& alive, int generation) {
    if (events_.empty()) return true;
    // Insertion sort: the list is short and nearly in order, and it must not allocate.
    for (size_t i = 1; i < events_.size(); ++i) {
        for (size_t j = i; j > 0; --j) {
            const AnimatorPendingEvent& a = events_[j - 1];
            const AnimatorPendingEvent& b = events_[j];
            // Ordered by time, then layer, then the order found. Events at 0.2 in layer 1, 0.2 in
            // layer 0 and 0.1 in layer 1 fire as 0.1, then layer 0's 0.2, then layer 1's.
            const bool later = a.at > b.at || (a.at == b.at && (a.layer > b.layer || (a.layer == b.layer && a.sequence > b.sequence)));
            if (!later) break;
            std::swap(events_[j - 1], events_[j]);
        }
    }
    for (size_t i = 0; i < events_.size(); ++i) {
        const AnimatorPendingEvent& e = events_[i];
        // The result is not needed: an event without a receiver has been logged by Send, and the
        // next one still fires.
        AnimationEventSender::Send(*gameObject(), (*e.events)[static_cast<size_t>(e.index)], *e.clip);
        if (!Live(alive, generation)) return false;
    }
    events_.clear();
    return true;
}

// The transform is read here and not earlier in the step, so that the body pose includes the root
// motion and whatever the clip events did to the object.
bool Animator::RunIKPass(const std::shared_ptr<ObjectControl>& alive, int generation) {
    if (!graph_->ikPass) return true;
    const Transform* t = transform();
    if (!StartIKPass(t->position(), t->rotation())) return true;
    return RunIKCalls((playingHooks_ & StateMachineBehaviour::StateIKHook) != 0, alive, generation);
}

// Puts the values that IK callbacks change back to their start, so nothing of the last pass
// carries over, and tells whether there may be somebody to call.
bool Animator::StartIKPass(Vector3 position, Quaternion rotation) {
    if (!graph_->ikPass) return false;
    bodyPosition_ = position;
    bodyRotation_ = rotation;
    lookAtWeight_ = 0.0f;
    lookAtHeadWeight_ = 0.0f;
    // Nobody to call: no playing state has an OnStateIK and no class an OnAnimatorIK.
    return (playingHooks_ & StateMachineBehaviour::StateIKHook) != 0 || MethodTable::AnyHas(OnAnimatorIKName);
}

// Apart from the pass, so that a step with nobody to call does not pay for the calls' registers.
bool Animator::RunIKCalls(bool stateIK, const std::shared_ptr<ObjectControl>& alive, int generation) {
    // Layers are served in order, and within each one OnStateIK comes before OnAnimatorIK, which
    // gets the layer's index. The layer's own ikPass decides whether it takes part; its weight is
    // not looked at.
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        if (!graph_->layers[static_cast<size_t>(l)].ikPass) continue;
        const AnimatorLayerPlayer& layer = layers_[static_cast<size_t>(l)];
        const AnimatorStatePlay plays[2] = {layer.current(), layer.next()};
        // Two plays during a transition, the current one first, and one otherwise. Without a
        // playing state that wants OnStateIK the count is 0 and only the components are called.
        const int count = !stateIK ? 0 : (layer.inTransition() ? 2 : 1);
        for (int p = 0; p < count; ++p) {
            if (plays[p].state < 0) continue;
            const AnimatorStateDef& state = graph_->states[static_cast<size_t>(plays[p].state)];
            if (!(state.hooks & StateMachineBehaviour::StateIKHook)) continue;
            const AnimatorStateInfo info = layer.Info(View(), plays[p]);
            if (!ForSlots(state.behaviours, StateMachineBehaviour::StateIKHook, alive, generation, "OnStateIK",
                          [&](StateMachineBehaviour& b) { b.OnStateIK(*this, info, l); })) {
                return false;
            }
        }
        if (!MethodTable::AnyHas(OnAnimatorIKName)) continue;
        AnimationEventSender::Call(*gameObject(), OnAnimatorIKName, MessageArg(l));
        if (!Live(alive, generation)) return false;
    }
    return true;
}

}  // namespace Engine
