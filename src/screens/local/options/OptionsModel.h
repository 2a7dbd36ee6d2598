// OptionsModel: the simulation options as they live in the running world, the interface engine
// and the preferences. Every change is written at once and then shown by every view again.
#pragma once

#include <vector>

class GameModel;
class OptionsView;
class Simulation;

class OptionsModel
{
	GameModel *gameModel;   // not owned
	Simulation *simulation; // the game model's world
	std::vector<OptionsView *> observers; // not owned

	void notifySettingsChanged();

public:
	explicit OptionsModel(GameModel *gameModel);
	virtual ~OptionsModel() = default;

	void AddObserver(OptionsView *view);

	bool GetHeatSimulation();
	void SetHeatSimulation(bool state);
	bool GetAmbientHeatSimulation();
	void SetAmbientHeatSimulation(bool state);
	bool GetNewtonianGravity();
	void SetNewtonianGravity(bool state);
	bool GetWaterEqualisation();
	void SetWaterEqualisation(bool state);
	int GetAirMode();
	void SetAirMode(int mode);
	int GetGravityMode();
	void SetGravityMode(int mode);
	int GetEdgeMode();
	void SetEdgeMode(int mode);
	int GetScale();
	void SetScale(int scale);
	bool GetFullscreen();
	void SetFullscreen(bool fullscreen);
	bool GetFastQuit();
	void SetFastQuit(bool fastQuit);
	bool GetShowAvatars();
	void SetShowAvatars(bool state);
};
