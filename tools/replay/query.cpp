/*
 * Reads the state of the running game as text and judges such text against what a script expects.
 * What the game lacks at the moment is a std::runtime_error, which Objection catches so that
 * "until" keeps stepping; a malformed comparison is a std::invalid_argument, which passes through
 * it and ends the wait at once.
 */
#include "replay/query.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/scene/node_path.h"
#include "engine/scene/scenes.h"
#include "engine/scene/target.h"
#include "replay/command.h"

namespace replay {
namespace {

// Values are floats, and a script writes 0.3 for 0.30000001.
constexpr double Tolerance = 1e-4;

std::string FlagText(bool flag) {
    return flag ? "true" : "false";
}

}  // namespace

std::string Query(std::string_view query) {
    if (query == "scene") {
        return engine::The<engine::Scenes>().ActiveName();
    }
    if (query == "quitting") {
        return FlagText(engine::App().IsQuitting());
    }
    // The last colon ends the path, so "A:B:exists" looks for "A:B". A missing node gives "false"
    // here and does not throw.
    if (query.ends_with(":exists")) {
        return FlagText(static_cast<bool>(engine::FindNode(query.substr(0, query.rfind(':')))));
    }
    const engine::BoundMember bound = engine::Target(query, {}, {}).Resolve();
    if (!bound) {
        throw std::runtime_error("there is no such component in the scene");
    }
    const std::optional<std::string> value = bound.member->Print(bound.object);
    if (!value) {
        throw std::runtime_error("it has no value that can be printed");
    }
    return *value;
}

bool Compare(std::string_view value, std::string_view comparison, std::string_view expected) {
    const std::optional<double> left = ToNumber(value);
    const std::optional<double> right = ToNumber(expected);
    if (comparison == "==" || comparison == "!=") {
        const bool equal = left && right ? std::abs(*left - *right) < Tolerance : value == expected;
        // "!=" turns the result round: 1 and 1.00005 count as equal, so "==" holds and "!=" does
        // not.
        return equal == (comparison == "==");
    }
    if (comparison != "<" && comparison != ">") {
        throw std::invalid_argument(fmt::format("unknown comparison \"{}\"", comparison));
    }
    if (!left || !right) {
        throw std::invalid_argument(
            fmt::format("\"{}\" and \"{}\" have no order", value, expected));
    }
    // No tolerance here: 0.30000001 > 0.3 holds, though "==" holds for the pair as well.
    return comparison == "<" ? *left < *right : *left > *right;
}

}  // namespace replay
