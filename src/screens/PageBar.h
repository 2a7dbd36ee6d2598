// The page bar of the paged browsers (the stamps browser and the online save browser): the
// "Page" label, the page box and the "of N" label on the bottom row, laid out around the width
// of the "of N" text so that they stay centred for any page count.
#pragma once

namespace ui
{
class Label;
class Textbox;
}

// Hides the three when shown is false; otherwise lays them out for the page count, shows them
// and puts the current page into the box (which runs no action).
void ShowPageBar(ui::Label *pageLabel, ui::Textbox *pageBox, ui::Label *pageCountLabel, int page, int pageCount,
	bool shown);
