// Where the client finds the frontend's save directory, without knowing the frontend.
// The host adapter installs its own query (LibRetro::GetSaveDir) with SetSaveDirSource at
// start-up, before anything builds Client; tests install a temporary folder. Until a
// source is installed, and whenever the source answers with an empty text, there is no
// save directory: the preferences, stamps and local files are then neither read nor
// written, and paths are never formed from the root folder instead.
// Safe on any thread.
#pragma once

#include <functional>
#include <string>

// Replaces the query that SaveDir asks. An empty function means "no save directory".
void SetSaveDirSource(std::function<std::string()> source);

// The save directory as the installed source gives it now (asked afresh on every call,
// since a frontend may change it), or "" when there is none. The first empty answer
// after a source is installed is announced once on standard output.
std::string SaveDir();

// SaveDir() + "/" + name, or "" when there is no save directory, so that callers never
// read or write a file at a path taken from the root folder.
std::string SaveDirPath(const std::string& name);

// The folder of the user's local saves (".vsc" files), or "" when there is no save directory.
std::string LocalSavesDir();
