#pragma once

#include <vector>

#include "world/mechanics/switches/signal.h"
#include "world/prelude.h"

namespace world {

/// What a receiver does on one signal.
struct SignalGetter {
    static void Describe(TypeInfo<SignalGetter>& type);

    Signal signal = Signal::cyan;
    SceneEvent handler;
};

using SignalGetterList = std::vector<SignalGetter>;

/// Receives the signals of switches and timelines.
class OperableObject : public Component {
public:
    static void Describe(TypeInfo<OperableObject>& type);

    /// Runs every handler of that signal, in order.
    void GetSignal(Signal signal);

    SignalGetterList signalGetters;
};

}  // namespace world
