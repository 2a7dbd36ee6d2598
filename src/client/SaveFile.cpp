/*
 * Builds, copies and frees the record of a local save. Copies are deep, so each record deletes its
 * own GameSave and Thumbnail and none is freed twice.
 */
#include "client/SaveFile.h"

#include "client/GameSave.h"
#include "client/Thumbnail.h"

SaveFile::SaveFile(std::string fileName) :
	thumbnail(nullptr), gameSave(nullptr), fileName(fileName), displayName(fileName), loadingError("")
{
}

SaveFile::SaveFile(const SaveFile &save) :
	thumbnail(nullptr),
	gameSave(nullptr),
	fileName(save.fileName),
	displayName(save.displayName),
	loadingError(save.loadingError)
{
	if (save.gameSave)
		gameSave = new GameSave(*save.gameSave);
	if (save.thumbnail)
		thumbnail = new Thumbnail(*save.thumbnail);
}

SaveFile::~SaveFile()
{
	delete gameSave;
	delete thumbnail;
}
