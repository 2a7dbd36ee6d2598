// The six quick options of the game screen, in the order the model lists them: sand effect,
// gravity field display, decorations, Newtonian gravity, ambient heat, and the console button.
// Built by GameModel::BuildQuickOptionMenu.
#pragma once

#include "game/QuickOption.h"

class GameController;

// "P": the sand effect; flipped on the world directly, so nothing else is told.
class SandEffectOption : public QuickOption
{
public:
	explicit SandEffectOption(GameModel *model);
	bool GetToggle() override;
	void perform() override;
};

// "G": the gravity field display.
class DrawGravOption : public QuickOption
{
public:
	explicit DrawGravOption(GameModel *model);
	bool GetToggle() override;
	void perform() override;
};

// "D": the decoration layer.
class DecorationsOption : public QuickOption
{
public:
	explicit DecorationsOption(GameModel *model);
	bool GetToggle() override;
	void perform() override;
};

// "N": Newtonian gravity.
class NGravityOption : public QuickOption
{
public:
	explicit NGravityOption(GameModel *model);
	bool GetToggle() override;
	void perform() override;
};

// "A": ambient heat.
class AHeatOption : public QuickOption
{
public:
	explicit AHeatOption(GameModel *model);
	bool GetToggle() override;
	void perform() override;
};

// "C": opens the console; never shown as on.
class ConsoleShowOption : public QuickOption
{
	GameController *c;  // not owned

public:
	ConsoleShowOption(GameModel *model, GameController *controller);
	bool GetToggle() override { return false; }
	void perform() override;
};
