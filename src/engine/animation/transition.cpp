/*
 * Reads a way out of a state from scene data and decides when it is open: once the state has
 * played long enough and every condition holds. Mistaken names fail on reading, so IsOpen can look
 * parameters up with at, provided it gets the declared ones. IsOpen changes nothing, so testing a
 * transition does not spend its triggers; UseUpTriggers does that as a separate step.
 */
#include "engine/animation/transition.h"

#include <sstream>

#include "engine/animation/moment.h"
#include "engine/animation/timed_events.h"
#include "engine/scene/value.h"

namespace engine {

Transition::Transition(const Data& data, std::span<const Data> states,
                       const AnimatorParameters& declared) {
    const Data& to = data.At("To");
    destination = std::ranges::find(states, to.Text(), &Data::Key) - states.begin();
    // A search that ends at the end iterator gives the index states.size(), which means not found.
    if (destination == states.size()) {
        to.Fail("there is no state \"" + to.Text() + "\"");
    }

    for (const Data& entry : data.Entries()) {
        if (entry.Key() == "When") {
            for (const Data& condition : entry.OneOrMany()) {
                AddCondition(condition, declared);
            }
        } else if (entry.Key() != "To" && entry.Key() != "After") {
            entry.Fail("a transition has only To, When and After");
        }
    }

    const Data* after = data.Find("After");
    // A number is the earliest time. Written as end, or missing with no conditions, earliest stays
    // absent and the state has to play its full length; missing beside conditions, it is 0.
    if (after && after->Text() != "end") {
        earliest = ReadSeconds(*after);
    } else if (!after && !conditions.empty()) {
        earliest = 0;
    }
}

bool Transition::IsOpen(const AnimatorParameters& parameters, double stateTime,
                        float stateLength) const {
    return HasReached(stateTime, earliest.value_or(stateLength)) &&
           std::ranges::all_of(conditions,
                               [&](const auto& each) { return each.Holds(parameters); });
}

void Transition::UseUpTriggers(AnimatorParameters& parameters) const {
    for (const std::string& trigger : triggers) {
        // The same 0 that makes a bare NAME condition false.
        parameters.at(trigger).value = 0;
    }
}

void Transition::AddCondition(const Data& data, const AnimatorParameters& declared) {
    const Condition& condition = conditions.emplace_back(ReadCondition(data));
    const auto found = declared.find(condition.parameter);
    if (found == declared.end()) {
        data.Fail("there is no parameter \"" + condition.parameter + "\"");
    }
    if (found->second.isTrigger) {
        triggers.push_back(condition.parameter);
    }
}

Transition::Condition Transition::ReadCondition(const Data& data) {
    std::istringstream text(data.Text());
    std::vector<std::string> words;
    for (std::string word; text >> word;) {
        words.push_back(word);
    }
    // A bare NAME holds for any value but 0, and not NAME holds for 0.
    if (words.size() == 1) {
        return {words[0], Comparison::Unequal, 0};
    }
    if (words.size() == 2 && words[0] == "not") {
        return {words[1], Comparison::Equal, 0};
    }
    // The signs stand in the order of Comparison, because the position found is cast to it: < is
    // at 2, which is Less.
    const auto sign = words.size() == 3 ? FindEnumName("== != < >", words[1]) : std::nullopt;
    if (!sign) {
        data.Fail("a condition is NAME, not NAME, or NAME with one of == != < > and a number");
    }
    return {words[0], static_cast<Comparison>(*sign), Read<float>(data.ParseHere(words[2]))};
}

bool Transition::Condition::Holds(const AnimatorParameters& parameters) const {
    const float actual = parameters.at(parameter).value;
    switch (comparison) {
        case Comparison::Equal:
            return actual == value;
        case Comparison::Unequal:
            return actual != value;
        case Comparison::Less:
            return actual < value;
        case Comparison::Greater:
            return actual > value;
    }
    return false;
}

}  // namespace engine
