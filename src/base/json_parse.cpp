// Json::Parse. It lives apart from json.cpp and from Json::Dump because the JSON library is slow
// to compile: a change to one of the three then rebuilds quickly.

#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "base/json.h"
#include "base/text.h"

namespace base {

/// Builds a Json from the parser's events, without recursion and in time near to linear.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json TakeResult() { return std::move(result); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(std::int64_t number) override { return Add(number); }
    bool number_unsigned(std::uint64_t number) override {
        return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Begin(Json::Object()); }
    bool end_object() override { return End(); }
    bool start_array(std::size_t) override { return Begin(Json::Array()); }
    bool end_array() override { return End(); }

    bool key(std::string& name) override {
        Container& object = unfinished.back();
        auto& members = std::get<Json::Members>(object.json.value);
        const auto [entry, isNew] = object.positions.try_emplace(name, members.size());
        if (isNew) {
            members.emplace_back(std::move(name), Json());
        }
        object.current = entry->second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
        return false;
    }

private:
    struct Container {
        Json json;
        std::map<std::string, std::size_t> positions;
        std::size_t current = 0;
    };

    bool Begin(Json empty) {
        unfinished.push_back({.json = std::move(empty)});
        return unfinished.size() <= Json::MaxDepth;
    }

    bool End() {
        Json finished = std::move(unfinished.back().json);
        unfinished.pop_back();
        return Add(std::move(finished));
    }

    bool Add(Json json) {
        if (unfinished.empty()) {
            result = std::move(json);
        } else if (Container& parent = unfinished.back(); parent.json.IsArray()) {
            parent.json.Append(std::move(json));
        } else {
            std::get<Json::Members>(parent.json.value)[parent.current].second = std::move(json);
        }
        return true;
    }

    std::vector<Container> unfinished;
    Json result;
};

std::optional<Json> Json::Parse(std::string_view text) {
    JsonBuilder builder;
    // The parser would take a zero byte for the end of the text.
    if (text.size() > MaxTextSize || text.find('\0') != text.npos ||
        !nlohmann::json::sax_parse(SanitizeUtf8(text), &builder)) {
        return std::nullopt;
    }
    return builder.TakeResult();
}

}  // namespace base
