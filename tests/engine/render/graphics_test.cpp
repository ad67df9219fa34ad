#include "engine/render/graphics.h"

#include <unistd.h>

#include <fstream>
#include <vector>

#include "picture.h"

namespace engine {
namespace {

using GraphicsMemory = PictureTest;

std::size_t ResidentBytes() {
    std::size_t pages = 0;
    std::size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

TEST_F(GraphicsMemory, GivesThePagesOfFreedPicturesBackWhileSmallerThingsOutliveThem) {
    The<Graphics>();
    // Freeing a large block must not lead the allocator to take the next ones from its heap.
    delete[] new Pixel[2'000'000]{};

    std::vector<Bitmap> frames;
    std::vector<Bitmap> survivors;
    for (int i = 0; i < 30; ++i) {
        frames.emplace_back(400, 400, White);
        survivors.emplace_back(100, 100, White);
    }
    const std::size_t held = ResidentBytes();
    frames.clear();
    EXPECT_GT(held - ResidentBytes(), 15'000'000u);
}

}  // namespace
}  // namespace engine
