// ControllerCallback: what a sub-screen's controller calls when its screen closes. The screen
// that opens another hands one over; the sub-screen's controller owns it and deletes it with
// itself.
#pragma once

class ControllerCallback
{
public:
	ControllerCallback() = default;
	virtual void ControllerExit() {}
	virtual ~ControllerCallback() = default;
};
