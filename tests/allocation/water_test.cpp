// These tests have a program of their own, because counting allocations replaces operator new for
// all of it, which would hide mismatched deletes from the address sanitizer.

#include <gmock/gmock.h>

#include <cstdlib>
#include <new>

#include "engine/physics/edge_collider.h"
#include "support/game/playtest.h"
#include "world/colour/water_generator.h"
#include "world/colour/water_layout.h"

namespace {

thread_local int allocations = 0;

template <typename Work>
int AllocationsOf(Work work) {
    const int before = allocations;
    work();
    return allocations - before;
}

TEST(Allocation, WaterIsSteppedWithoutAny) {
    support::Playtest game;
    game.Play("start Level8-1\nwait 0.5");
    const auto layout = world::ColorManager::Instance.As<world::WaterLayout>();
    world::WaterGenerator& water = *layout->w2;
    const engine::EdgeCollider& surface = *layout->EdgeColliderCollisionRight;
    const float calmDepth = surface.Bounds().min.y;

    const auto swell = [&] {
        water.Wave(0.3f, {7, 0}, 3);
        for (int step = 0; step < 50; ++step) {
            water.SetHeight(water.Height - 0.01f);
            water.OnPhysicsStep();
            // Asking for them hands the new points to the solver.
            static_cast<void>(surface.Bounds());
        }
    };
    EXPECT_EQ(AllocationsOf(swell), 0);
    EXPECT_LT(surface.Bounds().min.y, calmDepth - 0.5f);

    EXPECT_GT(AllocationsOf([&] { game.Play("wait 0.1"); }), 0) << "nothing is being counted";
}

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size > 0 ? size : 1);
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
