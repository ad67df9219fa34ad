/*
 * Checks that casts between Refs give the same pointer as dynamic_cast, for null, for unrelated
 * classes and for a second base class.
 */
#include <gmock/gmock.h>

#include "engine/core/ref.h"

namespace engine {
namespace {

struct Shape : Object {};
struct Round final : Shape {};
struct Square final : Shape {};
struct Corner {
    virtual ~Corner() = default;
};
// With two bases, the Corner part lies at another address than the Shape part, so a cast between
// them has to adjust the pointer and not merely relabel it.
struct Tile : Shape, Corner {};
struct Slab final : Tile {};

TEST(Refs, CastToAFinalClassAsDynamicCastDoes) {
    Round round;
    Slab slab;
    // Null is among the cases: each cast of it must give null.
    const Ref<Shape> shapes[] = {Ref<Shape>(round), Ref<Shape>(slab), nullptr};
    for (const Ref<Shape>& shape : shapes) {
        Shape* raw = shape.Get();
        EXPECT_EQ(shape.As<Round>().Get(), dynamic_cast<Round*>(raw));
        EXPECT_EQ(shape.As<Square>().Get(), dynamic_cast<Square*>(raw));
        EXPECT_EQ(shape.As<Slab>().Get(), dynamic_cast<Slab*>(raw));
        EXPECT_EQ(shape.As<Tile>().Get(), dynamic_cast<Tile*>(raw));
        EXPECT_EQ(shape.As<Corner>().Get(), dynamic_cast<Corner*>(raw));
    }
    EXPECT_EQ(Ref<Shape>(round).As<Round>().Get(), &round);
    EXPECT_EQ(Ref<Shape>(slab).As<Slab>().Get(), &slab);
    EXPECT_EQ(Ref<Shape>(slab).As<Corner>().Get(), static_cast<Corner*>(&slab));
    // A Ref to a part of an object casts to the whole of it too.
    EXPECT_EQ(Ref<Tile>(slab).As<Slab>().Get(), &slab);
}

}  // namespace
}  // namespace engine
