// ProfileActivity: the window with one user's public profile from the save server (name,
// avatar, age, location, website, save statistics, biography). On the logged-in user's own
// profile the location and the biography can be edited and saved, and a button opens the
// server's avatar page. Opened by the game screen's profile entry and by any avatar of the save
// preview; it shows itself, loads and saves through the request worker without blocking the
// frame, and deletes itself when it closes, so whoever opens it keeps no pointer.
#pragma once

#include <string>

#include "client/UserInfo.h"
#include "client/requestbroker/RequestListener.h"
#include "ui/WindowActivity.h"

namespace ui
{
class Button;
class Label;
class ScrollPanel;
}

class ProfileActivity : public WindowActivity, public RequestListener
{
	class CloseAction;
	class SaveAction;
	class EditAvatarAction;
	class BioChangedAction;

	ui::ScrollPanel *scrollPanel; // made when the profile arrives
	ui::Label *locationField;     // a text box on one's own profile
	ui::Label *bioField;          // a text box on one's own profile
	UserInfo info;
	bool editable;
	bool loading;
	bool saving;
	bool doError;
	std::string errorText;
	ui::Button *saveButton; // own profile only
	bool saved;             // the server took the edits: the window closes on its next tick

	void save();
	// The save failed: the edits stay, and Save can be pressed again.
	void saveFailed();

public:
	static constexpr int Width = 236;
	static constexpr int Height = 300;

	explicit ProfileActivity(std::string userName);
	~ProfileActivity() override;

	void setUserInfo(UserInfo newInfo);
	// Keeps the end of the biography in view while it grows.
	void ResizeArea();

	void OnResponseReady(void *result, int identifier) override;
	void OnResponseFailed(int identifier) override;

	void OnTick(float dt) override;
	void OnDraw() override;
	void OnTryExit(ExitMethod method) override;

	bool GetEditable() const { return editable; }
	bool GetLoading() const { return loading; }
	bool GetSaving() const { return saving; }
	const UserInfo &GetInfo() const { return info; }
	ui::ScrollPanel *GetScrollPanel() { return scrollPanel; }
	ui::Label *GetLocationField() { return locationField; }
	ui::Label *GetBioField() { return bioField; }
	ui::Button *GetSaveButton() { return saveButton; }
};
