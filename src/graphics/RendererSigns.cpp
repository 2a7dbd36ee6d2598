// The overlays of a frame: the EMP flash and the signs over the particles, and the magnified
// zoom window that RenderEnd draws last.
#include "graphics/Renderer.h"

#include <algorithm>
#include <vector>

#include "graphics/Raster.h"
#include "graphics/RendererInternal.h"
#include "graphics/SignLabel.h"
#include "simulation/Sign.h"
#include "simulation/Simulation.h"

using namespace renderer_detail;

void Renderer::draw_other()
{
	if (!sim || !(renderMode & 0xFF000000) || sim->empFlash <= 0)
		return;
	const double e = std::min(sim->empFlash, 40);
	const int r = std::min((int)(e * 2.5), 255);
	const int g = std::min((int)(e * 1.5 + 100), 255);
	const int b = 255;
	const int a = std::min((int)(e / 110 * 255), 255);
	for (int y = 0; y < FieldHeight; y++)
		for (int x = 0; x < FieldWidth; x++)
			raster::BlendInto(vid[y * Stride + x], r, g, b, a);
}

void Renderer::DrawSigns()
{
	if (!sim)
		return;
	// A copy: substitutions read the world, and the list must not change under the walk.
	std::vector<sign> signs = sim->signs;
	for (sign &s : signs)
		if (!s.text.empty())
			DrawSignLabel(*this, sim, s);
}

void Renderer::RenderZoom()
{
	if (!zoomEnabled)
		return;
	const int wx = zoomWindowPosition.X, wy = zoomWindowPosition.Y;
	const int sx = zoomScopePosition.X, sy = zoomScopePosition.Y;
	const int n = zoomScopeSize, f = zoomFactor;
	if (n <= 0 || f <= 0 || n > FieldWidth || f > raster::FrameWidth)
		return;
	const int z = n * f;

	clearrect(wx - 1, wy - 1, z + 1, z + 1);
	drawrect(wx - 2, wy - 2, z + 3, z + 3, 192, 192, 192, 255);
	drawrect(wx - 1, wy - 1, z + 1, z + 1, 0, 0, 0, 255);

	if (f > 1)
	{
		for (int j = 0; j < n; j++)
			for (int i = 0; i < n; i++)
			{
				if (!raster::InFrame(sx + i, sy + j))
					continue;
				// The last row and column of each block stay black: a grid between pixels.
				const pixel p = vid[(sy + j) * Stride + sx + i];
				for (int y = 0; y < f - 1; y++)
					for (int x = 0; x < f - 1; x++)
					{
						const int px = wx + i * f + x, py = wy + j * f + y;
						if (raster::InFrame(px, py))
							vid[py * Stride + px] = p;
					}
			}
	}

	// A solid outline around the scope, drawn after the copy so it is not magnified.
	for (int x = sx - 1; x <= sx + n; x++)
	{
		raster::xorpixel(vid, x, sy - 1);
		raster::xorpixel(vid, x, sy + n);
	}
	for (int y = sy; y <= sy + n - 1; y++)
	{
		raster::xorpixel(vid, sx - 1, y);
		raster::xorpixel(vid, sx + n, y);
	}
}
