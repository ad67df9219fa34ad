/*
 * Turns Data into typed values and typed values into the text that is shown for them. Each
 * ReadValue overload writes its result through its first argument and reports data that does not
 * fit through Data::Fail, after which the code here counts on not going on. Lists of numbers share
 * ReadNumbers, which hands back a Vec4 for the caller to narrow. The enumeration helpers share one
 * format, a string of names with spaces between them, in which a name's position is its value.
 */
#include "engine/scene/value.h"

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/scene/node.h"
#include "engine/scene/node_path.h"

namespace engine {
namespace {

Vec4 ReadNumbers(const Data& data, size_t count) {
    // The result is a Vec4, so count must not exceed 4. Components past count stay 0.
    if (!data.IsList() || data.Items().size() != count) {
        data.Fail(fmt::format("expected a list of {} numbers", count));
    }
    Vec4 numbers(0);
    for (size_t i = 0; i < count; ++i) {
        numbers[i] = data.Items()[i].Number();
    }
    return numbers;
}

Color ReadColorText(const Data& data) {
    // A project colour wins over a notation that Color::Parse would accept. The text of the entry
    // goes straight to Color::Parse, so one named colour cannot refer to another.
    const Data* named = The<Project>().Section("colors").Find(data.Text());
    const std::optional<Color> color = Color::Parse((named ? *named : data).Text());
    if (!color) {
        data.Fail(fmt::format("unknown colour \"{}\"", data.Text()));
    }
    return *color;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        // For the last word find gives npos and substr takes the rest, and std::min keeps
        // remove_prefix within the text: "A BC" gives "A", drops two characters, then gives "BC"
        // and drops two, not three. Two spaces in a row would add an empty word and shift the
        // index of every name after it. The views point into the caller's text, which must outlive
        // them.
        words.push_back(text.substr(0, text.find(' ')));
        text.remove_prefix(std::min(words.back().size() + 1, text.size()));
    }
    return words;
}

}  // namespace

void ReadValue(bool& value, const Data& data, const ReadContext&) {
    value = data.Bool();
}

void ReadValue(int& value, const Data& data, const ReadContext&) {
    // Checked before the cast, which would otherwise wrap a number that int cannot hold.
    if (!std::in_range<int>(data.Integer())) {
        data.Fail("the number is too large");
    }
    value = static_cast<int>(data.Integer());
}

void ReadValue(int64_t& value, const Data& data, const ReadContext&) {
    value = data.Integer();
}

void ReadValue(float& value, const Data& data, const ReadContext&) {
    value = static_cast<float>(data.Number());
}

void ReadValue(double& value, const Data& data, const ReadContext&) {
    value = data.Number();
}

void ReadValue(std::string& value, const Data& data, const ReadContext&) {
    value = data.Text();
}

void ReadValue(Vec2& value, const Data& data, const ReadContext&) {
    value = data.IsScalar() ? Vec2(data.Number()) : Vec2(ReadNumbers(data, 2));
}

void ReadValue(IVec2& value, const Data& data, const ReadContext&) {
    // The conversion drops fractions: [1.9, -1.9] becomes (1, -1).
    value = IVec2(ReadNumbers(data, 2));
}

void ReadValue(Vec3& value, const Data& data, const ReadContext&) {
    value = Vec3(ReadNumbers(data, 3));
}

void ReadValue(Vec4& value, const Data& data, const ReadContext&) {
    value = ReadNumbers(data, 4);
}

void ReadValue(Rect& value, const Data& data, const ReadContext&) {
    const Vec4 edges = ReadNumbers(data, 4);
    value = {{edges.x, edges.y}, {edges.z, edges.w}};
}

void ReadValue(Color& value, const Data& data, const ReadContext&) {
    // Text is a name or a notation, and the length of a list picks its form. Lists of any length
    // but 2, 3 or 4 end in the last branch, where ReadNumbers refuses them.
    if (!data.IsList()) {
        value = ReadColorText(data);
    } else if (data.Items().size() == 2) {
        value = ReadColorText(data.Items()[0]).WithAlpha(data.Items()[1].Number());
    } else if (data.Items().size() == 3) {
        value = FromNumbers<Color>(ReadNumbers(data, 3)).WithAlpha(1);
    } else {
        value = FromNumbers<Color>(ReadNumbers(data, 4));
    }
}

void ReadValue(LayerMask& value, const Data& data, const ReadContext&) {
    // Cleared first, because the loop only adds layers. An empty list thus gives an empty mask.
    value = {};
    for (const Data& layer : data.OneOrMany()) {
        value = value | LayerMask::Of(The<Project>().ReadLayer(layer));
    }
}

void ReadValue(Data& value, const Data& data, const ReadContext&) {
    value = data;
}

void ReadValue(Ref<Node>& value, const Data& data, const ReadContext& context) {
    // Null clears the reference, while a path that leads nowhere is an error.
    value = data.IsNull() ? nullptr : FindNode(data.Text(), context.origin);
    if (!value && !data.IsNull()) {
        data.Fail(fmt::format("there is no node \"{}\"", data.Text()));
    }
}

Ref<Component> ReadComponent(const Data& data, const ReadContext& context,
                             bool (*matches)(Component&), const std::type_info& wanted) {
    // Null data passes through as a null reference. A node without a match fails at the end, and
    // `wanted` serves only that message.
    const auto node = Read<Ref<Node>>(data, context);
    if (!node) {
        return nullptr;
    }
    for (const Ref<Component>& component : node->GetComponents<Component>()) {
        if (matches(*component)) {
            return component;
        }
    }
    data.Fail(fmt::format("\"{}\" has no {}", node->Path(), TypeName(wanted)));
}

std::optional<int> FindEnumName(std::string_view names, std::string_view name) {
    const std::vector<std::string_view> words = Words(names);
    const auto found = std::ranges::find(words, name);
    return found != words.end() ? std::optional<int>(found - words.begin()) : std::nullopt;
}

std::string EnumNameAt(std::string_view names, int index) {
    const std::vector<std::string_view> words = Words(names);
    // A value outside the list prints as its number: with names "A B C", 1 gives "B" and 5 gives
    // "5".
    return index >= 0 && index < std::ssize(words) ? std::string(words[index])
                                                   : std::to_string(index);
}

int ReadEnum(std::string_view names, const Data& data) {
    const std::optional<int> index = FindEnumName(names, data.Text());
    if (!index) {
        data.Fail(fmt::format("\"{}\" is none of: {}", data.Text(), names));
    }
    return *index;
}

std::string PrintNumber(float number) {
    return fmt::format("{}", number == 0 ? 0.0f : number);  // never "-0"
}

std::string PrintNumbers(Vec4 numbers, int count) {
    // The first number is printed whatever count is, so count must be from 1 to 4.
    std::string text = PrintNumber(numbers[0]);
    for (int i = 1; i < count; ++i) {
        text += "," + PrintNumber(numbers[i]);
    }
    return text;
}

std::string PrintColor(Color color) {
    // The clamp keeps each channel to two hex digits: 0.5 gives 128, "80", while an unclamped 2
    // would give 510, "1fe".
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a));
}

std::string PrintObject(const Object* object) {
    return object ? object->Path() : "none";
}

}  // namespace engine
