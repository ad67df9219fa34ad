#pragma once

#include <future>
#include <string>

#include "engine/scene/data.h"

namespace engine {

/// The file of a scene that has been asked for, on its way from the disk.
class PendingScene {
public:
    PendingScene(std::string name, bool inBackground);

    const std::string& Name() const { return name; }
    bool IsReady() const;
    /// Throws when the file is missing or malformed.
    Data Take() { return content.get(); }

private:
    std::string name;
    std::future<Data> content;
};

}  // namespace engine
