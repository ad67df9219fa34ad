#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Names one object for as long as it lives, and no other object after it.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return slot != 0 && generations[slot] == generation; }
    auto operator<=>(const ObjectId&) const = default;

private:
    friend class Object;
    static inline const uint32_t* generations = nullptr;
};

/// Base of everything that a Ref can point at. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id; }
    /// How the log names this object.
    virtual std::string Path() const { return "object"; }

protected:
    /// Makes every Ref to this object absent, ahead of the release of its memory.
    void Retire();

private:
    ObjectId id;
};

}  // namespace engine
