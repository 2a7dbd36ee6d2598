// QuickOption: one of the one-letter toggle buttons at the top of the game screen's right-hand
// column, bound to a setting of the world or the renderer, or to an action. The game model owns
// the list (GameModel::BuildQuickOptionMenu); the game view makes a button per option, performs
// the option when it is pressed and shows GetToggle() through a listener the option owns. The
// six options are in QuickOptions.h.
#pragma once

#include <string>
#include <vector>

class GameModel;
class QuickOption;

// Told when the option's value may have changed; the option owns and deletes its listeners.
class QuickOptionListener
{
public:
	virtual ~QuickOptionListener() = default;
	virtual void OnValueChanged(QuickOption *option) = 0;
};

class QuickOption
{
protected:
	std::vector<QuickOptionListener *> listeners;  // owned
	GameModel *m;  // the model whose setting the option reads and changes; not owned
	int type;      // Toggle for every option there is
	std::string icon;         // the button's label
	std::string description;  // the button's tool tip; may hold in-text colour codes

public:
	enum Type
	{
		Toggle = 0,
	};

	QuickOption(std::string icon, std::string description, GameModel *model, int type) :
		m(model), type(type), icon(std::move(icon)), description(std::move(description))
	{
	}
	virtual ~QuickOption()
	{
		for (QuickOptionListener *listener : listeners)
			delete listener;
	}
	QuickOption(const QuickOption &) = delete;
	QuickOption &operator=(const QuickOption &) = delete;

	// Carries out the option's action.
	virtual void perform() {}
	// Whether the option is on.
	virtual bool GetToggle() { return true; }
	// The chosen value and the number of choices of an option with several; no option has any.
	virtual int GetMutli() { return 0; }
	virtual int GetMultiCount() { return 0; }

	// The option owns the listener from now on.
	void AddListener(QuickOptionListener *listener) { listeners.push_back(listener); }
	std::vector<QuickOptionListener *> GetListeners() const { return listeners; }
	int GetType() const { return type; }
	std::string GetIcon() const { return icon; }
	std::string GetDescription() const { return description; }
};
