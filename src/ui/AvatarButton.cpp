// ui::AvatarButton: asking for the picture, drawing it and the click rules.
#include "ui/AvatarButton.h"

#include "client/requestbroker/RequestBroker.h"
#include "graphics/Graphics.h"
#include "ui/ContextMenu.h"

namespace ui
{

AvatarButton::AvatarButton(Point position, Point size, std::string userName)
	: Component(position, size), avatarImage(nullptr), userName(userName), avatarRequested(false), pressed(false),
	  action(nullptr)
{
}

AvatarButton::~AvatarButton()
{
	// A picture still on its way is freed by the broker instead of reaching a button that is gone.
	Singleton<RequestBroker>::Ref().DetachRequestListener(this);
	delete avatarImage;
	delete action;
}

void AvatarButton::OnContextMenuAction(int) {}

void AvatarButton::Tick(float)
{
	if (avatarImage || avatarRequested || userName.empty())
		return;
	avatarRequested = true;
	Singleton<RequestBroker>::Ref().RetrieveAvatar(userName, Size.X, Size.Y, this);
}

void AvatarButton::OnResponseReady(void *result, int)
{
	if (!result)
		return;
	delete avatarImage;
	avatarImage = (VideoBuffer *)result;
}

void AvatarButton::Draw(const Point &screenPos)
{
	if (avatarImage)
		GetGraphics()->draw_image(avatarImage, screenPos.X, screenPos.Y, 255);
}

void AvatarButton::OnMouseClick(int x, int y, unsigned button)
{
	if (button == 3)
	{
		if (menu)
			menu->Show(GetScreenPos() + Point(x, y));
		return;
	}
	pressed = true;
}

void AvatarButton::OnMouseUnclick(int, int, unsigned button)
{
	if (button != 1 || !pressed)
		return;
	pressed = false;
	DoAction();
}

void AvatarButton::DoAction()
{
	if (action)
		action->ActionCallback(this);
}

}
