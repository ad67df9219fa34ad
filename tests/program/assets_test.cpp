// Whatever code or data names must exist. Language keys have a test of their own.

#include <gmock/gmock.h>

#include <regex>
#include <span>

#include "base/files.h"
#include "engine/audio/vorbis_reader.h"
#include "engine/scene/resources.h"
#include "support/game/playtest.h"
#include "support/source_folder.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(support::SourceFolder() / folder)) {
        if (entry.path().extension() == extension) {
            files.push_back(entry.path());
        }
    }
    return files;
}

/// The first group of every match in those files, with a file that holds it.
std::map<std::string, fs::path> Named(const std::vector<fs::path>& files, std::string_view hint,
                                      const std::string& pattern) {
    const std::regex expression(pattern);
    std::map<std::string, fs::path> names;
    for (const fs::path& file : files) {
        std::istringstream lines(*base::ReadFile(file));
        for (std::string line; std::getline(lines, line);) {
            std::smatch match;
            if (line.find(hint) != line.npos && std::regex_search(line, match, expression)) {
                names[match[1]] = file;
            }
        }
    }
    EXPECT_FALSE(names.empty()) << pattern << " no longer finds anything";
    return names;
}

/// Whether any sample of the clip reaches a hundredth of full scale, about -40 dB.
bool IsHeard(const fs::path& clip) {
    engine::VorbisReader reader(clip);
    std::vector<std::int16_t> samples(16384);
    while (const std::size_t count = reader.Read(samples)) {
        if (std::ranges::any_of(samples.begin(), samples.begin() + count,
                                [](std::int16_t sample) { return std::abs(sample) >= 328; })) {
            return true;
        }
    }
    return false;
}

/// The mean square of the first and of the last half second of a clip, in dB.
std::pair<double, double> OpeningAndClosingLevels(const fs::path& clip) {
    engine::VorbisReader reader(clip);
    std::vector<std::int16_t> samples(
        static_cast<std::size_t>((reader.Seconds() + 1) * reader.Rate() * reader.Channels()));
    samples.resize(reader.Read(samples));
    const std::size_t half = static_cast<std::size_t>(reader.Rate() / 2 * reader.Channels());
    const auto level = [](std::span<const std::int16_t> part) {
        double sum = 0;
        for (const std::int16_t sample : part) {
            sum += static_cast<double>(sample) * sample;
        }
        return 10 * std::log10(sum / part.size() / (32768.0 * 32768.0) + 1e-12);
    };
    return {level(std::span(samples).first(half)), level(std::span(samples).last(half))};
}

bool IsAsset(std::initializer_list<std::string> names, std::string_view extension) {
    return std::ranges::any_of(names, [&](const std::string& name) {
        return engine::The<engine::Resources>().Find(name, extension).has_value();
    });
}

// Loading a scene checks every component, field, operation, reference and resource in it.
TEST(Assets, EverySceneLoadsAndStartsWithoutAnError) {
    for (const fs::path& scene : FilesBelow("assets/Scenes", ".yaml")) {
        const std::string name = scene.stem();
        support::Playtest().Play("start " + name + "\nwait 1");
    }
}

TEST(Assets, EverySoundThatIsPlayedByNameExists) {
    const support::Playtest game;
    auto names = Named(FilesBelow("src", ".cpp"), "Play",
                       R"re((?:PlayEffect|PlaySound|PlayBGM)\("(\w+)"[,)])re");
    names.merge(Named(FilesBelow("assets", ".yaml"), ".Play",
                      R"re(Audio\w+\.Play(?:BGM|Sound)\w* (\w+))re"));
    for (const auto& [name, file] : names) {
        EXPECT_TRUE(IsAsset(
            {"Audio/Sounds/" + name, "Audio/Musics/" + name, "Audio/Performance/" + name}, ".ogg"))
            << name << " in " << file;
    }
}

// The baking tool keeps to these too, but a file can be committed without it.
TEST(Assets, AllMediaFitIn25MegabytesAndNoClipIsSilent) {
    std::uintmax_t bytes = 0;
    for (const std::string_view extension : {".ogg", ".ogv"}) {
        for (const fs::path& file : FilesBelow("assets", extension)) {
            bytes += fs::file_size(file);
        }
    }
    EXPECT_LE(bytes, 25'000'000u);

    for (const fs::path& clip : FilesBelow("assets/Audio", ".ogg")) {
        EXPECT_TRUE(IsHeard(clip)) << clip;
    }
}

// A loop whose end has died away is heard to start again, however exactly its length fits.
TEST(Assets, EveryLoopOfMusicSoundsOnUpToItsSeam) {
    constexpr double MostDrop = 15;  // dB; the other loops fall by 11 at most
    const auto loops = Named(FilesBelow("media/music", ".abc"), "% clip", R"(^% clip (\S+) loop)");
    for (const auto& [name, score] : loops) {
        const auto [opening, closing] =
            OpeningAndClosingLevels(support::SourceFolder() / "assets/Audio" / (name + ".ogg"));
        EXPECT_GT(closing, opening - MostDrop) << name << " of " << score.filename();
    }
}

TEST(Assets, EveryPanelAndTemplateThatCodeNamesExists) {
    const support::Playtest game;
    const std::vector<fs::path> sources = FilesBelow("src", ".cpp");
    for (const auto& [name, file] : Named(sources, "Panel", R"re(Panel\("(\w+)")re")) {
        EXPECT_TRUE(IsAsset({"Panel/" + name}, ".yaml")) << name << " in " << file;
    }
    for (const auto& [name, file] : Named(sources, "\"Prefab", R"re("(Prefab/[\w/]*\w)")re")) {
        EXPECT_TRUE(IsAsset({name}, ".yaml")) << name << " in " << file;
    }
}

}  // namespace
