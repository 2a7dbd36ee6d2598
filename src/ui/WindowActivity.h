// Activity and WindowActivity: the base of the screens that are plain windows and can be told
// to show, hide or exit (the colour picker, element search, file browser, profile and save
// screens). A WindowActivity shows itself when built; Exit hides it and has it deleted once
// the current event is done.
#pragma once
#include "ui/Window.h"

class Activity
{
public:
	virtual void Exit() = 0;
	virtual void Show() = 0;
	virtual void Hide() = 0;
	virtual ~Activity() = default;
};

class WindowActivity : public ui::Window, public Activity
{
public:
	WindowActivity(ui::Point position, ui::Point size);

	void Exit() override;
	void Show() override;
	void Hide() override;
};
