/*
 * Declares the interfaces through which components receive UI events, stamped out by one macro so
 * that they share a shape. ExecuteEvents finds the components that implement an interface by
 * dynamic_cast, takes the argument type from its `Data` and calls its `Send`, which forwards to
 * the named virtual method. Adding an event therefore takes one more macro line and no change to
 * the delivery code.
 */
#pragma once

namespace Engine {

// Forward declarations are enough here, as the handlers take the data by reference.
class BaseEventData;
class PointerEventData;

// The events a component can receive, one interface each. `Data` and `Send` let
// ExecuteEvents deliver any of them the same way.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

// The base is virtual so that a class implementing several interfaces, as EventTrigger does, holds
// a single IEventSystemHandler.
#define VESK_UI_HANDLER(Interface, Method, DataType)                                   \
    class Interface : public virtual IEventSystemHandler {                            \
    public:                                                                           \
        using Data = DataType;                                                        \
        virtual void Method(DataType& eventData) = 0;                                 \
        static void Send(Interface& handler, DataType& data) { handler.Method(data); } \
    };

VESK_UI_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData)
VESK_UI_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData)
VESK_UI_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData)
VESK_UI_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData)
VESK_UI_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData)
VESK_UI_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
VESK_UI_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData)
VESK_UI_HANDLER(IDragHandler, OnDrag, PointerEventData)
VESK_UI_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData)
VESK_UI_HANDLER(IDropHandler, OnDrop, PointerEventData)
VESK_UI_HANDLER(IScrollHandler, OnScroll, PointerEventData)
VESK_UI_HANDLER(IUpdateSelectedHandler, OnUpdateSelected, BaseEventData)
VESK_UI_HANDLER(ISelectHandler, OnSelect, BaseEventData)
VESK_UI_HANDLER(IDeselectHandler, OnDeselect, BaseEventData)
VESK_UI_HANDLER(ISubmitHandler, OnSubmit, BaseEventData)
VESK_UI_HANDLER(ICancelHandler, OnCancel, BaseEventData)

#undef VESK_UI_HANDLER

}  // namespace Engine
