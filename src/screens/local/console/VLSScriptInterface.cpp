// The console's interpreter: the language over the game model's world, with the game's own
// operations for loading a save, resetting sparks and quitting.
#include "screens/local/console/VLSScriptInterface.h"

#include "common/Singleton.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "screens/local/console/VLSScript.h"
#include "ui/Engine.h"

VLSScriptInterface::VLSScriptInterface(GameController *controller, GameModel *model) :
	CommandInterface(controller, model)
{
	VLSScript::Hooks hooks;
	hooks.propertyOffset = [this](const std::string &name, int &format) {
		FormatType found = FormatInt;
		int offset = GetPropertyOffset(name, found);
		format = found;
		return offset;
	};
	// The current version of the save, shown in its preview rather than opened at once.
	hooks.openSave = [this](int saveID) { gameController->OpenSavePreview(saveID, 0, false); };
	hooks.resetSpark = [this] { gameController->ResetSpark(); };
	hooks.quit = [] { Singleton<ui::Engine>::Ref().Exit(); };
	script = std::make_unique<VLSScript>(model->GetSimulation(), hooks);
}

VLSScriptInterface::~VLSScriptInterface() = default;

int VLSScriptInterface::Command(std::string line)
{
	return script->Command(line, lastError);
}

std::string VLSScriptInterface::FormatCommand(std::string line)
{
	return script->FormatCommand(line);
}
