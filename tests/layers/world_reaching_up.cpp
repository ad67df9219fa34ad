// A world file that reaches up into the shell: the build's check of includes refuses it.
#include "shell/flow/game_manager.h"
#include "world/needs/sounds.h"
