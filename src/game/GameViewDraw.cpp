// The game view's tick and drawing: the held stroke's continuation, the fading tips and intro
// text, the world through the renderer with the brush outline, screenshots, log lines, the HUD
// readout of what lies under the cursor, and the black ground of the bar and column.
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

int FadeAlpha(int level)
{
	return level > 51 ? 255 : 5 * level;
}

int Step(float dt)
{
	return std::max(1, (int)dt);
}
}

void GameView::ToolTip(ui::Point sender, std::string text)
{
	if (sender.Y > WindowHeight - 17)
	{
		if (selectMode == SelectNone || selectMode == SelectPlace)
		{
			buttonTipText = text;
			buttonTipRising = true;
		}
		return;
	}
	toolTipText = text;
	toolTipRising = true;
	int x = WindowWidth - 27 - Graphics::textwidth(text.c_str());
	if (sender.X > WindowWidth - 17 && sender.Y + 13 <= WindowHeight - 40)
		toolTipPos = ui::Point(x, sender.Y + 3);
	else
		toolTipPos = ui::Point(x, WindowHeight - 50);
}

void GameView::OnTick(float dt)
{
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
		std::string target = split > 3 ? text.substr(3, split - 3) : "";
		if (split && kind == 't')
			ToolTip(ui::Point(0, WindowHeight), "Open forum thread " + target + " in browser");
		else if (split && kind == 's')
			ToolTip(ui::Point(0, WindowHeight), "Search for " + target);
		else if (split && kind == 'c')
			ToolTip(ui::Point(0, WindowHeight), "Go to save ID:" + target);
	}

	if (introTicks)
	{
		int step = (int)dt <= 0 ? 1 : (int)dt <= 4 ? (int)dt : 5;
		introTicks = std::max(0, introTicks - step);
	}
	if (infoTipTicks >= 1)
		infoTipTicks = std::max(0, infoTipTicks - Step(dt));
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

void GameView::OnDraw()
{
	Graphics *g = GetGraphics();
	if (renderer)
	{
		renderer->clearScreen(1.0f);
		renderer->RenderBegin();
		ui::Point p = controller->PointTranslate(cursorWindow);
		renderer->SetSample(p.X, p.Y);
		bool inField = cursorWindow.X >= 0 && cursorWindow.X <= FieldWidth - 1 && cursorWindow.Y >= 0 &&
			cursorWindow.Y <= FieldHeight - 1;
		// The cursor outline; the full set of outlines, previews and selection overlays is drawn
		// by the game screen's drawing pass once it is built.
		if (selectMode == SelectNone && brush && !(zoomOn && !zoomFixed) && (mouseDown || inField) && drawMode == PointsMode)
		{
			ui::Point c = controller->PointTranslate(cursorWindow);
			if (lastToolIsWall)
				c = controller->NormaliseBlockCoord(c);
			brush->RenderPoint(renderer, c);
		}
		renderer->RenderEnd();

		if (screenshotPending)
		{
			VideoBuffer field = renderer->DumpFrame();
			std::vector<char> png = format::VideoBufferToPNG(field);
			// Never over an existing file: the counter moves on past names that are taken.
			for (int tries = 0; tries < 1000000; tries++)
			{
				screenshotCount++;
				char name[32];
				std::snprintf(name, sizeof(name), "screenshot_%06d.png", screenshotCount);
				FILE *file = std::fopen(name, "wbx");
				if (!file)
				{
					if (errno == EEXIST)
						continue;
					break;
				}
				std::fwrite(png.data(), 1, png.size(), file);
				std::fclose(file);
				break;
			}
			screenshotPending = false;
		}

		int y = 364;
		for (auto line = logLines.begin(); line != logLines.end(); ++line)
		{
			int alpha = std::min(255, line->second);
			if (alpha <= 0)
			{
				logLines.erase(line, logLines.end());
				break;
			}
			g->fillrect(17, y - 17, Graphics::textwidth(line->first.c_str()) + 6, 14, 0, 0, 0, 100);
			y -= 14;
			g->drawtext(20, y, line->first, 255, 255, 255, alpha);
			line->second -= 3;
		}
	}

	if (hudVisible)
	{
		int alpha = 255;
		if (toolTipPos.Y <= 119)
			alpha = std::max(50, 255 - 3 * toolTipLevel);
		std::ostringstream text;
		text << std::fixed << std::setprecision(2);
		const Particle &part = sample.particle;
		int type = part.type, ctype = part.ctype;
		if (!type)
		{
			if (!sample.WallType)
			{
				if (sample.isMouseInSim)
					text << "Empty, Pressure: " << sample.AirPressure;
				else
					text << "Empty";
			}
			else
				text << controller->WallName(sample.WallType) << ", Pressure: " << sample.AirPressure;
		}
		else
		{
			if (type == PT_LAVA && controller->IsValidElement(ctype))
				text << "Molten " << controller->ElementResolve(ctype, -1);
			else if ((type == PT_PIPE || type == PT_PPIP) && controller->IsValidElement(ctype))
				text << controller->ElementResolve(type, -1) << " with " << controller->ElementResolve(ctype, (int)part.pavg[1]);
			else if (type == PT_LIFE)
				text << controller->ElementResolve(type, ctype);
			else
				text << controller->ElementResolve(type, ctype);
			text << ", Temp: " << (part.temp - 273.15f) << " C";
			if (debugHud)
				text << ", Life: " << part.life << ", Tmp: " << part.tmp;
			text << ", Pressure: " << sample.AirPressure;
		}
		std::string line = text.str();
		int w = Graphics::textwidth(line.c_str());
		g->fillrect(592 - w, 12, w + 8, 15, 0, 0, 0, (int)(alpha * 0.5));
		g->drawtext(596 - w, 16, line, 255, 255, 255, (int)(alpha * 0.75));
	}

	if (infoTipTicks)
	{
		int w = Graphics::textwidth(infoTipText.c_str());
		g->drawtext_outline((FieldWidth - w) / 2, 190, infoTipText.c_str(), 255, 255, 255, infoTipTicks > 50 ? 250 : 5 * infoTipTicks);
	}
	if (toolTipLevel && toolTipPos.X != -1 && toolTipPos.Y != -1 && !toolTipText.empty())
	{
		if (toolTipPos.Y == WindowHeight - 50)
			g->drawtext_outline(toolTipPos.X, toolTipPos.Y, toolTipText.c_str(), 255, 255, 255, FadeAlpha(toolTipLevel));
		else
			g->drawtext(toolTipPos.X, toolTipPos.Y, toolTipText, 255, 255, 255, FadeAlpha(toolTipLevel));
	}
	if (buttonTipLevel >= 1)
		g->drawtext(16, WindowHeight - 64, buttonTipText, 255, 255, 255, FadeAlpha(buttonTipLevel));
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
