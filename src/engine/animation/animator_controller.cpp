/*
 * Reads a controller's parameters, states and transitions from data and works out which states can
 * follow which. The parameters are read in a first pass, wherever they stand in the data, because
 * ReadTransitions hands them to every Transition it makes. Each transition also gets the entries
 * of all states, so it may lead to one that has not been read yet. States are known by their index
 * in data order, and the table behind Reaches uses the same indices.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

namespace engine {
namespace {

// A trigger begins unset, at 0. "true" becomes 1 and "false" 0; any other text has to be a number.
AnimatorParameter ReadParameter(const Data& entry) {
    if (entry.Text() == "trigger") {
        return {.isTrigger = true};
    }
    const bool isFlag = entry.Text() == "true" || entry.Text() == "false";
    return {static_cast<float>(isFlag ? entry.Bool() : entry.Number())};
}

}  // namespace

Asset<AnimatorController> AnimatorController::Load(const ResourceFile& file) {
    return std::make_shared<AnimatorController>(file.ReadData());
}

AnimatorController::AnimatorController(const Data& content) {
    for (const Data& entry : content.Entries()) {
        if (entry.Key() == "Parameters") {
            for (const Data& parameter : entry.Entries()) {
                parameters[parameter.Key()] = ReadParameter(parameter);
            }
        } else if (entry.Key() != "States" && entry.Key() != "AnyState") {
            entry.Fail("a controller has only Parameters, States and AnyState");
        }
    }

    const Data& allStates = content.At("States");
    for (const Data& entry : allStates.Entries()) {
        states.push_back(ReadState(entry, allStates));
    }
    if (states.empty()) {
        allStates.Fail("there are no states");
    }
    if (const Data* list = content.Find("AnyState")) {
        fromAnyState = ReadTransitions(*list, allStates);
    }
    // Comes last, since it follows the transitions of the states as well as those of any state.
    FindWhatReachesWhat();
}

std::optional<size_t> AnimatorController::FindState(std::string_view name) const {
    // When two states share a name, the first one is found.
    const auto found = std::ranges::find(states, name, &State::name);
    return found != states.end() ? std::optional<size_t>(found - states.begin()) : std::nullopt;
}

// Walks the transitions from each state in turn and marks what it meets in that state's row. With
// 0 to 1 and 1 to 2, and none from any state, row 0 is true throughout, while row 2 holds just
// itself. The work grows with the number of states times the transitions, which is why the result
// is kept for Reaches to look up.
void AnimatorController::FindWhatReachesWhat() {
    const size_t count = states.size();
    reaches.assign(count, std::vector<bool>(count, false));
    for (size_t from = 0; from < count; ++from) {
        std::vector<size_t> toVisit;
        const auto visit = [&](size_t state) {
            // Marked before it is pushed, so a state enters the list once per row and transitions
            // that form a loop still come to an end.
            if (!reaches[from][state]) {
                reaches[from][state] = true;
                toVisit.push_back(state);
            }
        };
        visit(from);
        // Those of any state lead from every state alike.
        for (const Transition& transition : fromAnyState) {
            visit(transition.Destination());
        }
        while (!toVisit.empty()) {
            const size_t state = toVisit.back();
            toVisit.pop_back();
            for (const Transition& transition : states[state].transitions) {
                visit(transition.Destination());
            }
        }
    }
}

std::vector<Transition> AnimatorController::ReadTransitions(const Data& list,
                                                            const Data& allStates) const {
    std::vector<Transition> transitions;
    for (const Data& item : list.OneOrMany()) {
        transitions.emplace_back(item, allStates.Entries(), parameters);
    }
    return transitions;
}

AnimatorController::State AnimatorController::ReadState(const Data& entry,
                                                        const Data& allStates) const {
    State state{entry.Key()};
    for (const Data& field : entry.Entries()) {
        if (field.Key() == "Transitions") {
            state.transitions = ReadTransitions(field, allStates);
        } else {
            // Kept unread and unchecked: an unknown field is not refused here, but left to whoever
            // reads the clip.
            state.clip.push_back(field);
        }
    }
    return state;
}

}  // namespace engine
