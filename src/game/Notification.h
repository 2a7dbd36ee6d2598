// A notice shown on the game screen (from the save server, brought by a login). The game
// controller makes them, the game model keeps the list, the game view shows each as a button
// that runs Action() and a close button that removes it.
#pragma once

#include <string>

#include "common/Platform.h"

class Notification
{
public:
	std::string Message;

	explicit Notification(std::string message) : Message(std::move(message)) {}
	virtual ~Notification() = default;
	virtual void Action() {}
};

// A notice that opens its address in the user's browser when clicked.
class LinkNotification : public Notification
{
public:
	std::string Link;

	LinkNotification(std::string message, std::string link) : Notification(std::move(message)), Link(std::move(link)) {}
	void Action() override { Platform::OpenURI(Link); }
};
