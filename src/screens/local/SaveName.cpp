// The rule for typed save names.
#include "screens/local/SaveName.h"

// Checks a typed name whole, then byte by byte, and supplies the refusal text.
const char *const RefusedSaveNameMessage =
	"A save name cannot be \".\" or \"..\" and cannot contain \"/\", \"\\\" or control characters.";

bool IsAllowedSaveName(const std::string &name)
{
	if (name.empty() || name == "." || name == "..")
		return false;
	for (char c : name)
	{
		// Where char is signed, UTF-8 bytes would otherwise be negative and count as below 32.
		unsigned char byte = (unsigned char)c;
		if (byte == '/' || byte == '\\' || byte < 32 || byte == 127)
			return false;
	}
	return true;
}
