// ui::SaveButton: building the texts and vote bars, asking for the thumbnail, drawing and
// the pointer and menu rules.
#include "ui/SaveButton.h"

#include "client/GameSave.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "client/ServerRecords.h"
#include "client/requestbroker/RequestBroker.h"
#include "common/Format.h"
#include "graphics/Graphics.h"
#include "ui/ContextMenu.h"

#include <algorithm>

namespace ui
{

namespace
{
// Font glyphs of the score box: the box's left end, a middle piece per extra digit, its right
// end in two halves; the outline glyphs sit 14 below each.
constexpr unsigned char BoxLeft = 0xBB, BoxMiddle = 0xBC, BoxRight1 = 0xB9, BoxRight2 = 0xBA;
constexpr int OutlineOffset = 14;
constexpr int DigitGlyphOffset = 127; // '0' + 127 is the glyph 0xAF
constexpr unsigned char HistoryGlyph = 0xA6;
constexpr unsigned char UnpublishedBack = 0xCD, UnpublishedFront = 0xCE;

// These ids are shared by both menus. The local menu reuses HistoryItem for "Rename" and
// AuthorItem for "Delete", so renumbering one changes what both menus trigger.
enum MenuItem
{
	OpenItem = 0,
	SelectItem = 1,
	HistoryItem = 2,
	AuthorItem = 3,
};

int TextWidth(const std::string &text)
{
	return Graphics::textwidth(text.c_str());
}
}

SaveButton::SaveButton(Point position, Point size, SaveInfo *save)
	: Component(position, size), fileRecord(nullptr), infoRecord(save), thumbImage(nullptr), upBarLength(0),
	  downBarLength(0), thumbPending(false), hoverAuthor(false), hoverHistory(false), votesVisible(false),
	  pressed(false), hovered(false), isSelected(false), canSelect(false), action(nullptr)
{
	if (!save)
		return;
	// The server's texts are drawn as the preview draws them: no colour codes or other
	// control bytes, so a name looks the same on its tile and in the preview.
	setShownName(serverrecord::ShownText(save->GetName()));
	shownAuthor = serverrecord::ShownText(save->GetSaveUserName());

	std::string score = format::NumberToString(save->GetVotesUp() - save->GetVotesDown());
	scoreBoxFill = std::string(1, (char)BoxLeft);
	// One middle piece for each character after the first, a minus sign included: a score of 12
	// gives BB BC B9 BA.
	scoreBoxFill += std::string(score.size() - 1, (char)BoxMiddle);
	scoreBoxFill += (char)BoxRight1;
	scoreBoxFill += (char)BoxRight2;
	scoreBoxEdge = scoreBoxFill;
	// Each outline glyph is found from its fill glyph, as in 0xBB - 14 = 0xAD, so both strings
	// keep the same length and can be drawn at the same spot.
	for (char &c : scoreBoxEdge)
		c = (char)((unsigned char)c - OutlineOffset);
	scoreGlyphs = score;
	// The minus sign keeps its ordinary glyph; only digits move to the score font, as in '1' (49)
	// becoming 176.
	for (char &c : scoreGlyphs)
		if (c != '-')
			c = (char)((unsigned char)c + DigitGlyphOffset);

	// The longer bar is 32 pixels from 7 votes on, shorter for fewer, scaled down past 33.
	int up = save->GetVotesUp(), down = save->GetVotesDown();
	// With no votes at all neither branch runs and both bars keep length 0, which also avoids
	// dividing by zero.
	int most = std::max(up, down);
	if (most >= 1 && most <= 33)
	{
		// With 4 up and 2 down the factor is 33 / 4 = 8.25, then divided by 8 - 4 to 2.0625. The
		// bars become 8 - 1 = 7 and 4 - 1 = 3 pixels, so a few votes don't fill the bar.
		float factor = 33.0f / most;
		if (most < 8)
			factor = factor / (8 - most);
		upBarLength = (int)(factor * up) - 1;
		downBarLength = (int)(factor * down) - 1;
	}
	else if (most > 33)
	{
		// With 66 up and 10 down the factor is 2, giving bars of 33 - 1 = 32 and 5 - 1 = 4 pixels.
		float factor = most / 33.0f;
		upBarLength = (int)(up / factor) - 1;
		downBarLength = (int)(down / factor) - 1;
	}
}

SaveButton::SaveButton(Point position, Point size, SaveFile *file)
	: Component(position, size), fileRecord(file), infoRecord(nullptr), thumbImage(nullptr), upBarLength(0),
	  downBarLength(0), thumbPending(false), hoverAuthor(false), hoverHistory(false), votesVisible(false),
	  pressed(false), hovered(false), isSelected(false), canSelect(false), action(nullptr)
{
	// Author and score strings stay empty for a local file; Draw reads them only when there is an
	// infoRecord.
	if (file)
		setShownName(file->GetDisplayName());
}

SaveButton::~SaveButton()
{
	// A thumbnail still on its way is freed by the broker instead of reaching a tile that is gone.
	Singleton<RequestBroker>::Ref().DetachRequestListener(this);
	delete thumbImage;
	delete action;
	delete infoRecord;
	delete fileRecord;
}

void SaveButton::setShownName(const std::string &name)
{
	// A name that fits the tile is kept whole. A wider one is cut to what fits in the width less
	// 22 pixels, which leaves room for the dots.
	shownName = name;
	if (TextWidth(name) > Size.X)
		shownName = name.substr(0, Graphics::textwidthx(name.c_str(), Size.X - 22)) + "...";
}

Point SaveButton::GetThumbnailSize() const
{
	// A tile 121 high gives a scale of 96 / 384 = 0.25 and so a thumbnail of 153 x 96. Tick asks
	// for this size and Draw lays out its frames by it, so both must use this method.
	float scale = (Size.Y - 25) / 384.0f;
	return Point((int)(scale * 612), (int)(scale * 384));
}

void SaveButton::AddContextMenu(int menuType)
{
	// An unknown type returns before the delete, so a menu added earlier stays in place.
	if (menuType != 0 && menuType != 1)
		return;
	delete menu;
	menu = new ContextMenu(this);
	menu->AddItem(ContextMenuItem(OpenItem, "Open", true));
	if (menuType == 0)
	{
		menu->AddItem(ContextMenuItem(SelectItem, "Select", true));
		menu->AddItem(ContextMenuItem(HistoryItem, "View History", true));
		menu->AddItem(ContextMenuItem(AuthorItem, "More by this user", true));
	}
	else
	{
		menu->AddItem(ContextMenuItem(HistoryItem, "Rename", true));
		menu->AddItem(ContextMenuItem(AuthorItem, "Delete", true));
	}
}

void SaveButton::Tick(float)
{
	// Runs on each tick but asks just once: a delivered image or an outstanding request ends it
	// here.
	if (thumbImage || thumbPending)
		return;
	RequestBroker &broker = Singleton<RequestBroker>::Ref();
	const Point thumb = GetThumbnailSize();
	if (infoRecord)
	{
		// Save data already at hand is rendered directly; otherwise the thumbnail is fetched by id
		// and version. With neither, nothing is marked pending and a later tick looks again.
		if (infoRecord->GetGameSave())
		{
			// Set before the broker is called, so a reply that came during the call could clear it
			// without being overwritten afterwards.
			thumbPending = true;
			broker.RenderThumbnail(infoRecord->GetGameSave(), thumb.X, thumb.Y, this);
		}
		else if (infoRecord->GetID())
		{
			thumbPending = true;
			broker.RetrieveThumbnail(infoRecord->GetID(), infoRecord->GetVersion(), thumb.X, thumb.Y, this);
		}
	}
	else if (fileRecord && fileRecord->GetGameSave())
	{
		thumbPending = true;
		broker.RenderThumbnail(fileRecord->GetGameSave(), true, false, thumb.X, thumb.Y, this);
	}
}

// Takes ownership of the delivered image and frees any earlier one. An empty result leaves
// thumbPending set, which stops Tick from repeating a failed request.
void SaveButton::OnResponseReady(void *result, int)
{
	if (!result)
		return;
	delete thumbImage;
	thumbImage = (VideoBuffer *)result;
	thumbPending = false;
}

void SaveButton::Draw(const Point &screenPos)
{
	Graphics *g = GetGraphics();
	const int X = screenPos.X, Y = screenPos.Y, W = Size.X, H = Size.Y;
	const Point thumb = GetThumbnailSize();
	const int tw = thumb.X, th = thumb.Y;

	// Painted first, so the highlight lies behind the thumbnail and the texts.
	if (isSelected && canSelect)
		g->fillrect(X, Y, W, H, 100, 170, 255, 100);

	if (thumbImage)
	{
		// Online thumbnails sit a little left to leave room for the vote bars.
		int shift = infoRecord && infoRecord->GetID() ? 3 : 0;
		g->draw_image(thumbImage, X + (W - tw) / 2 - shift, Y + (H - 21 - th) / 2, 255);
	}
	else if (fileRecord && !fileRecord->GetGameSave())
	{
		const std::string error = "Error loading save";
		g->drawtext(X + (W - TextWidth(error)) / 2, Y + (H - 28) / 2, error, 180, 180, 180, 255);
	}

	const Colour frame = hovered ? Colour(210, 230, 255) : Colour(180, 180, 180);
	if (infoRecord)
	{
		// The right edge of a centred thumbnail. An online frame sits 3 pixels further left, so
		// its last column is right - 4, which the vote bar's frame shares.
		int right = X + (W - tw) / 2 + tw;
		if (infoRecord->GetID())
		{
			g->drawrect(X + (W - tw) / 2 - 3, Y + (H - 21 - th) / 2, tw, th, frame.Red, frame.Green, frame.Blue, 255);
			g->drawrect(right - 4, Y + (H - 21 - th) / 2, 7, th, frame.Red, frame.Green, frame.Blue, 255);
			// Dark green fills the upper half and dark red the lower, meeting at the line the bars
			// grow from. On a tile 121 high with a 96 high thumbnail, green covers rows 3 to 49
			// and red starts at row 50.
			g->fillrect(right - 3, Y + (H - 20 - th) / 2 + 1, 5, (th + 1) / 2 - 1, 0, 107, 10, 255);
			g->fillrect(right - 3, Y + (H - 20) / 2, 5, th / 2 - 1, 107, 10, 0, 255);
			// The green bar grows up and the red one down from the same middle line.
			g->fillrect(right - 2, Y + (H - 20) / 2 - upBarLength, 3, upBarLength, 57, 187, 57, 255);
			g->fillrect(right - 2, Y + (H - 20) / 2, 3, downBarLength, 187, 57, 57, 255);
		}
		else
			g->drawrect(X + (W - tw) / 2, Y + (H - 21 - th) / 2, tw, th, frame.Red, frame.Green, frame.Blue, 255);

		// The name dims while the author line is hovered, so the two lines are never lit together.
		int name = hovered && !hoverAuthor ? 255 : 180;
		g->drawtext(X + (W - TextWidth(shownName)) / 2, Y + H - 21, shownName, name, name, name, 255);
		if (hoverAuthor)
			g->drawtext(X + (W - TextWidth(shownAuthor)) / 2, Y + H - 10, shownAuthor, 200, 230, 255, 255);
		else
			g->drawtext(X + (W - TextWidth(shownAuthor)) / 2, Y + H - 10, shownAuthor, 100, 130, 160, 255);

		if (votesVisible)
		{
			// The box is placed by its own width, so a longer score grows to the left and its
			// right end stays put. Fill, outline and digits must be drawn in this order to stack
			// properly.
			int vx = right - 7 - TextWidth(scoreBoxFill), vy = Y + th + (H - th) / 2 - 23;
			g->drawtext(vx, vy, scoreBoxFill, 16, 72, 16, 255);
			g->drawtext(vx, vy, scoreBoxEdge, 192, 192, 192, 255);
			g->drawtext(vx + 3, vy, scoreGlyphs, 255, 255, 255, 255);
		}
		if (hoverHistory && votesVisible)
		{
			// On a tile 121 high with a 96 high thumbnail this is row 108, so the white patch
			// covers rows 94 to 101. OnMouseMovedInside accepts rows 93 to 102 there; move the two
			// together.
			int hy = Y + th + (H - th) / 2;
			g->fillrect(X + 1, hy - 14, 7, 8, 255, 255, 255, 255);
			g->drawchar(X, hy - 15, HistoryGlyph, 200, 100, 80, 255);
		}
		if (!infoRecord->GetPublished())
		{
			g->drawchar(X, Y - 2, UnpublishedBack, 255, 255, 255, 255);
			g->drawchar(X, Y - 2, UnpublishedFront, 212, 151, 81, 255);
		}
	}
	else if (fileRecord)
	{
		g->drawrect(X + (W - tw) / 2, Y + (H - 21 - th) / 2, tw, th, frame.Red, frame.Green, frame.Blue, 255);
		int name = hovered ? 255 : 180;
		g->drawtext(X + (W - TextWidth(shownName)) / 2, Y + H - 21, shownName, name, name, name, 255);
	}

	if (hovered && canSelect)
	{
		// Clears what was drawn beneath, so the thumbnail doesn't show through an empty tick box.
		// OnMouseUnclick tests this same area.
		g->clearrect(X + W - 20, Y + 6, 14, 14);
		g->drawrect(X + W - 20, Y + 6, 14, 14, 255, 255, 255, 255);
		if (isSelected)
			g->fillrect(X + W - 18, Y + 8, 10, 10, 255, 255, 255, 255);
	}
}

void SaveButton::OnMouseEnter(int, int)
{
	hovered = true;
}

void SaveButton::OnMouseLeave(int, int)
{
	hovered = false;
	hoverAuthor = false;
	hoverHistory = false;
}

void SaveButton::OnMouseMovedInside(int x, int y, int, int)
{
	// The two zones can't overlap: the author line begins below Size.Y - 11 and the history spot
	// ends above Size.Y - 18. So at most one of these flags is set.
	hoverAuthor = y > Size.Y - 11;
	hoverHistory = votesVisible && x >= 1 && x <= 8 && y > Size.Y - 29 && y < Size.Y - 18;
}

void SaveButton::OnMouseClick(int x, int y, unsigned button)
{
	// The right button leaves before pressed is set, so opening the menu doesn't prepare a click.
	if (button == 3)
	{
		if (menu)
			menu->Show(GetScreenPos() + Point(x, y));
		return;
	}
	pressed = true;
	// The middle button selects at once.
	if (button != 1 && canSelect)
	{
		isSelected = !isSelected;
		DoSelection();
	}
}

void SaveButton::OnMouseUnclick(int x, int y, unsigned button)
{
	if (button != 1)
		return;
	// Tested ahead of the open action, so ticking the box selects the tile without also opening
	// it.
	bool inTickBox = x >= Size.X - 20 && x <= Size.X - 6 && y >= 6 && y <= 20;
	if (inTickBox && canSelect)
	{
		isSelected = !isSelected;
		DoSelection();
		return;
	}
	// A release counts as a click only if a press reached this tile before it.
	if (!pressed)
		return;
	pressed = false;
	// The target comes from the flags of the last pointer move, not from the release position.
	if (hoverHistory)
		DoAltAction();
	else if (hoverAuthor)
		DoAltAction2();
	else
		DoAction();
}

void SaveButton::OnContextMenuAction(int item)
{
	switch (item)
	{
	case OpenItem:
		DoAction();
		break;
	case SelectItem:
		isSelected = !isSelected;
		DoSelection();
		break;
	case HistoryItem:
		DoAltAction();
		break;
	case AuthorItem:
		DoAltAction2();
		break;
	}
}

void SaveButton::DoAction()
{
	if (action)
		action->ActionCallback(this);
}

void SaveButton::DoAltAction()
{
	if (action)
		action->AltActionCallback(this);
}

void SaveButton::DoAltAction2()
{
	if (action)
		action->AltActionCallback2(this);
}

void SaveButton::DoSelection()
{
	// Callers flip isSelected before calling this, so the menu offers the opposite of the new
	// state. The label is updated even when no action is set.
	if (menu)
		menu->SetItem(SelectItem, isSelected ? "Deselect" : "Select");
	if (canSelect && action)
		action->SelectedCallback(this);
}

}
