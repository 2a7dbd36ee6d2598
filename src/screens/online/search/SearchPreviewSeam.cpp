// The save browser's calls on the save preview.
#include "screens/online/search/SearchPreviewSeam.h"

#include "common/Singleton.h"
#include "screens/online/preview/PreviewController.h"
#include "screens/online/preview/PreviewView.h"
#include "ui/ControllerCallback.h"
#include "ui/Engine.h"

namespace searchpreview
{
// Thin wrappers that build the preview, show its view through the engine and hand back the raw
// pointer; the caller polls it and finally passes it to Delete, and the calls in between
// dereference it, so it must still be alive.
PreviewController *Open(int saveId, int saveDate, bool instant, ControllerCallback *callback)
{
	PreviewController *preview = new PreviewController(saveId, saveDate, instant, callback);
	Singleton<ui::Engine>::Ref().ShowWindow(preview->GetView());
	return preview;
}

bool HasExited(PreviewController *preview) { return preview->HasExited; }
bool DoOpen(PreviewController *preview) { return preview->GetDoOpen(); }
SaveInfo *GetSaveInfo(PreviewController *preview) { return preview->GetSaveInfo(); }
void Delete(PreviewController *preview) { delete preview; }
}
