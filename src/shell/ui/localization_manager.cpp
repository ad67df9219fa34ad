/*
 * Reads a language file into a map from key to text and answers lookups from it. SetLanguage goes
 * through LoadLanguage, which replaces the whole map. Parse first has comments and surplus blank
 * lines removed, then splits each line at its equals sign.
 */
#include "shell/ui/localization_manager.h"

#include "base/log.h"
#include "base/text.h"
#include "shell/files/resources_loader.h"

namespace shell {
namespace {

/// A "//" only begins a comment on a line that ends with CR LF.
void CutLineComment(std::string& line) {
    const size_t start = line.find("//");
    if (start != std::string::npos && line.ends_with('\r')) {
        // The final CR stays, because CleanLines tests for it later: "a=b//c\r" has start 3 and
        // size 7, so three characters go and "a=b\r" remains.
        line.erase(start, line.size() - 1 - start);
    }
}

void CutBlockComment(std::string& line) {
    const size_t start = line.find("/*");
    const size_t end = line.rfind("*/");
    if (start != std::string::npos && end != std::string::npos && end >= start + 2) {
        line.erase(start, end + 2 - start);
    }
}

/// The lines without their comments, and with every run of CR LF pairs shrunk to one.
std::vector<std::string> CleanLines(std::string_view file) {
    std::vector<std::string> pieces = base::Split(file, "\n");
    std::vector<std::string> lines;
    for (std::string& line : pieces) {
        const bool hasLineFeed = &line != &pieces.back();
        if (hasLineFeed) {
            CutLineComment(line);
        }
        CutBlockComment(line);
        const bool followsPair = !lines.empty() && lines.back().ends_with('\r');
        if (!(hasLineFeed && line == "\r" && followsPair)) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

}  // namespace

const std::map<LanguageEnum, std::string>& LocalizationManager::LanguageMap() {
    using enum LanguageEnum;
    static const std::map<LanguageEnum, std::string> names{
        {en_us, "English"},  {de_de, "Deutsch"}, {fr_fr, "Français"}, {it_it, "Italiano"},
        {es_es, "Español"},  {ja_jp, "日本語"},  {ko_kr, "한국어"},   {zh_cn, "简体中文"},
        {zh_tw, "繁體中文"}, {pl_pl, "Polski"},
    };
    return names;
}

LocalizationManager::Table LocalizationManager::Parse(std::string_view file) {
    Table table;
    for (const std::string& line : CleanLines(base::WithoutByteOrderMark(file))) {
        if (line.empty()) {
            continue;
        }
        const std::vector<std::string> parts = base::Split(line, "=");
        // A value cannot hold an equals sign: "k=a=b" gives three parts and ends the reading, with
        // the earlier entries kept.
        if (parts.size() != 2) {
            base::LogError("语言文件读取错误");
            break;
        }
        // emplace keeps the first text when a key occurs twice.
        table.emplace(parts[0], base::ReplaceAll(parts[1], "[n]", "\n"));
    }
    return table;
}

void LocalizationManager::SetLanguage(LanguageEnum value) {
    // Loading comes first: if it throws, both the old language and the old map remain.
    LoadLanguage(value);
    language = value;
}

void LocalizationManager::LoadLanguage(LanguageEnum lang) {
    const Asset<TextAsset> file = ResourcesLoader::LoadLangFile(LanguageName(lang));
    if (!file) {
        throw std::runtime_error("there is no language file for " + LanguageName(lang));
    }
    langMap = Parse(file->text);
}

std::string LocalizationManager::GetValue(std::string_view key) const {
    const auto entry = langMap.find(key);
    if (entry == langMap.end()) {
        base::LogWarning("key {}不存在！", key);
        return "";
    }
    return entry->second;
}

}  // namespace shell
