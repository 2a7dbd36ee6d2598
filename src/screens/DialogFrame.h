// The frame of the screens' own dialogs (the save browsers, the save and upload dialogs, the
// login screen): the area just around the window cleared to black and a white outline on the
// window's rectangle, drawn before the components.
#pragma once

namespace ui
{
class Window;
}

void DrawDialogFrame(ui::Window *window);
