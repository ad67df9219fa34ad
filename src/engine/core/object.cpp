#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

struct SlotTable {
    std::vector<uint32_t> generations{0};  // slot 0 stands for "nothing"
    std::vector<uint32_t> freeSlots;
};

SlotTable& Slots() {
    // Never destroyed, since a static Ref may be read at any time.
    static auto* table = new SlotTable;
    return *table;
}

}  // namespace

Object::Object() {
    SlotTable& table = Slots();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(table.generations.size());
        table.generations.push_back(0);
        ObjectId::generations = table.generations.data();
    }
    id.slot = table.freeSlots.back();
    id.generation = table.generations[id.slot];
    table.freeSlots.pop_back();
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    if (id.IsAlive()) {
        ++Slots().generations[id.slot];
        Slots().freeSlots.push_back(id.slot);
    }
}

}  // namespace engine
