// The save browser's calls on the save preview. The preview screen is not part of the program
// yet: no preview opens, and a click on a save does nothing.
#include "screens/online/search/SearchPreviewSeam.h"

#include "ui/ControllerCallback.h"

namespace searchpreview
{
PreviewController *Open(int, int, bool, ControllerCallback *callback)
{
	delete callback;
	return nullptr;
}

bool HasExited(PreviewController *) { return true; }
bool DoOpen(PreviewController *) { return false; }
SaveInfo *GetSaveInfo(PreviewController *) { return nullptr; }
void Delete(PreviewController *) {}
}
