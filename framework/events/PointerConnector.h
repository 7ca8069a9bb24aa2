#pragma once
// Base of the connectors, which forward the notifications on their object to a
// listener elsewhere, as if the listener had received them itself. Nothing is
// forwarded while `listener` is unset or destroyed. A clone starts unconnected.

#include "engine/scene/Ref.h"
#include "framework/events/PointerComponent.h"

namespace ZendricCore {

template <typename Derived, typename Listener>
class PointerConnector : public PointerComponent<Derived> {
public:
    engine::Ref<Listener> listener;

protected:
    PointerConnector() = default;
    PointerConnector(const PointerConnector& other) : PointerComponent<Derived>(other) {}

    template <typename Record>
    void Forward(void (Listener::*handle)(Record&), Record& e) {
        if (Listener* target = listener.get()) (target->*handle)(e);
    }
};

}  // namespace ZendricCore
