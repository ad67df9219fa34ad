/*
 * Checks values against a member's limits and puts those limits into words. Describe serves the
 * reference page, and the checks reuse the same wording in what they throw. The exceptions are
 * plain std::invalid_argument and carry no file or line.
 */
#include <fmt/format.h>

#include <stdexcept>

#include "engine/scene/type.h"
#include "engine/scene/value.h"

namespace engine {
namespace {

std::string Number(double number) {
    return PrintNumber(static_cast<float>(number));
}

}  // namespace

std::string Limits::Range() const {
    // Bounds of 0 and 10 give "0 to 10"; without either bound the text is empty.
    if (atLeast && atMost) {
        return fmt::format("{} to {}", Number(*atLeast), Number(*atMost));
    }
    if (atLeast) {
        return "at least " + Number(*atLeast);
    }
    return atMost ? "at most " + Number(*atMost) : "";
}

std::string Limits::Describe() const {
    std::vector<std::string> parts;
    if (atLeast || atMost) {
        parts.push_back(Range());
    }
    if (!oneOf.empty()) {
        parts.push_back(fmt::format("one of {}", fmt::join(oneOf, ", ")));
    }
    if (notEmpty) {
        parts.emplace_back("not empty");
    }
    // Joined as in "0 to 1; not empty"; no limits at all give an empty text.
    return fmt::format("{}", fmt::join(parts, "; "));
}

void Limits::CheckNumber(double number) const {
    // Both bounds are themselves allowed. With 0 to 10, 10 passes and 10.5 throws "must be 0 to
    // 10, not 10.5".
    const bool below = atLeast && number < *atLeast;
    const bool above = atMost && number > *atMost;
    if (below || above) {
        throw std::invalid_argument(fmt::format("must be {}, not {}", Range(), Number(number)));
    }
}

void Limits::CheckText(std::string_view text) const {
    if (notEmpty && text.empty()) {
        throw std::invalid_argument("must not be empty");
    }
    // The match is exact, including upper and lower case; an empty list of choices allows any
    // text.
    if (!oneOf.empty() && std::ranges::find(oneOf, text) == oneOf.end()) {
        throw std::invalid_argument(fmt::format("must be {}, not \"{}\"", Describe(), text));
    }
}

void Limits::CheckCount(size_t count) const {
    if (notEmpty && count == 0) {
        throw std::invalid_argument("must not be empty");
    }
}

}  // namespace engine
