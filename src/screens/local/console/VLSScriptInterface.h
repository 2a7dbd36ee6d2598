// VLSScriptInterface: the console's interpreter. The game controller makes it with itself and
// its model; it runs the console's lines in the VLSScript language on the model's world and keeps
// every input hook of the base, so the game handles its events as usual.
#pragma once

#include <memory>
#include <string>

#include "game/CommandInterface.h"

class VLSScript;

class VLSScriptInterface : public CommandInterface
{
	std::unique_ptr<VLSScript> script;

public:
	VLSScriptInterface(GameController *controller, GameModel *model);
	~VLSScriptInterface() override;

	int Command(std::string line) override;
	std::string FormatCommand(std::string line) override;
	virtual void Tick() {}
};
