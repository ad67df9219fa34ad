/*
 * Shows sprites at random places of a grid and rearranges them at intervals. OnStart gathers the
 * pieces and hides them; Appear starts the first scattering and lets the timer in OnFrame run,
 * which hides everything and scatters anew each time RandomInterval has passed. A scattering is a
 * routine that draws from its own copies of the piece and cell lists, so BgElements stays whole
 * for the next one.
 */
#include "world/performance/random_bg.h"

#include "base/log.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"
#include "world/camera/cameras_controller.h"

namespace world {
namespace {

// Removes what it picks, so that one scattering uses no cell or piece twice. The list must not be
// empty, since an item is read from it unconditionally.
template <typename T>
T TakeAny(std::vector<T>& items) {
    const auto chosen = items.begin() + The<Random>().Index(static_cast<int>(items.size()));
    const T item = *chosen;
    items.erase(chosen);
    return item;
}

}  // namespace

REGISTER_COMPONENT(RandomBG);

void RandomBG::Describe(TypeInfo<RandomBG>& type) {
    type.Field("Monster", &RandomBG::Monster);
    type.Field("MinLocalPos", &RandomBG::MinLocalPos);
    type.Field("MaxLocalPos", &RandomBG::MaxLocalPos);
    type.Field("MonsterSquare", &RandomBG::MonsterSquare);
    type.Field("RandomInterval", &RandomBG::RandomInterval);
    type.Field("AppearInterval", &RandomBG::AppearInterval);
    type.Field("isFollowWithCamera", &RandomBG::isFollowWithCamera);
    type.Field("AppearElementNum", &RandomBG::AppearElementNum);
    type.Field("BlockNum", &RandomBG::BlockNum);
    type.Field("AppearOnAwake", &RandomBG::AppearOnAwake);
    type.Field("Distance", &RandomBG::Distance);
    type.Operation("Appear", &RandomBG::Appear);
}

void RandomBG::OnStart() {
    for (const Ref<SpriteRenderer>& sprite : GetNode().GetComponentsInChildren<SpriteRenderer>()) {
        BgElements.emplace_back(sprite->GetNode());
    }
    HideAll();
    if (AppearOnAwake) {
        Appear();
    }
}

void RandomBG::Appear() {
    appeared = true;
    Start(Scatter());
}

void RandomBG::OnFrame() {
    if (isFollowWithCamera) {
        // This stands before the check of `appeared`, so the node follows the camera even while no
        // piece has been shown yet.
        GetNode().SetPosition(CamerasController::Instance()->GetNode().Position());
    }
    if (!appeared) {
        return;
    }
    curTime += The<Time>().Delta();
    if (curTime >= RandomInterval) {
        curTime = 0;
        HideAll();
        // A scattering that is still running is not stopped here, so RandomInterval has to outlast
        // it: 5 pieces at an AppearInterval of 0.5 need 2 s until the last one shows.
        Start(Scatter());
    }
}

void RandomBG::HideAll() {
    for (const Ref<Node>& piece : BgElements) {
        piece->SetActive(false);
    }
}

std::vector<Rect> RandomBG::FreeCells() const {
    // Bounds of (-6, -3) to (6, 3) with a BlockNum of (4, 2) give eight cells of 3 by 3.
    const Vec2 size = (MaxLocalPos - MinLocalPos) / Vec2(BlockNum);
    // The cells are in this node's local space, so the Monster's position is converted to it
    // first. A cell that the area overlaps even in part is dropped whole: in the grid above, a
    // MonsterSquare of (2, 2) around (1.5, 1.5) costs one cell and leaves seven.
    const Rect keptFree = Rect::Around(GetNode().ToLocal(Monster->Position()), MonsterSquare);
    std::vector<Rect> cells;
    for (int column = 0; column < BlockNum.x; ++column) {
        for (int row = 0; row < BlockNum.y; ++row) {
            const Rect cell{MinLocalPos + Vec2(column, row) * size,
                            MinLocalPos + Vec2(column + 1, row + 1) * size};
            if (!cell.Overlaps(keptFree)) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

Routine RandomBG::Scatter() {
    std::vector<Ref<Node>> pieces = BgElements;
    std::vector<Rect> cells = FreeCells();
    if (cells.empty()) {
        base::LogWarning("MonsterSquare is Too Big!");
    }
    Random& random = The<Random>();
    // Whichever runs out first ends the loop: with 5 pieces wanted but 3 free cells, 3 appear.
    for (int i = 0; i < AppearElementNum && !cells.empty() && !pieces.empty(); ++i) {
        const Rect cell = TakeAny(cells);
        const Ref<Node> piece = TakeAny(pieces);
        // Distance narrows the range on both sides: a cell from 0 to 3 with a Distance of 0.1
        // gives 0.1 to 2.9. It must stay below half the cell's size, or the lower bound passes the
        // upper one.
        piece->SetLocalPosition({random.Range(cell.min.x + Distance, cell.max.x - Distance),
                                 random.Range(cell.min.y + Distance, cell.max.y - Distance)});
        piece->SetActive(true);
        co_await Seconds(AppearInterval);
    }
}

}  // namespace world
