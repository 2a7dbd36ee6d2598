// One-instance access for the process-wide services (Client, ui::Engine, RequestBroker,
// DownloadManager, SaveRenderer, Favorite): Singleton<Client>::Ref().
#pragma once

template<class T>
class Singleton
{
public:
	// Built on the first call, whichever thread makes it (the language guards the
	// initialisation), and destroyed when the process ends.
	static T& Ref()
	{
		static T instance;
		return instance;
	}
};
