#include "engine/ui/font_face_sweep.h"

#include "engine/render/text/font_face.h"
#include "engine/render/text/system_fonts.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"

namespace engine {

void FontFaceSweep::OnPhase(Phase phase) {
    // Before the first frame of the scene is drawn: the texts have had their fonts by then, from
    // the scene file or from the components that start with it. Only the texts that show count:
    // the hidden panels of the menus name every language's face, and one that opens later opens
    // its faces as it first lays out its text, while the game waits on the panel.
    Scenes& scenes = The<Scenes>();
    if (phase != Phase::Draw || scenes.SceneChanges() == sweptAfter) {
        return;
    }
    sweptAfter = scenes.SceneChanges();
    std::set<const FontFace*> named;
    for (const Ref<Text>& text : scenes.FindComponents<Text>()) {
        for (const FontFace* face : text->GetFont()->Faces()) {
            named.insert(face);
        }
    }
    The<SystemFonts>().CloseAllBut(named);
}

}  // namespace engine
