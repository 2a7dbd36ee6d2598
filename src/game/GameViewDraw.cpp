// The game view's tick and drawing: the held stroke's continuation, the fading tips and intro
// text, the world through the renderer with the brush outline, the place preview or the
// selection, screenshots, log lines, the HUD readout of what lies under the cursor with its
// wavelength bar and debug line, and the black ground of the bar and column.
#include "game/GameView.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iomanip>
#include <sstream>

#include "client/Client.h"
#include "game/Brush.h"
#include "game/GameController.h"
#include "graphics/Graphics.h"
#include "graphics/ImageFormat.h"
#include "graphics/Renderer.h"
#include "graphics/VideoBuffer.h"
#include "simulation/ElementIds.h"
#include "ui/Engine.h"

namespace
{
constexpr int WindowWidth = 629, WindowHeight = 424;

// Ramps 5 per level and levels off at 255: level 10 gives 50, level 51 gives exactly 255, and the
// longer-lived tips stay opaque above that.
int FadeAlpha(int level)
{
	return level > 51 ? 255 : 5 * level;
}

// Drops the fraction of dt but returns at least 1, so a fade still ends when ticks are shorter
// than one unit: 0.4 gives 1, 2.7 gives 2.
int Step(float dt)
{
	return std::max(1, (int)dt);
}
}

// Sets a tip's text and marks it as rising for one tick; OnTick clears the mark, so a tip stays up
// only while its sender calls this again.
void GameView::ToolTip(ui::Point sender, std::string text)
{
	if (sender.Y > WindowHeight - 17)
	{
		// While a stamp, copy or cut area is being chosen the text is dropped, because the line
		// then holds that mode's instructions.
		if (selectMode == SelectNone || selectMode == SelectPlace)
		{
			buttonTipText = text;
			buttonTipRising = true;
		}
		return;
	}
	toolTipText = text;
	toolTipRising = true;
	// The text ends 27 pixels short of the window's right edge. A sender in the right column above
	// the bar gets its tip at its own height, others at the fixed row 374, which OnDraw tests for.
	int x = WindowWidth - 27 - Graphics::textwidth(text.c_str());
	if (sender.X > WindowWidth - 17 && sender.Y + 13 <= WindowHeight - 40)
		toolTipPos = ui::Point(x, sender.Y + 3);
	else
		toolTipPos = ui::Point(x, WindowHeight - 50);
}

void GameView::OnTick(float dt)
{
	// Placing needs a picture to show and drop, so the mode ends here as soon as there is none.
	if (selectMode == SelectPlace && !placeThumbnail)
		selectMode = SelectNone;
	if (zoomOn && !zoomFixed)
		controller->SetZoomPosition(cursorWindow);
	ContinueStroke();

	int signID = controller->GetSignAt(cursorField.X, cursorField.Y);
	if (signID != -1)
	{
		std::string text = controller->GetSignText(signID);
		char kind = 0;
		int split = sign::splitsign(text.c_str(), &kind);
		// With split at 6, characters 3 to 5 are the target; a split of 3 or less leaves it empty.
		std::string target = split > 3 ? text.substr(3, split - 3) : "";
		// The height passed puts these sign hints past ToolTip's bar test, so they share the
		// button tip's line and its fade below.
		if (split && kind == 't')
			ToolTip(ui::Point(0, WindowHeight), "Open forum thread " + target + " in browser");
		else if (split && kind == 's')
			ToolTip(ui::Point(0, WindowHeight), "Search for " + target);
		else if (split && kind == 'c')
			ToolTip(ui::Point(0, WindowHeight), "Go to save ID:" + target);
	}

	if (introTicks)
	{
		// The intro loses 1 to 5 per tick whatever dt is: 0.3 takes 1, 3.9 takes 3 and 20 takes 5,
		// so one slow tick cannot swallow it.
		int step = (int)dt <= 0 ? 1 : (int)dt <= 4 ? (int)dt : 5;
		introTicks = std::max(0, introTicks - step);
	}
	if (infoTipTicks >= 1)
		infoTipTicks = std::max(0, infoTipTicks - Step(dt));
	// The selection modes hold this line up by themselves, without anyone calling ToolTip. It
	// climbs twice as fast as it falls: at a dt of 1, 60 ticks up to 120 and 120 ticks down.
	if (buttonTipRising || selectMode == SelectStamp || selectMode == SelectCopy || selectMode == SelectCut)
	{
		buttonTipRising = false;
		if (buttonTipLevel <= 119)
			buttonTipLevel = std::min(120, buttonTipLevel + std::max(1, (int)(2 * dt)));
	}
	else if (buttonTipLevel >= 1)
		buttonTipLevel = std::max(0, buttonTipLevel - Step(dt));
	if (toolTipRising)
	{
		toolTipRising = false;
		if (toolTipLevel <= 119)
			toolTipLevel = std::min(120, toolTipLevel + std::max(1, (int)(2 * dt)));
	}
	else if (toolTipLevel >= 1)
		toolTipLevel = std::max(0, toolTipLevel - Step(dt));

	controller->Update();
}

// Previews what a press or release would draw. The shape is drawn through the renderer, so OnDraw
// calls this between RenderBegin and RenderEnd.
void GameView::DrawBrushOutline()
{
	bool inField = cursorWindow.X >= 0 && cursorWindow.X <= FieldWidth - 1 && cursorWindow.Y >= 0 &&
		cursorWindow.Y <= FieldHeight - 1;
	// A held button keeps the outline alive after the cursor leaves the field; a zoom window still
	// following the cursor hides it.
	if ((zoomOn && !zoomFixed) || !brush || !(mouseDown || inField))
		return;
	ui::Point c = controller->PointTranslate(cursorWindow), s = lineStart;
	// Walls fill whole cells, so both ends move to cell corners before any shape is built from
	// them.
	if (lastToolIsWall)
	{
		c = controller->NormaliseBlockCoord(c);
		s = controller->NormaliseBlockCoord(s);
	}
	ui::Point start = controller->PointTranslate(s);
	// The brush shape at the cursor goes with points and lines, and with a rectangle until the
	// button goes down; a fill shows its own area instead.
	bool cursorOutline = drawMode == PointsMode || drawMode == LineMode || (drawMode == RectMode && !mouseDown);
	if (drawMode == LineMode && mouseDown)
	{
		if (snapDrawing)
			c = lineSnapCoords(start, c);
		brush->RenderLine(renderer, start, c);
	}
	else if (drawMode == RectMode && mouseDown)
	{
		if (snapDrawing)
			c = rectSnapCoords(start, c);
		if (lastToolIsWall)
		{
			// The outline covers whole cells.
			(start.X > c.X ? start.X : c.X) += 3;
			(start.Y > c.Y ? start.Y : c.Y) += 3;
		}
		brush->RenderRect(renderer, start, c);
	}
	else if (drawMode == FillMode && !decorationToolActive)
		brush->RenderFill(renderer, c);
	if (!cursorOutline)
		return;
	if (!lastToolIsWall)
	{
		brush->RenderPoint(renderer, c);
		return;
	}
	// The radius is cut to whole cells and the far edges gain 3 to take in the last cell's four
	// pixels: centre 40 and radius 8 give 32 to 51, five cells.
	ui::Point r = controller->NormaliseBlockCoord(brush->radius);
	int x0 = c.X - r.X, x1 = c.X + r.X + 3, y0 = c.Y - r.Y, y1 = c.Y + r.Y + 3;
	renderer->xor_line(x0, y0, x1, y0);
	renderer->xor_line(x0, y1, x1, y1);
	// The upright sides stop one pixel short at both ends, since a corner inverted twice would
	// return to its old colour.
	renderer->xor_line(x0, y0 + 1, x0, y1 - 1);
	renderer->xor_line(x1, y0 + 1, x1, y1 - 1);
}

// Centres the picture on the cursor, moves it to the cell grid and then keeps it within the field.
// OnMouseUp centres the save by the same arithmetic, so a change to one concerns the other.
void GameView::DrawPlacePreview()
{
	// An X of -1 means no position has been taken from the cursor yet.
	if (!placeThumbnail || selectEnd.X == -1)
		return;
	int w = placeThumbnail->width, h = placeThumbnail->height;
	// The +2 rounds to the nearest cell.
	ui::Point p = controller->NormaliseBlockCoord(
		ui::Point(selectEnd.X - (w - placeOffset.X) / 2 + 2, selectEnd.Y - (h - placeOffset.Y) / 2 + 2));
	p.X = std::max(0, p.X);
	p.Y = std::max(0, p.Y);
	// A picture reaching past the right edge is moved back until its last column is the field's
	// last; the same follows for the bottom.
	if (p.X + w > FieldWidth - 1)
		p.X = FieldWidth - w;
	if (p.Y + h > FieldHeight - 1)
		p.Y = FieldHeight - h;
	renderer->draw_image(placeThumbnail, p.X, p.Y, 128);
	renderer->xor_rect(p.X, p.Y, w, h);
}

void GameView::DrawSelection()
{
	// Before the first corner is set the whole field is dimmed, which shows that a drag is
	// awaited.
	if (selectStart.X == -1)
	{
		renderer->fillrect(0, 0, FieldWidth, FieldHeight, 0, 0, 0, 100);
		return;
	}
	// The drag may run in any direction, so the corners are sorted first; the far one is held to
	// the field's last pixel.
	int x1 = std::min(selectStart.X, selectEnd.X), x2 = std::min(FieldWidth - 1, std::max(selectStart.X, selectEnd.X));
	int y1 = std::min(selectStart.Y, selectEnd.Y), y2 = std::min(FieldHeight - 1, std::max(selectStart.Y, selectEnd.Y));
	// Four boxes darken all but the selection.
	renderer->fillrect(0, 0, FieldWidth, y1, 0, 0, 0, 100);
	// The boxes meet without overlapping, or the shared pixels would be darkened twice. With y1 10
	// and y2 19, the top box covers rows 0 to 9, this one starts at 20 and the side boxes are 10
	// rows high.
	renderer->fillrect(0, y2 + 1, FieldWidth, FieldHeight - 1 - y2, 0, 0, 0, 100);
	renderer->fillrect(0, y1, x1, y2 - y1 + 1, 0, 0, 0, 100);
	renderer->fillrect(x2 + 1, y1, FieldWidth - 1 - x2, y2 - y1 + 1, 0, 0, 0, 100);
	renderer->xor_rect(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
}

// Encodes the frame once and then looks for a free name. The counter is kept between shots, so the
// next search goes on from the last number tried.
void GameView::WriteScreenshot()
{
	VideoBuffer field = renderer->DumpFrame();
	std::vector<char> png = format::VideoBufferToPNG(field);
	// Never over an existing file: the counter moves on past names that are taken.
	for (int tries = 0; tries < 1000000; tries++)
	{
		screenshotCount++;
		char name[32];
		std::snprintf(name, sizeof(name), "screenshot_%06d.png", screenshotCount);
		// The x in the mode makes the open fail if the file exists, so testing for the name and
		// creating it are one step.
		FILE *file = std::fopen(name, "wbx");
		if (!file)
		{
			// A taken name leads to the next number; another error, such as a folder that cannot
			// be written, would repeat for each name and ends the search.
			if (errno == EEXIST)
				continue;
			break;
		}
		std::fwrite(png.data(), 1, png.size(), file);
		std::fclose(file);
		break;
	}
	// Cleared after a failure too, otherwise every later frame would try again.
	screenshotPending = false;
}

// Stacks the lines upwards from the first, 14 pixels apart, and ages each by 3 per drawn frame, so
// their life is counted in frames and not in dt.
void GameView::DrawLogLines()
{
	Graphics *g = GetGraphics();
	int y = 364;
	for (auto line = logLines.begin(); line != logLines.end(); ++line)
	{
		// Values above 255 are time at full opacity: a line starting at 600 takes 115 frames to
		// come down to 255 and then fades.
		int alpha = std::min(255, line->second);
		if (alpha <= 0)
		{
			// The first faded line takes all that follow with it, which relies on later entries
			// never outlasting earlier ones. The loop must stop here because the erase invalidates
			// its iterator.
			logLines.erase(line, logLines.end());
			break;
		}
		g->fillrect(17, y - 17, Graphics::textwidth(line->first.c_str()) + 6, 14, 0, 0, 0, 100);
		y -= 14;
		g->drawtext(20, y, line->first, 255, 255, 255, alpha);
		line->second -= 3;
	}
}

// Builds the readout from the particle if there is one, otherwise from the wall or the empty air.
// The order of the cases matters: molten, piped and LIFE names come before the debug test and read
// the same in both modes.
std::string GameView::SampleText() const
{
	std::ostringstream text;
	text << std::fixed << std::setprecision(2);
	const Particle &part = sample.particle;
	int type = part.type, ctype = part.ctype;
	if (!type)
	{
		if (sample.WallType)
			text << controller->WallName(sample.WallType) << ", Pressure: " << sample.AirPressure;
		else if (sample.isMouseInSim)
			text << "Empty, Pressure: " << sample.AirPressure;
		else
			text << "Empty";
		return text.str();
	}

	if (type == PT_LAVA && controller->IsValidElement(ctype))
		text << "Molten " << controller->ElementResolve(ctype, -1);
	else if ((type == PT_PIPE || type == PT_PPIP) && controller->IsValidElement(ctype))
		text << controller->ElementResolve(type, -1) << " with " << controller->ElementResolve(ctype, (int)part.pavg[1]);
	else if (type == PT_LIFE)
		text << controller->ElementResolve(type, ctype);
	else if (!debugHud)
		text << controller->ElementResolve(type, ctype);
	else if (type == PT_FILT)
	{
		// Indexed by tmp from 0 to 11; the range test below keeps other values from reading past
		// the table.
		static const char *const modes[] = {"set colour", "AND", "OR", "subtract colour", "red shift", "blue shift",
			"no effect", "XOR", "NOT", "old QRTZ scattering", "variable red shift", "variable blue shift"};
		text << controller->ElementResolve(type, ctype) << " ("
			 << (part.tmp >= 0 && part.tmp <= 11 ? modes[part.tmp] : "unknown mode") << ")";
	}
	else
	{
		text << controller->ElementResolve(type, ctype) << " (";
		// A nonzero mask means ctype holds wavelength bits, so it is printed as a number and not
		// looked up as an element.
		if (WavelengthMask())
			text << ctype;
		else if (type == PT_CONV || type == PT_CRAY || type == PT_DRAY)
			text << controller->ElementResolve(ctype & 511, ctype >> 9);
		else if (controller->IsValidElement(ctype))
			text << controller->ElementResolve(ctype, -1);
		text << ")";
	}
	// Temperatures are held in kelvin: 295.15 is shown as 22.00 C.
	text << ", Temp: " << (part.temp - 273.15f) << " C";
	if (debugHud)
	{
		text << ", Life: " << part.life;
		if (type != PT_RFRG && type != PT_RFGL)
			text << ", Tmp: " << part.tmp;
		static const int withTmp2[] = {PT_LCRY, PT_CBNW, PT_LIGH, PT_WARP, PT_TRON, PT_EXOT, PT_SOAP, PT_DTEC,
			PT_TSNS, PT_VIBR, PT_CRAY, PT_PSTN, PT_VIRS, PT_DRAY, PT_LSNS};
		if (std::find(std::begin(withTmp2), std::end(withTmp2), type) != std::end(withTmp2))
			text << ", Tmp2: " << part.tmp2;
	}
	text << ", Pressure: " << sample.AirPressure;
	return text.str();
}

std::string GameView::SampleDebugText() const
{
	std::ostringstream text;
	text << std::fixed << std::setprecision(2);
	if (sample.particle.type)
		text << "#" << sample.ParticleID << ", ";
	text << "X:" << sample.PositionX << " Y:" << sample.PositionY;
	// The gravity figures appear only where the potential is not zero.
	if (sample.GravityPotential != 0.0f)
		text << ", GX: " << sample.GravityVelocityX << " GY: " << sample.GravityVelocityY;
	if (controller->GetAHeatEnable())
		text << ", AHeat: " << (sample.AirTemperature - 273.15f) << " C";
	return text.str();
}

// Returns the low 30 bits of ctype for the types that keep a spectrum there, and 0 for the rest.
// Callers use 0 as the sign that there is no spectrum to show.
unsigned GameView::WavelengthMask() const
{
	int type = sample.particle.type;
	bool carries = type == PT_PHOT || type == PT_BIZR || type == PT_BIZRG || type == PT_BIZRS || type == PT_FILT ||
		type == PT_BRAY || type == PT_C5;
	return carries ? (unsigned)sample.particle.ctype & 0x3FFFFFFFu : 0;
}

void GameView::DrawHud()
{
	Graphics *g = GetGraphics();
	int alpha = 255;
	// A tool tip placed this high would run into the readout, so the readout dims as the tip
	// rises: level 50 gives 105, and from level 69 on it stays at 50.
	if (toolTipPos.Y <= 119)
		alpha = std::max(50, 255 - 3 * toolTipLevel);
	std::string line = SampleText();
	int w = Graphics::textwidth(line.c_str());
	// Right-aligned: the box ends at 600 and the text at 596 whatever the width, leaving 4 pixels
	// on either side.
	g->fillrect(592 - w, 12, w + 8, 15, 0, 0, 0, (int)(alpha * 0.5));
	g->drawtext(596 - w, 16, line, 255, 255, 255, (int)(alpha * 0.75));

	if (unsigned mask = WavelengthMask())
	{
		// A grey strip of 30 columns, one per bit; bit 0 lands in its rightmost column and bit 29
		// in its leftmost.
		g->fillrect(593 - w, 10, 30, 3, 64, 64, 64, alpha);
		for (int i = 0; i < 30; i++)
		{
			if (!(mask >> i & 1u))
				continue;
			// Each wavelength bit lights a five-bit spread; its shares of the red, green and
			// blue bands give the column's colour.
			unsigned spread = i >= 2 ? 0x1Fu << (i - 2) : 0x1Fu >> (2 - i);
			// The bands overlap, which gives the mixed colours. Bit 20 spreads over bits 18 to 22:
			// five fall in red, four in green and none in blue, so f is 62 and the column is 255,
			// 248, 0, a yellow.
			int red = __builtin_popcount(spread & 0x3FFC0000u);
			int green = __builtin_popcount(spread & 0x003FFE00u);
			int blue = __builtin_popcount(spread & 0x00000FFFu);
			int f = 624 / (red + green + blue + 1);
			int r = std::min(255, f * red), gr = std::min(255, f * green), b = std::min(255, f * blue);
			for (int y = 10; y <= 12; y++)
				g->blendpixel(622 - w - i, y, r, gr, b, alpha);
		}
	}

	if (debugHud)
	{
		std::string second = SampleDebugText();
		int w2 = Graphics::textwidth(second.c_str());
		g->fillrect(592 - w2, 27, w2 + 8, 14, 0, 0, 0, (int)(alpha * 0.5));
		g->drawtext(596 - w2, 30, second, 255, 255, 255, (int)(alpha * 0.75));
	}
}

// The field's render starts with a clear of the renderer's surface, which is the window's.
bool GameView::ClearsSurface()
{
	// The middle test makes a missing surface answer false, even if the window had none either.
	return renderer && renderer->graphics && renderer->graphics == GetGraphics();
}

// Draws from back to front: the field with its overlays, log lines, readout, tips, intro, and last
// the black ground, which covers whatever ran down into the bar.
void GameView::OnDraw()
{
	Graphics *g = GetGraphics();
	if (renderer)
	{
		renderer->clearScreen(1.0f);
		renderer->RenderBegin();
		ui::Point p = controller->PointTranslate(cursorWindow);
		renderer->SetSample(p.X, p.Y);
		if (selectMode == SelectNone)
			DrawBrushOutline();
		else if (selectMode == SelectPlace)
			DrawPlacePreview();
		else
			DrawSelection();
		renderer->RenderEnd();
		// Taken once the render has ended but before the log lines, readout and tips, which keeps
		// those out of the picture.
		if (screenshotPending)
			WriteScreenshot();
		DrawLogLines();
	}

	if (hudVisible)
		DrawHud();

	if (infoTipTicks)
	{
		int w = Graphics::textwidth(infoTipText.c_str());
		g->drawtext_outline((FieldWidth - w) / 2, 190, infoTipText.c_str(), 255, 255, 255, infoTipTicks > 50 ? 250 : 5 * infoTipTicks);
	}
	if (toolTipLevel && toolTipPos.X != -1 && toolTipPos.Y != -1 && !toolTipText.empty())
	{
		// The fixed row lies over the field, so the text there gets an outline to stay legible on
		// any colour. The test must match the row that ToolTip sets.
		if (toolTipPos.Y == WindowHeight - 50)
			g->drawtext_outline(toolTipPos.X, toolTipPos.Y, toolTipText.c_str(), 255, 255, 255, FadeAlpha(toolTipLevel));
		else
			g->drawtext(toolTipPos.X, toolTipPos.Y, toolTipText, 255, 255, 255, FadeAlpha(toolTipLevel));
	}
	if (buttonTipLevel >= 1)
		g->drawtext(16, WindowHeight - 64, buttonTipText, 255, 255, 255, FadeAlpha(buttonTipLevel));
	// The dimming stops at 102, about 40 percent black, and eases off with the text over the last
	// 51 ticks.
	if (introTicks)
	{
		g->fillrect(0, 0, WindowWidth, WindowHeight, 0, 0, 0, introTicks > 51 ? 102 : 2 * introTicks);
		g->drawtext(16, 20, introMessage, 255, 255, 255, FadeAlpha(introTicks));
	}

	// The bar and the column's components are drawn after this, on black.
	// clearrect leaves its rectangle's edge, so this one starts a pixel outside the frame.
	g->clearrect(-1, FieldHeight - 1, WindowWidth + 2, WindowHeight - FieldHeight + 2);
	g->clearrect(FieldWidth, 1, 17, FieldHeight - 1);
}
