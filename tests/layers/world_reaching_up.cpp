// A world file that reaches up into the shell, in each spelling that the compiler takes: the
// build's check of includes refuses every one of them, and lets the world's own header be.
// clang-format off
#include "shell/flow/game_manager.h"
#include <shell/ui/panel_manager.h>
#  include "shell/audio/audio_manager.h"
  #include"shell/files/resources_loader.h"
#include "world/needs/sounds.h"
