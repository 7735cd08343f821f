/*
 * Shows the chosen option in a caption and, on click or submit, opens a temporary copy of a
 * template with a toggle per option. SetupTemplate checks and equips the template, and Show then
 * clones it, measures the item, lays out the rows and adds the blocker. A toggle's change goes
 * through OnSelectItem to SetValue and Hide. Hide makes the list transparent and sets destroyAt_,
 * and Update later calls DestroyListNow. dropdown_ stays set until then, and Show does nothing
 * while it is set.
 */
#include "engine/ui/Dropdown.h"

#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine {

namespace {

// Reuses a component already on the object, so one that was set up on the template keeps its other
// settings.
template <class T>
T* GetOrAdd(GameObject& go) {
    if (T* t = go.GetComponent<T>()) return t;
    return go.AddComponent<T>();
}

// Seconds between Hide and the destruction of the list, whose alpha is already 0 during them.
constexpr float FadeSeconds = 0.15f;

}  // namespace

// Hovering moves the event system's selection to the item, so the pointer and navigation act on
// the same option.
void Dropdown::DropdownItem::OnPointerEnter(PointerEventData&) {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

// The selection sits on an item while the list is open, so a cancel arrives here and is passed up.
// The list is parented beside the template, so the dropdown is found when the template lies under
// it.
void Dropdown::DropdownItem::OnCancel(BaseEventData& eventData) {
    if (auto* dropdown = GetComponentInParent<Dropdown>()) dropdown->OnCancel(eventData);
}

void Dropdown::SetTemplate(RectTransform* value) {
    template_ = Ref<RectTransform>(value);
    // Makes the next Show run SetupTemplate on the new object before cloning it.
    validTemplate_ = false;
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* value) {
    captionText_ = Ref<Text>(value);
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* value) {
    captionImage_ = Ref<Image>(value);
    RefreshShownValue();
}

void Dropdown::SetItemText(Text* value) {
    itemText_ = Ref<Text>(value);
    validTemplate_ = false;
}

void Dropdown::SetItemImage(Image* value) {
    itemImage_ = Ref<Image>(value);
    validTemplate_ = false;
}

// Only the caption follows the new options: value_ is left as it is, and a list already open keeps
// its rows, which are built in Show.
void Dropdown::SetOptions(std::vector<OptionData> value) {
    options_ = std::move(value);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    for (const std::string& text : options) options_.push_back(OptionData{text, nullptr});
    RefreshShownValue();
}

// Goes back to value 0 without raising onValueChanged.
void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value) {
    // Without options the call is dropped and nothing is remembered, so options have to be set
    // before the value.
    if (options_.empty() || value == value_) return;
    value_ = std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    // The caption is updated before the event, so listeners already see the new value and text.
    RefreshShownValue();
    onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    if (options_.empty()) return;
    value_ = std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The index is clamped for display only: with value_ 7 and three options the option at 2 is
    // shown, while value_ stays 7. Without options the caption is emptied and its image disabled.
    const OptionData* data = options_.empty() ? nullptr
                                              : &options_[static_cast<size_t>(std::clamp(value_, 0, static_cast<int>(options_.size()) - 1))];
    if (Text* caption = captionText_.get()) caption->SetText(data ? data->text : std::string());
    if (Image* image = captionImage_.get()) {
        image->SetSprite(data ? data->image : nullptr);
        image->SetEnabled(image->sprite() != nullptr);
    }
}

// Checks that the template can serve as a list and adds what Show and the blocker need. The result
// is left in validTemplate_; on either outcome an assigned template ends up inactive.
void Dropdown::SetupTemplate() {
    validTemplate_ = false;
    RectTransform* tmpl = template_.get();
    if (!tmpl) {
        Debug::LogError(
            "The dropdown template is not assigned. The template needs to be assigned and must have a child GameObject "
            "with a Toggle component serving as the item.");
        return;
    }
    GameObject* templateGo = tmpl->gameObject();
    templateGo->SetActive(true);
    Toggle* itemToggle = tmpl->GetComponentInChildren<Toggle>();
    validTemplate_ = true;
    // The toggle has to sit below the template, because Show clones the toggle's object once per
    // option inside the list. A toggle on the template itself would make the whole list the item.
    if (!itemToggle || itemToggle->transform() == tmpl) {
        validTemplate_ = false;
        Debug::LogError(
            "The dropdown template is not valid. The template must have a child GameObject with a Toggle component serving "
            "as the item.");
    } else if (!dynamic_cast<RectTransform*>(itemToggle->transform()->parent())) {
        validTemplate_ = false;
        Debug::LogError(
            "The dropdown template is not valid. The child GameObject with a Toggle component (the item) must have a "
            "RectTransform on its parent.");
    } else if (itemText_ && !itemText_->transform()->IsChildOf(itemToggle->transform())) {
        validTemplate_ = false;
        Debug::LogError("The dropdown template is not valid. The Item Text must be on the item GameObject or children of it.");
    } else if (itemImage_ && !itemImage_->transform()->IsChildOf(itemToggle->transform())) {
        validTemplate_ = false;
        Debug::LogError("The dropdown template is not valid. The Item Image must be on the item GameObject or children of it.");
    }
    if (!validTemplate_) {
        templateGo->SetActive(false);
        return;
    }
    // Put on the template itself so that the cloned list contains it; Show finds the item to copy
    // by this component.
    auto* item = itemToggle->gameObject()->AddComponent<DropdownItem>();
    item->text = itemText_;
    item->image = itemImage_;
    item->toggle = Ref<Toggle>(itemToggle);
    item->rectTransform = Ref<RectTransform>(dynamic_cast<RectTransform*>(itemToggle->transform()));
    Canvas* popupCanvas = GetOrAdd<Canvas>(*templateGo);
    popupCanvas->SetOverrideSorting(true);
    // Places the list above canvases with a lower order; CreateBlocker takes one less, 29999, to
    // come directly beneath it.
    popupCanvas->SetSortingOrder(30000);
    GetOrAdd<GraphicRaycaster>(*templateGo);
    GetOrAdd<CanvasGroup>(*templateGo);
    templateGo->SetActive(false);
}

// Builds the list in a fixed order: clone, measure, add the items, size the content, flip if
// needed, position the rows, then add the blocker. The measurements have to come before the
// content is resized.
void Dropdown::Show() {
    if (!IsActive() || !IsInteractable() || dropdown_) return;
    if (!validTemplate_) {
        SetupTemplate();
        if (!validTemplate_) return;
    }
    Canvas* rootCanvas = GetComponentInParent<Canvas>();
    if (!rootCanvas) return;
    rootCanvas = rootCanvas->rootCanvas();
    // A list still fading out from the last close goes now.
    if (destroyAt_ >= 0.0) DestroyListNow();
    // Template and copy are active while the list is built. The template is switched off again at
    // the end, or at once when CreateDropdownList gives null.
    template_->gameObject()->SetActive(true);
    GameObject* list = CreateDropdownList(*template_->gameObject());
    if (!list) {
        template_->gameObject()->SetActive(false);
        return;
    }
    dropdown_ = Ref<GameObject>(list);
    list->SetName("Dropdown List");
    list->SetActive(true);
    auto* listRect = dynamic_cast<RectTransform*>(list->transform());
    listRect->SetParent(template_->parent(), false);

    DropdownItem* itemTemplate = list->GetComponentInChildren<DropdownItem>();
    auto* contentRect = dynamic_cast<RectTransform*>(itemTemplate->rectTransform->parent());
    itemTemplate->gameObject()->SetActive(true);
    const Rect contentArea = contentRect->rect();
    const Rect itemArea = itemTemplate->rectTransform->rect();
    const Vector3 itemLocal = itemTemplate->rectTransform->localPosition();
    // The margins between the item and the content's edges, in the content's space. An item 20
    // high in a content 28 high, with 4 free on both sides, gives offsetMin.y = 4 and offsetMax.y
    // = -4.
    const Vector2 offsetMin = itemArea.min() - contentArea.min() + Vector2(itemLocal.x, itemLocal.y);
    const Vector2 offsetMax = itemArea.max() - contentArea.max() + Vector2(itemLocal.x, itemLocal.y);
    const Vector2 itemSize = itemArea.size();

    items_.clear();
    for (size_t i = 0; i < options_.size(); ++i) {
        DropdownItem* item = AddItem(options_[i], value_ == static_cast<int>(i), *itemTemplate);
        if (!item) continue;
        Toggle* toggle = item->toggle.get();
        if (!toggle) continue;
        // Set before the listener is added, so marking the current option does not count as
        // choosing it and close the list.
        toggle->SetIsOn(value_ == static_cast<int>(i));
        Ref<Toggle> ref(toggle);
        Ref<Dropdown> self(this);
        // The references are tested when the event comes, so a toggle that outlives the dropdown
        // does nothing.
        toggle->onValueChanged.AddListener([self, ref](bool) {
            if (self && ref) self->OnSelectItem(ref.get());
        });
        if (toggle->isOn()) toggle->Select();
    }

    Vector2 sizeDelta = contentRect->sizeDelta();
    // Three items of 20 with margins 4 and -4 give 60 + 4 + 4 = 68. This is the height itself when
    // the content's vertical anchors coincide.
    sizeDelta.y = itemSize.y * static_cast<float>(items_.size()) + offsetMin.y - offsetMax.y;
    contentRect->SetSizeDelta(sizeDelta);
    const float extraSpace = listRect->rect().height - contentRect->rect().height;
    // A list taller than its content shrinks to fit: 150 against 68 loses 82. With more options
    // than fit, the list keeps the template's height.
    if (extraSpace > 0.0f) listRect->SetSizeDelta({listRect->sizeDelta().x, listRect->sizeDelta().y - extraSpace});

    // A list that would leave the canvas opens the other way (above instead of below).
    const auto corners = listRect->GetWorldCorners();
    auto* rootRect = dynamic_cast<RectTransform*>(rootCanvas->transform());
    const Rect rootArea = rootRect->rect();
    // One corner outside the root canvas is enough to flip that axis. The corners were taken once,
    // so the vertical test still uses the position from before a horizontal flip, and the flipped
    // place is not tested again.
    for (int axis = 0; axis < 2; ++axis) {
        bool outside = false;
        for (const Vector3& c : corners) {
            const Vector3 p = rootRect->InverseTransformPoint(c);
            const float v = axis == 0 ? p.x : p.y;
            const float lo = axis == 0 ? rootArea.xMin() : rootArea.yMin();
            const float hi = axis == 0 ? rootArea.xMax() : rootArea.yMax();
            if (v < lo || v > hi) {
                outside = true;
                break;
            }
        }
        if (outside) RectTransformUtility::FlipLayoutOnAxis(*listRect, axis, false, false);
    }
    const float count = static_cast<float>(items_.size());
    for (size_t i = 0; i < items_.size(); ++i) {
        RectTransform* itemRect = items_[i]->rectTransform.get();
        // Anchored to the content's bottom edge, rows count upwards, so the first option gets the
        // largest offset. With three items of 20, margin 4 and pivot 0.5, item 0 sits at 4 + 40 +
        // 10 = 54 and item 2 at 14.
        itemRect->SetAnchorMin({itemRect->anchorMin().x, 0.0f});
        itemRect->SetAnchorMax({itemRect->anchorMax().x, 0.0f});
        itemRect->SetAnchoredPosition({itemRect->anchoredPosition().x,
                                       offsetMin.y + itemSize.y * (count - 1.0f - static_cast<float>(i)) +
                                           itemSize.y * itemRect->pivot().y});
        itemRect->SetSizeDelta({itemRect->sizeDelta().x, itemSize.y});
    }
    if (auto* group = list->GetComponent<CanvasGroup>()) group->SetAlpha(1.0f);
    template_->gameObject()->SetActive(false);
    // The item template is hidden but stays the content's first child, which OnSelectItem relies
    // on for its index.
    itemTemplate->gameObject()->SetActive(false);
    // Comes after dropdown_ is set, because CreateBlocker reads the list's canvas to sort itself
    // below it.
    GameObject* blocker = CreateBlocker(*rootCanvas);
    blocker_ = Ref<GameObject>(blocker);
}

Dropdown::DropdownItem* Dropdown::AddItem(const OptionData& data, bool, DropdownItem& itemTemplate) {
    DropdownItem* item = CreateItem(itemTemplate);
    if (!item) return nullptr;
    // Appended after the item template and the earlier items, so the order of the children follows
    // the order of the options.
    if (auto* rt = item->rectTransform.get()) rt->SetParent(itemTemplate.rectTransform->parent(), false);
    item->gameObject()->SetActive(true);
    item->gameObject()->SetName("Item " + std::to_string(items_.size()) + (data.text.empty() ? "" : ": " + data.text));
    // Clears the state copied from the template without raising an event; Show then turns on the
    // current option.
    if (Toggle* t = item->toggle.get()) t->SetIsOnWithoutNotify(false);
    if (Text* text = item->text.get()) text->SetText(data.text);
    if (Image* image = item->image.get()) {
        image->SetSprite(data.image);
        image->SetEnabled(image->sprite() != nullptr);
    }
    items_.emplace_back(item);
    return item;
}

GameObject* Dropdown::CreateDropdownList(GameObject& templateObject) {
    return Object::Instantiate(&templateObject, templateObject.transform()->parent(), false);
}

void Dropdown::DestroyDropdownList(GameObject& dropdownList) { Object::Destroy(&dropdownList); }

Dropdown::DropdownItem* Dropdown::CreateItem(DropdownItem& itemTemplate) {
    return Object::Instantiate<DropdownItem>(&itemTemplate);
}

// Nothing to do here, as the items lie under the list object that DestroyListNow destroys next. An
// override can take an item back before that.
void Dropdown::DestroyItem(DropdownItem&) {}

GameObject* Dropdown::CreateBlocker(Canvas& rootCanvas) {
    GameObject* blocker = GameObject::Create("Blocker");
    auto* rt = blocker->AddComponent<RectTransform>();
    rt->SetParent(rootCanvas.transform(), false);
    // Anchors at the parent's corners with no size of its own stretch the blocker over the whole
    // root canvas.
    rt->SetAnchorMin(Vector2::zero);
    rt->SetAnchorMax(Vector2::one);
    rt->SetSizeDelta(Vector2::zero);
    rt->SetAnchoredPosition(Vector2::zero);
    auto* canvas = blocker->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    const Canvas* listCanvas = dropdown_ ? dropdown_->GetComponent<Canvas>() : nullptr;
    canvas->SetSortingLayerID(listCanvas ? listCanvas->sortingLayerID() : 0);
    canvas->SetSortingOrder(listCanvas ? listCanvas->sortingOrder() - 1 : 29999);
    blocker->AddComponent<GraphicRaycaster>();
    // Fully transparent, yet still a graphic for the raycaster to hit, so presses outside the list
    // land on the blocker's button.
    blocker->AddComponent<Image>()->SetColor(Color::clear);
    // The blocker hangs under the root canvas and not under the dropdown, so it may outlive it;
    // the reference is tested on click.
    Ref<Dropdown> self(this);
    blocker->AddComponent<Button>()->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    return blocker;
}

void Dropdown::DestroyBlocker(GameObject& blocker) { Object::Destroy(&blocker); }

void Dropdown::Hide() {
    if (dropdown_) {
        if (auto* group = dropdown_->GetComponent<CanvasGroup>()) group->SetAlpha(0.0f);
        // The delayed destruction is carried out by Update, so an inactive dropdown destroys its
        // list at once. Unscaled time keeps the delay independent of the time scale.
        if (IsActive()) {
            destroyAt_ = Time::unscaledTimeAsDouble() + FadeSeconds;
        } else {
            DestroyListNow();
        }
    }
    if (GameObject* blocker = blocker_.get()) DestroyBlocker(*blocker);
    blocker_.reset();
    // Gives the selection back to the dropdown, since an item about to be destroyed may hold it.
    Select();
}

void Dropdown::DestroyListNow() {
    // A negative time means that no destruction is pending.
    destroyAt_ = -1.0;
    for (const auto& item : items_) {
        if (DropdownItem* i = item.get()) DestroyItem(*i);
    }
    items_.clear();
    if (GameObject* list = dropdown_.get()) DestroyDropdownList(*list);
    dropdown_.reset();
}

void Dropdown::Update() {
    if (destroyAt_ >= 0.0 && Time::unscaledTimeAsDouble() + 1e-9 >= destroyAt_) DestroyListNow();
}

void Dropdown::OnSelectItem(Toggle* toggle) {
    // The listener runs when a toggle goes off as well as on. Pressing the option that is already
    // on turns it off, so it is put back on and still counts as the choice.
    if (!toggle->isOn()) toggle->SetIsOn(true);
    int selected = -1;
    Transform* tr = toggle->transform();
    Transform* parent = tr->parent();
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        // The first child is the item template.
        if (parent->GetChild(i) == tr) {
            selected = i - 1;
            break;
        }
    }
    // Child 3 is option 2. The item template itself, or a toggle no longer under its parent, gives
    // -1 and is ignored.
    if (selected < 0) return;
    SetValue(selected);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData&) { Show(); }
void Dropdown::OnSubmit(BaseEventData&) { Show(); }
void Dropdown::OnCancel(BaseEventData&) { Hide(); }

void Dropdown::Awake() {
    Selectable::Awake();
    if (Image* image = captionImage_.get()) image->SetEnabled(image->sprite() != nullptr);
    if (RectTransform* t = template_.get()) t->gameObject()->SetActive(false);
}

void Dropdown::Start() { RefreshShownValue(); }

// Destroys the list without the delay, and the blocker separately, because it is a child of the
// root canvas and would otherwise keep covering the screen.
void Dropdown::OnDisable() {
    if (destroyAt_ >= 0.0 || dropdown_) DestroyListNow();
    if (GameObject* blocker = blocker_.get()) DestroyBlocker(*blocker);
    blocker_.reset();
    Selectable::OnDisable();
}

VESK_TYPE(Dropdown::OptionData, "Engine.Dropdown.OptionData", void) {
    f.Field("text", &Dropdown::OptionData::text);
    f.Field("image", &Dropdown::OptionData::image);
}

VESK_COMPONENT(Dropdown::DropdownItem, "Engine.Dropdown.DropdownItem", Engine::UIBehaviour) {
    f.Field("text", &Dropdown::DropdownItem::text);
    f.Field("image", &Dropdown::DropdownItem::image);
    f.Field("rectTransform", &Dropdown::DropdownItem::rectTransform);
    f.Field("toggle", &Dropdown::DropdownItem::toggle);
}

// The open list, blocker, items, validTemplate_ and destroyAt_ are run-time state and are left
// out. The value is bound directly, past the clamp in SetValue.
VESK_COMPONENT_FIELDS(Engine::Dropdown, "Engine.Dropdown", Engine::Selectable) {
    f.Field("template", &Dropdown::template_);
    f.Field("captionText", &Dropdown::captionText_);
    f.Field("captionImage", &Dropdown::captionImage_);
    f.Field("itemText", &Dropdown::itemText_);
    f.Field("itemImage", &Dropdown::itemImage_);
    f.Field("value", &Dropdown::value_);
    f.Field("options", &Dropdown::options_);
    f.Field("onValueChanged", &Dropdown::onValueChanged);
}

}  // namespace Engine
