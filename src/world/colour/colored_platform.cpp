/*
 * Makes each colour group of a platform solid or passable by the zone it stands in. SetColor
 * samples the zone at one point, the platform's position, so a platform across a boundary is
 * sorted as a whole.
 */
#include "world/colour/colored_platform.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"
#include "world/colour/color_manager.h"

namespace world {
namespace {

constexpr int SolidOrder = 5;
constexpr int PassThroughOrder = -5;

void SortGroup(Ref<Node> group, bool isSolid) {
    // A pill brick gives up its parts and stays on the layout's list.
    if (!group) {
        return;
    }
    for (const Ref<Node>& part : group->Children()) {
        // Only the direct children change layer, not the group node or anything deeper.
        part->SetLayer(isSolid ? ColorManager::GROUNDLAYERINDEX : ColorManager::DISABLELAYERINDEX);
        if (const Ref<SpriteRenderer> sprite = part->GetComponent<SpriteRenderer>()) {
            sprite->SortingOrder = isSolid ? SolidOrder : PassThroughOrder;
        }
    }
}

}  // namespace

REGISTER_COMPONENT(ColoredPlatform);

void ColoredPlatform::Describe(TypeInfo<ColoredPlatform>& type) {
    type.Query("IsRedSolid", &ColoredPlatform::IsRedSolid);
    type.Query("IsBlackSolid", &ColoredPlatform::IsBlackSolid);
    type.Operation("SetColor", &ColoredPlatform::SetColor);
}

void ColoredPlatform::DestroyAllChildren(Node& parent) {
    // Relies on DestroyNow taking the child off the list at once, or the loop would not end.
    while (parent.ChildCount() > 0) {
        parent.Child(0).DestroyNow();
    }
}

void ColoredPlatform::FindParts() {
    RedParts = GetNode().FindChild("RedParts");
    BlackParts = GetNode().FindChild("BlackParts");
}

void ColoredPlatform::SetColor() {
    FindParts();
    const ColorType zone = ColorManager::Instance->PositionColor(GetNode().Position());
    // In a black zone red is solid and black is not. In a grey zone both are solid.
    isRedSolid = zone != ColorType::Red;
    isBlackSolid = zone != ColorType::Black;
    SortGroup(RedParts, isRedSolid);
    SortGroup(BlackParts, isBlackSolid);
}

}  // namespace world
