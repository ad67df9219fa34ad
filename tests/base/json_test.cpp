/*
 * Pins down how Json values are written, parsed and converted, and how plain structs are filled
 * from them. Most cases compare Dump() text, since it shows key order, number format and escaping
 * at once. Item and Order serve the mapper case alone: one JsonFields list of names and members
 * drives both reading and writing.
 */
#include "base/json.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/json_mapper.h"

namespace base {
namespace {

using namespace std::string_literals;

TEST(Json, WritesCompactlyInInsertionOrder) {
    Json json = Json::Object({{"z", 1}, {"a", Json::Array({true, nullptr, "x"})}, {"gone", 0}});
    // Setting the existing key z changes its value but keeps its first place, while the new key m
    // goes to the end.
    json.Set("m", Json::Object()).Set("z", INT64_MIN).Remove("gone");
    EXPECT_EQ(json.Dump(), R"({"z":-9223372036854775808,"a":[true,null,"x"],"m":{}})");
    EXPECT_EQ(Json::Parse(json.Dump()), json);
    // The float 0.1f must not be written with the digits of its widened double, and NAN, which
    // JSON cannot express, becomes null.
    EXPECT_EQ(Json::Array({5.0, 0.1, 0.1f, NAN}).Dump(), "[5,0.1,0.1,null]");
}

TEST(Json, EscapesEverythingOutsidePrintableAscii) {
    // 😀 lies beyond 16 bits and so needs the surrogate pair d83d de00; the lone byte FF is not
    // UTF-8 and becomes fffd.
    EXPECT_EQ(Json("\"\\/\b\f\n\r\t\x01\x7F~中😀\xFF").Dump(),
              R"("\"\\/\b\f\n\r\t\u0001\u007f~\u4e2d\ud83d\ude00\ufffd")");
}

TEST(Json, ALaterKeyReplacesAnEarlierOneInPlace) {
    EXPECT_EQ(Json::ParseObject(R"({"a":1,"b":{"a":[2]},"a":{"c":3}})").Dump(),
              R"({"a":{"c":3},"b":{"a":[2]}})");
}

TEST(Json, BadTextReadsAsNothing) {
    const auto nested = [](std::size_t depth) {
        return std::string(depth, '[') + std::string(depth, ']');
    };
    EXPECT_TRUE(Json::Parse(nested(Json::MaxDepth)));
    // The s suffix keeps the embedded zero byte in the fourth text. The last one exceeds
    // MaxTextSize by its two quotes.
    for (const std::string& text :
         {""s, "{"s, "{} x"s, "{}\0x"s, "{'a':1}"s, "[1e999]"s, nested(Json::MaxDepth + 1),
          nested(200'000), '"' + std::string(Json::MaxTextSize, 'x') + '"'}) {
        EXPECT_EQ(Json::Parse(text), std::nullopt) << text.substr(0, 20);
    }
    EXPECT_THROW(Json::ParseObject("[]"), JsonError);
}

TEST(Json, ConvertsLooselyButNeverOverflows) {
    // Halves round to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
    const std::pair<Json, int> integers[] = {{" -12 ", -12}, {2.5, 2}, {3.5, 4}, {nullptr, 0}};
    for (const auto& [json, expected] : integers) {
        EXPECT_EQ(json.ToInt16(), expected) << json.Dump();
    }
    for (const char* text : {"32768", "\"1.5\"", "\"\"", "[]", "1e300", "18446744073709551615"}) {
        EXPECT_THROW(Json::Parse(text)->ToInt16(), JsonError) << text;
    }
    EXPECT_FALSE(Json("FALSE").ToBool());
    EXPECT_TRUE(Json(0.5).ToBool());
    EXPECT_THROW(Json("yes").ToBool(), JsonError);
    EXPECT_EQ(Json(true).ToText(), "True");
    EXPECT_THROW(Json().ToText(), JsonError);
}

struct Item {
    std::string name = "unnamed";

    static void JsonFields(auto& self, auto field) { field("name", self.name); }
};

struct Order {
    std::int64_t id = 0;
    int count = 1;
    std::optional<std::string> note = "none";
    std::vector<Item> items;

    static void JsonFields(auto& self, auto field) {
        field("id", self.id);
        field("count", self.count);
        field("note", self.note);
        field("items", self.items);
    }
};

TEST(JsonMapper, FillsByNameKeepsDefaultsAndWritesInFieldOrder) {
    // The id is 2^53 + 1, which a double cannot hold, so it must not pass through one. Null
    // empties the optional note but leaves count at its default of 1.
    const auto order = ParseRecord<Order>(
        R"({"items":[{"name":7},{}],"x":1,"note":null,"count":null,"id":"9007199254740993"})");
    EXPECT_EQ(ToJson(order).Dump(), R"({"id":9007199254740993,"count":1,"note":null,)"
                                    R"("items":[{"name":"7"},{"name":"unnamed"}]})");
    EXPECT_THROW(ParseRecord<Order>(R"({"items":[1]})"), JsonError);
    // This is 2^32, which would turn into 0 if it were cut to 32 bits.
    EXPECT_THROW(ParseRecord<Order>(R"({"count":4294967296})"), JsonError);
}

}  // namespace
}  // namespace base
