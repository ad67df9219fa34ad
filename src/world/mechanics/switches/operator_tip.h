#pragma once

#include "world/prelude.h"

namespace world {

/// The hint beside a switch: a ring that calls the figure over, then a hand that says what to do.
class OperatorTip final : public Component {
public:
    static void Describe(TypeInfo<OperatorTip>& type);

    void OnStart() override { HandTip->SetActive(false); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<Node> HandTip;
    Ref<Node> RingTip;
};

}  // namespace world
