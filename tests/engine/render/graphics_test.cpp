#include "engine/render/graphics.h"

#include <malloc.h>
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

/// The bytes that the C library has handed out and not had back; none under a sanitizer, whose
/// allocator keeps its own books.
long HeapInUse() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return 0;
#else
    return static_cast<long>(mallinfo2().uordblks);
#endif
}

TEST_F(GraphicsMemory, LetsTheDriversCompilerGoOnceTheProgramsAreMadeAndCompilesAgainLater) {
    app.WriteAsset("Material/Red.yaml", "{}");
    app.WriteAsset("Material/Red.frag", "vec4 Shade() { return vec4(1.0, 0.0, 0.0, 1.0); }");
    app.WriteAsset("Material/Blue.yaml", "{}");
    app.WriteAsset("Material/Blue.frag", "vec4 Shade() { return vec4(0.0, 0.0, 1.0, 1.0); }");
    Show("- SpriteRenderer: {Sprite: Sprite/Square, Material: Material/Red}");
    EXPECT_EQ(At(0, 0), Red);
    const long held = HeapInUse();

    // The next frame lets the compiler go: the software rasteriser's library of built-in
    // functions alone is 6.5 MB.
    Shoot();
    if (held > 0) {
        EXPECT_GT(held - HeapInUse(), 3'000'000);
    }

    // The driver makes what its compiler needs again for the next program.
    Show(R"(
- SpriteRenderer: {Sprite: Sprite/Square, Material: Material/Red}
- {at: [3, 0], SpriteRenderer: {Sprite: Sprite/Square, Material: Material/Blue}}
)");
    EXPECT_EQ(At(0, 0), Red);
    EXPECT_EQ(At(3, 0), Blue);
}

}  // namespace
}  // namespace engine
