// ui::AvatarButton: a user's avatar picture that reacts to a click. The save preview shows one
// for the author and one per comment, each opening that user's profile; the profile window
// shows one without an action. The picture is asked of RequestBroker on the first tick after
// the name is known and arrives, already resized, through Client::Tick.
#pragma once
#include "client/requestbroker/RequestListener.h"
#include "ui/Component.h"

#include <string>

class VideoBuffer;

namespace ui
{

class AvatarButton;

class AvatarButtonAction
{
public:
	virtual void ActionCallback(AvatarButton *sender) = 0;
	virtual ~AvatarButtonAction() = default;
};

class AvatarButton : public Component, public RequestListener
{
	VideoBuffer *avatarImage; // owned; null until delivered
	std::string userName;
	bool avatarRequested; // a failed request is not repeated
	bool pressed;
	AvatarButtonAction *action; // owned

public:
	AvatarButton(Point position, Point size, std::string userName);
	~AvatarButton() override;

	// Takes ownership; a replaced action is not deleted.
	void SetActionCallback(AvatarButtonAction *newAction) { action = newAction; }
	// The next tick asks for the new user's picture if none was asked for yet.
	void SetUserName(std::string name) { userName = name; }
	std::string GetUserName() const { return userName; }
	const VideoBuffer *GetAvatar() const { return avatarImage; }
	bool GetAvatarRequested() const { return avatarRequested; }

	void OnContextMenuAction(int item) override;
	void Tick(float dt) override;
	void Draw(const Point &screenPos) override;
	void OnMouseClick(int x, int y, unsigned button) override;
	void OnMouseUnclick(int x, int y, unsigned button) override;

	void OnResponseReady(void *result, int identifier) override;

	virtual void DoAction();
};

}
