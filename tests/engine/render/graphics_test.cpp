#include "engine/render/graphics.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <vector>

#include "engine/scene/resources.h"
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

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool IsHeapCounted = false;  // the sanitizer's allocator keeps its own books
#else
constexpr bool IsHeapCounted = true;
#endif

/// The bytes that the C library has handed out and not had back.
long HeapInUse() {
    return IsHeapCounted ? static_cast<long>(mallinfo2().uordblks) : 0;
}

TEST_F(GraphicsMemory, LetsTheDriversCompilerGoOnceTheProgramsAreMadeAndCompilesAgainLater) {
    app.WriteAsset("Material/Red.yaml", "{}");
    app.WriteAsset("Material/Red.frag", "vec4 Shade() { return vec4(1.0, 0.0, 0.0, 1.0); }");
    app.WriteAsset("Material/Blue.yaml", "{}");
    app.WriteAsset("Material/Blue.frag", "vec4 Shade() { return vec4(0.0, 0.0, 1.0, 1.0); }");
    Show("- SpriteRenderer: {Sprite: Sprite/Square, Material: Material/Red}");
    EXPECT_EQ(At(0, 0), Red);
    // Past what a scene's first frames free of their own.
    for (int frame = 0; frame < 5; ++frame)
        Shoot();

    // A program made between frames, as where a material asks whether its shader compiles, holds
    // the compiler until the next frame begins.
    ASSERT_TRUE(The<Graphics>().Compiles(*The<Resources>().Load<Shader>("Material/Blue")));
    const long held = HeapInUse();
    Shoot();
    if (IsHeapCounted) {
        // The software rasteriser's library of built-in functions alone is 6.5 MiB.
        EXPECT_GT(held - HeapInUse(), 3'000'000);
    }

    // Drawn with a program made after the compiler was let go.
    Show(R"(
- SpriteRenderer: {Sprite: Sprite/Square, Material: Material/Red}
- {at: [3, 0], SpriteRenderer: {Sprite: Sprite/Square, Material: Material/Blue}}
)");
    EXPECT_EQ(At(0, 0), Red);
    EXPECT_EQ(At(3, 0), Blue);
}

}  // namespace
}  // namespace engine
