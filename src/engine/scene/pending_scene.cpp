/*
 * Finds the scene's file at once on the calling thread and leaves the reading to a worker or, when
 * deferred, to Take, where a missing file also throws.
 */
#include "engine/scene/pending_scene.h"

#include "engine/core/application.h"
#include "engine/scene/resources.h"

namespace engine {

PendingScene::PendingScene(std::string sceneName, bool inBackground) : name(std::move(sceneName)) {
    const auto read = [name = name, file = The<Resources>().Find("Scenes/" + name, ".yaml")] {
        if (!file) {
            throw DataError("there is no file Scenes/" + name + ".yaml");
        }
        return file->ReadData();
    };
    content = std::async(inBackground ? std::launch::async : std::launch::deferred, read);
}

bool PendingScene::IsReady() const {
    // With virtual time Take blocks instead, so disk speed cannot shift the change to another
    // frame.
    return App().Options().virtualTime ||
           content.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

}  // namespace engine
