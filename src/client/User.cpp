// The session record's text helpers (see User.h).
#include "client/User.h"

namespace
{
bool SafeText(const std::string& text)
{
	// The explicit length 3 keeps the NUL in the search set; built from the bare literal, the
	// string would end before it and only CR and LF would be found.
	return text.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}
}

bool User::HasSafeTexts() const
{
	return SafeText(Username) && SafeText(SessionID) && SafeText(SessionKey);
}

const char* User::ElevationText(Elevation elevation)
{
	switch (elevation)
	{
	case ElevationAdmin:
		return "Admin";
	case ElevationMod:
		return "Mod";
	// Also catches values outside the enum.
	default:
		return "None";
	}
}

User::Elevation User::ElevationFromText(const std::string& text)
{
	if (text == "Admin")
		return ElevationAdmin;
	if (text == "Mod")
		return ElevationMod;
	return ElevationNone;
}
