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

// The C library's allocator marks its blocks as read below; the sanitizers' allocators lay out
// blocks in their own way.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
constexpr bool IsGnuAllocator = true;
#else
constexpr bool IsGnuAllocator = false;
#endif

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

/// A block that the C library handed out has its length, with the header before it, in the word
/// before it. A block mapped on its own is marked so and starts a page; one from the heap is
/// followed by a block that marks its neighbour as in use.
std::optional<Mapping> LargeBlock(const std::vector<Mapping>& mappings, std::uintptr_t block,
                                  std::size_t page) {
    constexpr std::uintptr_t Header = 2 * sizeof(std::size_t);
    constexpr std::size_t InUse = 1;
    constexpr std::size_t IsMapped = 2;
    constexpr std::size_t Flags = 7;
    if (block < Header || block % Header != 0)
        return std::nullopt;
    const std::uintptr_t start = block - Header;
    const Mapping* holder = Containing(mappings, start);
    if (!holder || !holder->anonymousAndWritable)
        return std::nullopt;
    const auto word = [](std::uintptr_t at) { return *reinterpret_cast<const std::size_t*>(at); };
    const std::size_t flags = word(block - sizeof(std::size_t)) & Flags;
    const std::size_t length = word(block - sizeof(std::size_t)) & ~Flags;
    if (length < SmallestStore || length > holder->end - start)
        return std::nullopt;
    const bool mapped = (flags & IsMapped) != 0 && start % page == 0;
    const bool fromHeap = (flags & IsMapped) == 0 && length + Header <= holder->end - start &&
                          (word(start + length + sizeof(std::size_t)) & InUse) != 0;
    if (!mapped && !fromHeap)
        return std::nullopt;
    return Mapping{block, start + length, true};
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
    if constexpr (!IsGnuAllocator)
        return 0;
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
        if (const auto store = LargeBlock(mappings, word, page))
            return ReleaseZeroPages(*store, page);
    }
    return 0;
}

}  // namespace engine
