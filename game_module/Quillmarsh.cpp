#include "Modules/ModuleManager.h"

// The game's own module: it names the project and answers as the game module. Its logic lives in Blueprint graphs
// and in the plug-in modules.
IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Quillmarsh, "Quillmarsh");
