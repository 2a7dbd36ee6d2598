// SaveFile: one local save file or stamp with the name shown for it, why it could not be
// loaded, and the GameSave and Thumbnail loaded from it (both owned).
#pragma once

#include <string>

class GameSave;
class Thumbnail;

class SaveFile
{
public:
	Thumbnail *thumbnail;
	GameSave *gameSave;
	std::string fileName;
	std::string displayName;
	std::string loadingError;  // empty when the file loaded

	SaveFile(std::string fileName);
	SaveFile(const SaveFile &save);
	SaveFile &operator=(const SaveFile &) = delete;
	virtual ~SaveFile();

	std::string GetName() const { return fileName; }
	void SetFileName(std::string value) { fileName = value; }
	std::string GetDisplayName() const { return displayName; }
	void SetDisplayName(std::string value) { displayName = value; }
	std::string GetError() const { return loadingError; }
	void SetLoadingError(std::string value) { loadingError = value; }

	GameSave *GetGameSave() const { return gameSave; }
	Thumbnail *GetThumbnail() const { return thumbnail; }
	// Take ownership without freeing what was held: callers set them on a record holding none.
	void SetGameSave(GameSave *save) { gameSave = save; }
	void SetThumbnail(Thumbnail *picture) { thumbnail = picture; }
};
