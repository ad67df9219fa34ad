#include "engine/audio/idle_voice_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

// Smaller blocks than this are not the voice store, and not worth the search.
constexpr std::size_t SmallestStore = std::size_t{1} << 20;
// The voice store's address lies among the context's first fields.
constexpr std::size_t ContextWords = 64;

struct Mapping {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    bool anonymousAndWritable = false;
};

std::vector<Mapping> ReadMappings() {
    std::vector<Mapping> mappings;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string range;
        std::string permissions;
        std::string offset;
        std::string device;
        unsigned long inode = 1;
        fields >> range >> permissions >> offset >> device >> inode;
        const auto dash = range.find('-');
        if (!fields || dash == std::string::npos)
            continue;
        mappings.push_back({std::stoul(range.substr(0, dash), nullptr, 16),
                            std::stoul(range.substr(dash + 1), nullptr, 16),
                            permissions == "rw-p" && inode == 0});
    }
    return mappings;
}

const Mapping* Containing(const std::vector<Mapping>& mappings, std::uintptr_t address) {
    const auto found = std::ranges::find_if(mappings, [&](const Mapping& mapping) {
        return mapping.start <= address && address < mapping.end;
    });
    return found == mappings.end() ? nullptr : &*found;
}

/// A block of the C library's, from its heap or mapped on its own, has its length, with the
/// header before it, in the word before it.
std::optional<Mapping> LargeBlock(const std::vector<Mapping>& mappings, std::uintptr_t block) {
    constexpr std::uintptr_t Header = 2 * sizeof(std::size_t);
    constexpr std::size_t Flags = 7;
    const Mapping* holder = Containing(mappings, block - Header);
    if (block < Header || block % Header != 0 || !holder || !holder->anonymousAndWritable)
        return std::nullopt;
    const std::size_t length =
        *reinterpret_cast<const std::size_t*>(block - sizeof(std::size_t)) & ~Flags;
    if (length < SmallestStore || length > holder->end - (block - Header))
        return std::nullopt;
    return Mapping{block, block - Header + length, true};
}

/// Only the whole pages within the block.
std::size_t ReleaseZeroPages(const Mapping& mapping, std::size_t page) {
    const std::vector<char> zeros(page);
    std::size_t released = 0;
    for (std::uintptr_t at = (mapping.start + page - 1) / page * page; at + page <= mapping.end;
         at += page) {
        auto* const bytes = reinterpret_cast<char*>(at);
        if (std::memcmp(bytes, zeros.data(), page) == 0 && madvise(bytes, page, MADV_DONTNEED) == 0)
            released += page;
    }
    return released;
}

}  // namespace

std::size_t ReleaseIdleVoicePages(ALCcontext* context) {
#if defined(__GLIBC__)
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::vector<Mapping> mappings = ReadMappings();
    const auto start = reinterpret_cast<std::uintptr_t>(context);
    const Mapping* holder = Containing(mappings, start);
    if (!holder)
        return 0;
    const std::size_t words =
        std::min(ContextWords, (holder->end - start) / sizeof(std::uintptr_t));
    for (const std::uintptr_t word :
         std::span(reinterpret_cast<const std::uintptr_t*>(start), words)) {
        if (const auto store = LargeBlock(mappings, word))
            return ReleaseZeroPages(*store, page);
    }
#else
    (void)context;
#endif
    return 0;
}

}  // namespace engine
