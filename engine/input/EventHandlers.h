#pragma once
// The handler kinds of pointer and selection notifications. A component takes
// a notification by deriving from its kind; ExecuteEvents finds the kinds on
// an object's components and calls them. Each kind names the record it takes
// (EventData) and its operation (kCall), so that code generic over the kind
// can send it.
//
// What PointerInput sends, and when:
//   enter / exit           the pointer comes over an object or one of its children, or leaves it
//   down                   a press, to the first object up from the one under the pointer that takes it
//   up                     the release, to the object that took the press
//   click                  the release over the object that took the press, if no drag took it
//   initialize potential drag  at the press, to the object that would take a drag
//   begin drag / drag / end drag  once the pointer moved past the drag threshold, every move, the release
//   drop                   the release of a drag, to the first object up from the one under the pointer
//   scroll                 a wheel movement over an object
//   select / deselect      the selected object changes
//   update selected        every frame, to the selected object
//   submit                 a submit request, to the selected object

#include "engine/input/PointerEventData.h"

namespace engine {

#define QX_ENGINE_EVENT_HANDLER(Kind, Method, Record) \
    class Kind {                                      \
    public:                                           \
        using EventData = Record;                     \
        virtual ~Kind() = default;                    \
        virtual void Method(Record& eventData) = 0;   \
        static constexpr auto kCall = &Kind::Method;  \
    };

QX_ENGINE_EVENT_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData)
QX_ENGINE_EVENT_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData)
QX_ENGINE_EVENT_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData)
QX_ENGINE_EVENT_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData)
QX_ENGINE_EVENT_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData)
QX_ENGINE_EVENT_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
QX_ENGINE_EVENT_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData)
QX_ENGINE_EVENT_HANDLER(IDragHandler, OnDrag, PointerEventData)
QX_ENGINE_EVENT_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData)
QX_ENGINE_EVENT_HANDLER(IDropHandler, OnDrop, PointerEventData)
QX_ENGINE_EVENT_HANDLER(IScrollHandler, OnScroll, PointerEventData)
QX_ENGINE_EVENT_HANDLER(ISelectHandler, OnSelect, BaseEventData)
QX_ENGINE_EVENT_HANDLER(IDeselectHandler, OnDeselect, BaseEventData)
QX_ENGINE_EVENT_HANDLER(IUpdateSelectedHandler, OnUpdateSelected, BaseEventData)
QX_ENGINE_EVENT_HANDLER(ISubmitHandler, OnSubmit, BaseEventData)

#undef QX_ENGINE_EVENT_HANDLER

}  // namespace engine
