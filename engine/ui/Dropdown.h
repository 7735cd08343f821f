#pragma once

#include "engine/asset/Sprite.h"
#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Image;
class RectTransform;
class Text;
class Toggle;

// A button that opens a list of options built from a template (an inactive child whose
// descendant toggle is the item): one item per option, the current one on; choosing one sets
// `value`, raises onValueChanged and closes the list. A full-screen blocker under the list
// closes it when pressed elsewhere. The list is destroyed 0.15 s (real time) after it closes.
// The steps that make and destroy the list, its items and the blocker are virtual.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    // The component each list item gets, tying its toggle, text and image together.
    class DropdownItem : public UIBehaviour, public IPointerEnterHandler, public ICancelHandler {
    public:
        void OnPointerEnter(PointerEventData& eventData) override;
        void OnCancel(BaseEventData& eventData) override;

        Ref<Text> text;
        Ref<Image> image;
        Ref<RectTransform> rectTransform;
        Ref<Toggle> toggle;
    };

    Dropdown() = default;
    // The copy keeps the calls set in documents, not the listeners added by code, and no open list.
    Dropdown(const Dropdown& other)
        : Selectable(other),
          onValueChanged(other.onValueChanged),
          template_(other.template_),
          captionText_(other.captionText_),
          captionImage_(other.captionImage_),
          itemText_(other.itemText_),
          itemImage_(other.itemImage_),
          value_(other.value_),
          options_(other.options_) {
        onValueChanged.RemoveAllListeners();
    }
    Dropdown& operator=(const Dropdown&) = delete;

    RectTransform* templateRect() const { return template_.get(); }
    void SetTemplate(RectTransform* value);
    Text* captionText() const { return captionText_.get(); }
    void SetCaptionText(Text* value);
    Image* captionImage() const { return captionImage_.get(); }
    void SetCaptionImage(Image* value);
    Text* itemText() const { return itemText_.get(); }
    void SetItemText(Text* value);
    Image* itemImage() const { return itemImage_.get(); }
    void SetItemImage(Image* value);

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> value);
    void AddOptions(const std::vector<OptionData>& options);
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions();
    int value() const { return value_; }
    // Clamped to the options; raises onValueChanged when it changed.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void RefreshShownValue();

    // Opens the list (nothing when open, inactive or not interactable).
    void Show();
    void Hide();
    bool IsExpanded() const { return dropdown_ != nullptr; }
    // The open list, or null.
    GameObject* dropdownList() const { return dropdown_.get(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

    IntUIEvent onValueChanged;

protected:
    virtual GameObject* CreateDropdownList(GameObject& templateObject);
    virtual void DestroyDropdownList(GameObject& dropdownList);
    virtual DropdownItem* CreateItem(DropdownItem& itemTemplate);
    virtual void DestroyItem(DropdownItem& item);
    virtual GameObject* CreateBlocker(class Canvas& rootCanvas);
    virtual void DestroyBlocker(GameObject& blocker);

private:
    VESK_SERIALIZED(Dropdown);

    void SetupTemplate();
    DropdownItem* AddItem(const OptionData& data, bool selected, DropdownItem& itemTemplate);
    void OnSelectItem(Toggle* toggle);
    void DestroyListNow();

    Ref<RectTransform> template_;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<Text> itemText_;
    Ref<Image> itemImage_;
    int value_ = 0;
    std::vector<OptionData> options_;

    Ref<GameObject> dropdown_;
    Ref<GameObject> blocker_;
    std::vector<Ref<DropdownItem>> items_;
    bool validTemplate_ = false;
    double destroyAt_ = -1.0;
};

}  // namespace Engine
