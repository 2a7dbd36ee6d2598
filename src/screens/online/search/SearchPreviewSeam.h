// The calls through which the save browser opens, follows and ends the save preview. The
// browser reaches the preview screen through these alone, so that it is built and tested
// without depending on how the preview is made.
#pragma once

class ControllerCallback;
class PreviewController;
class SaveInfo;

namespace searchpreview
{
// A new preview of the save whose window is on top, or null when it cannot be opened (the
// callback is then deleted).
PreviewController *Open(int saveId, int saveDate, bool instant, ControllerCallback *callback);
bool HasExited(PreviewController *preview);
// Whether the user chose to open the save, and the save's record (may be null).
bool DoOpen(PreviewController *preview);
SaveInfo *GetSaveInfo(PreviewController *preview);
void Delete(PreviewController *preview);
}
