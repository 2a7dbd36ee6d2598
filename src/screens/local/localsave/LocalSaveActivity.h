// LocalSaveActivity: the save-to-disk dialog. The game screen opens it over a copy of the field
// as a SaveFile; the user types a file name, and the dialog writes the save into the local
// saves folder as that name plus ".vsc" (asking first when such a file exists), fills in the
// save's author record, and hands its own SaveFile, now carrying the name and the full path,
// to its FileSavedCallback. It shows a thumbnail of the field while it is open, shows itself
// when built and deletes itself when it closes.
#pragma once

#include <string>

#include "client/SaveFile.h"
#include "client/requestbroker/RequestListener.h"
#include "ui/WindowActivity.h"

class VideoBuffer;

namespace ui
{
class Textbox;
}

// Told once the file has been written; the dialog keeps the file.
class FileSavedCallback
{
public:
	virtual void FileSaved(SaveFile *file) = 0;
	virtual ~FileSavedCallback() = default;
};

class LocalSaveActivity : public WindowActivity, public RequestListener
{
	SaveFile save;
	VideoBuffer *thumbnail;    // owned; null until the preview arrives
	ui::Textbox *filenameField; // owned through the component list
	FileSavedCallback *callback; // owned
	// A confirmed overwrite waits for the dialog's next tick: the question's own event is
	// still running when the answer arrives, and the dialog can only end itself in one of
	// its own events.
	std::string confirmedPath;

	class CancelAction;
	class SaveAction;
	class FileOverwriteConfirmation;

public:
	LocalSaveActivity(SaveFile save, FileSavedCallback *callback);
	~LocalSaveActivity() override;

	virtual void Save();
	void saveWrite(std::string path);
	void OnResponseReady(void *result, int identifier) override;

	void OnTick(float dt) override;
	void OnDraw() override;

	ui::Textbox *GetFilenameField() const { return filenameField; }
	const VideoBuffer *GetThumbnail() const { return thumbnail; }
	const SaveFile &GetSaveFile() const { return save; }
};
