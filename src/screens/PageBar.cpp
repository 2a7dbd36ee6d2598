// The paged browsers' page bar.
#include "screens/PageBar.h"

#include <string>

#include "graphics/Graphics.h"
#include "ui/Label.h"
#include "ui/Textbox.h"

// Shows or hides the three controls as one and, when showing them, places them by the measured
// width of the count text.
void ShowPageBar(ui::Label *pageLabel, ui::Textbox *pageBox, ui::Label *pageCountLabel, int page, int pageCount,
	bool shown)
{
	pageLabel->Visible = shown;
	pageBox->Visible = shown;
	pageCountLabel->Visible = shown;
	if (!shown)
		return;
	std::string countText = "of " + std::to_string(pageCount);
	pageCountLabel->SetText(countText);
	int width = Graphics::textwidth(countText.c_str());
	pageLabel->Position.X = 294 - width;
	pageBox->Position.X = 325 - width;
	// 325 - width plus width - 4 gives 321, so the box's right edge stays put.
	pageBox->Size.X = width - 4;
	pageBox->Refresh();
	pageBox->SetText(std::to_string(page));
}
