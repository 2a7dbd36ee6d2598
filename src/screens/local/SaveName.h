// What a typed save name may be. The save-to-disk dialog and the local save browser's rename
// turn the name straight into a file name inside the saves folder, so a name that could reach
// another folder, or that no file system shows sensibly, is refused before any path is made.
#pragma once

#include <string>

// False for an empty name, "." and "..", and names holding "/", "\", NUL or another control
// byte (below 32, or 127).
bool IsAllowedSaveName(const std::string &name);

// The error shown when a typed name is refused.
extern const char *const RefusedSaveNameMessage;
