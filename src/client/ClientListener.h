// ClientListener: what screens implement to hear of changes in Client (the session, the
// message of the day, server notifications). Every notification does nothing unless
// overridden. A listener registers with Client::AddListener and must call
// Client::RemoveListener before it is destroyed.
#pragma once

#include <string>
#include <utility>

class Client;

class ClientListener
{
public:
	virtual ~ClientListener() = default;
	virtual void NotifyUpdateAvailable(Client*) {}
	virtual void NotifyAuthUserChanged(Client*) {}
	virtual void NotifyMessageOfTheDay(Client*) {}
	virtual void NotifyNewNotification(Client*, std::pair<std::string, std::string>) {}
};
