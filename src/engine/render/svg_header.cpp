/*
 * Turns the attributes of an SVG's root element into a sprite's geometry and flags, by searching
 * the text and not by parsing XML. Parse cuts out the opening tag, and Numbers reads lists of
 * fixed length from it through Attribute. A malformed list throws, while an absent optional one
 * leaves the default.
 */
#include "engine/render/svg_header.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

std::optional<std::string> Attribute(std::string_view element, std::string_view name) {
    for (const char space : {' ', '\n', '\t'}) {
        // The leading space keeps a name from matching the tail of a longer one.
        const std::string opening = fmt::format("{}{}=", space, name);
        const std::size_t at = element.find(opening);
        if (at == std::string_view::npos)
            continue;
        const std::string_view quoted = element.substr(at + opening.size());
        if (!quoted.empty())
            return std::string(quoted.substr(1, quoted.find(quoted[0], 1) - 1));
    }
    return std::nullopt;
}

/// Empty when the attribute is absent.
std::vector<float> Numbers(std::string_view element, std::string_view name, std::size_t count) {
    const auto text = Attribute(element, name);
    if (!text)
        return {};
    std::istringstream stream(*text);
    std::vector<float> numbers;
    for (float number; stream >> number;)
        numbers.push_back(number);
    // The stream reaches its end only if all the text was read as numbers: "10px" stops at the
    // "p", and commas fail likewise.
    if (numbers.size() != count || !stream.eof()) {
        throw std::runtime_error(fmt::format("{} must be {} plain number(s)", name, count));
    }
    return numbers;
}

}  // namespace

SvgHeader SvgHeader::Parse(std::string_view svg) {
    // Without a root element `start` is the text's end, so `root` is empty and the viewBox check
    // throws.
    const std::size_t start = std::min(svg.find("<svg"), svg.size());
    const std::string_view root = svg.substr(start, svg.find('>', start) - start);

    const auto box = Numbers(root, "viewBox", 4);
    if (box.empty() || box[2] <= 0 || box[3] <= 0) {
        throw std::runtime_error("the svg element needs a viewBox with a width and a height");
    }
    const Vec2 size(box[2], box[3]);

    SvgHeader header;
    header.sprite.size = size / Sprite::PixelsPerUnit;
    if (const auto pivot = Numbers(root, "data-pivot", 2); !pivot.empty()) {
        // SVG's y runs down and the pivot's runs up. In a viewBox of "0 0 200 100", "50 25"
        // becomes (0.25, 0.75).
        header.sprite.pivot = {(pivot[0] - box[0]) / size.x, 1 - (pivot[1] - box[1]) / size.y};
    }
    if (auto slice = Numbers(root, "data-slice", 4); !slice.empty()) {
        for (float& margin : slice)
            margin /= Sprite::PixelsPerUnit;
        // The attribute lists top, right, bottom, left.
        header.sprite.border = {
            .left = slice[3], .bottom = slice[2], .right = slice[1], .top = slice[0]};
    }
    header.solid = Attribute(root, "data-solid") == "true";
    header.repeats = Attribute(root, "data-repeat") == "true";
    return header;
}

}  // namespace engine
