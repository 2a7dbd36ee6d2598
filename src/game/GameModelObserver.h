// What the game model tells the views that watch it: one call per kind of change, each naming
// the model that changed. A notification carries nothing else; the view reads what it needs
// from the model. The game view implements this; the model calls the observers in the order
// they registered (GameModel::AddObserver). Every call does nothing unless overridden.
#pragma once

#include <string>

class GameModel;

class GameModelObserver
{
public:
	virtual ~GameModelObserver() = default;

	virtual void NotifyMenuListChanged(GameModel *) {}
	virtual void NotifyToolListChanged(GameModel *) {}
	virtual void NotifyActiveToolsChanged(GameModel *) {}
	virtual void NotifyLastToolChanged(GameModel *) {}
	virtual void NotifyQuickOptionsChanged(GameModel *) {}
	virtual void NotifyColourSelectorVisibilityChanged(GameModel *) {}
	virtual void NotifyColourPresetsChanged(GameModel *) {}
	virtual void NotifyColourActivePresetChanged(GameModel *) {}
	virtual void NotifyColourSelectorColourChanged(GameModel *) {}
	virtual void NotifyRendererChanged(GameModel *) {}
	virtual void NotifySimulationChanged(GameModel *) {}
	virtual void NotifyUserChanged(GameModel *) {}
	virtual void NotifySaveChanged(GameModel *) {}
	virtual void NotifyPausedChanged(GameModel *) {}
	virtual void NotifyToolTipChanged(GameModel *) {}
	virtual void NotifyInfoTipChanged(GameModel *) {}
	virtual void NotifyBrushChanged(GameModel *) {}
	virtual void NotifyNotificationsChanged(GameModel *) {}
	virtual void NotifyZoomChanged(GameModel *) {}
	virtual void NotifyPlaceSaveChanged(GameModel *) {}
	// message: the line just logged.
	virtual void NotifyLogChanged(GameModel *, std::string) {}
};
