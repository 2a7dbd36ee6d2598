// User: the login session record (who is logged in and the session tokens the save
// server gave). Client keeps the current one; everybody else gets copies.
#pragma once

#include <string>

class User
{
public:
	// The user's rank; the stored texts are "Admin", "Mod" and "None".
	enum Elevation
	{
		ElevationAdmin = 0,
		ElevationMod = 1,
		ElevationNone = 2,
	};

	int UserID = 0;  // 0: nobody is logged in
	std::string Username;
	std::string SessionID;   // sent as the header "X-Auth-Session-Key"
	std::string SessionKey;  // put into "Key=" address parameters
	Elevation UserElevation = ElevationNone;

	User() = default;
	User(int id, std::string name) : UserID(id), Username(std::move(name)) {}

	// True when no text of the session holds CR, LF or NUL: such a session could
	// smuggle extra lines into a request, so it is never restored or taken over.
	bool HasSafeTexts() const;

	static const char* ElevationText(Elevation elevation);
	// Exactly "Admin" or "Mod"; anything else is ElevationNone.
	static Elevation ElevationFromText(const std::string& text);
};
