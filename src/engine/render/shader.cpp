#include "engine/render/shader.h"

#include <fmt/format.h>

#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/render/file_bytes.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

/// Each file is included once, which also ends rings of includes.
std::string Expand(const std::filesystem::path& file, std::set<std::filesystem::path>& seen) {
    if (!seen.insert(file.lexically_normal()).second)
        return {};

    constexpr std::string_view Include = "#include \"";
    std::istringstream lines(FileBytes(file));
    std::string source = "#line 1\n";
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.starts_with(Include)) {
            // The path is taken relative to the folder of the including file, not of the first
            // one.
            const auto name = line.substr(Include.size(), line.rfind('"') - Include.size());
            source += Expand(file.parent_path() / name, seen);
            source += fmt::format("#line {}\n", number + 1);
        } else {
            source += line + '\n';
        }
    }
    return source;
}

}  // namespace

Shader::Shader(std::string name, std::string text)
    : name(std::move(name)), source(std::move(text)) {
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("#pragma "))
            ReadPragma(line);
    }
}

std::shared_ptr<Shader> Shader::Load(const ResourceFile& file) {
    std::set<std::filesystem::path> seen;
    return std::make_shared<Shader>(file.DisplayName(), Expand(file.path, seen));
}

void Shader::ReadPragma(const std::string& line) {
    static const std::map<std::string, Blend> blends = {
        {"normal", Blend::Normal},
        {"add", Blend::Add},
        {"multiply", Blend::Multiply},
        {"replace", Blend::Replace},
    };
    std::string pragma, kind, first, second;
    // Missing words stay empty, so a tag without a value ends in the error below, as does an
    // unknown blend.
    std::istringstream(line) >> pragma >> kind >> first >> second;
    if (kind == "blend" && blends.contains(first)) {
        blend = blends.at(first);
    } else if (kind == "tag" && !second.empty()) {
        tags[first] = second;
    } else {
        throw std::runtime_error(fmt::format("cannot make sense of \"{}\"", line));
    }
}

std::string_view Shader::Tag(std::string_view tag) const {
    const auto found = tags.find(tag);
    // The view points into the stored tag, so it must not outlive the shader.
    return found == tags.end() ? std::string_view() : found->second;
}

}  // namespace engine
