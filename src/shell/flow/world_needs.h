#pragma once

namespace engine {
class Services;
}

namespace shell {

/// Gives the world what it asks of the game around it (world/needs): sound, resources, words,
/// the game's state and the on-screen controls, each answered by the shell's own managers.
void ProvideWorldNeeds(engine::Services& services);

}  // namespace shell
