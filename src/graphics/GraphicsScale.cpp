// The static image scalers of Graphics: filtered (used for thumbnails,
// avatars and previews), nearest neighbour and an integer box average.
#include "graphics/Graphics.h"

#include "common/Log.h"
#include "graphics/Resampler.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

pixel *Graphics::resample_img(const pixel *pixels, int sw, int sh, int dw, int dh)
{
	if (!pixels || sw < 1 || sh < 1 || dw < 1 || dh < 1)
		return nullptr;
	// One resampler per channel; lanczos12 at a filter scale of 0.75 keeps the
	// result sharp. The second and third borrow the first one's lists.
	const float filterScale = 0.75f;
	std::unique_ptr<Resampler> channels[3];
	channels[0] = std::make_unique<Resampler>(sw, sh, dw, dh, Resampler::BOUNDARY_CLAMP, 0.0f, 1.0f,
		"lanczos12", nullptr, nullptr, filterScale, filterScale);
	Resampler::Contrib_List *xLists = nullptr, *yLists = nullptr;
	channels[0]->get_clists(&xLists, &yLists);
	for (int c = 1; c < 3; c++)
		channels[c] = std::make_unique<Resampler>(sw, sh, dw, dh, Resampler::BOUNDARY_CLAMP, 0.0f, 1.0f,
			"lanczos12", xLists, yLists, filterScale, filterScale);

	pixel *result = new (std::nothrow) pixel[(size_t)dw * dh]();
	if (!result)
	{
		Log("Out of memory!");
		return nullptr;
	}
	std::vector<float> samples[3];
	for (auto &line : samples)
		line.resize(sw);

	int dstRow = 0;
	for (int srcRow = 0; srcRow < sh; srcRow++)
	{
		const pixel *src = pixels + (size_t)srcRow * sw;
		for (int x = 0; x < sw; x++)
			for (int c = 0; c < 3; c++)
				samples[c][x] = (float)((src[x] >> (16 - 8 * c)) & 0xFF) * (1.0f / 255.0f);
		for (int c = 0; c < 3; c++)
			if (!channels[c]->put_line(samples[c].data()))
			{
				Log("Out of memory!");
				delete[] result;
				return nullptr;
			}
		for (;;)
		{
			int c = 0;
			for (; c < 3; c++)
			{
				const float *out = channels[c]->get_line();
				if (!out)
					break;
				pixel *dst = result + (size_t)dstRow * dw;
				for (int x = 0; x < dw; x++)
				{
					int v = (int)(out[x] * 255.0f + 0.5f);
					v = v < 0 ? 0 : (v > 255 ? 255 : v);
					dst[x] |= (pixel)v << (16 - 8 * c);
				}
			}
			if (c < 3)
				break;
			dstRow++;
		}
	}
	// The borrowed lists belong to the first resampler, which goes last.
	channels[2].reset();
	channels[1].reset();
	return result;
}

pixel *Graphics::resample_img_nn(const pixel *pixels, int sw, int sh, int dw, int dh)
{
	if (!pixels || sw < 1 || sh < 1 || dw < 1 || dh < 1)
		return nullptr;
	pixel *result = new (std::nothrow) pixel[(size_t)dw * dh];
	if (!result)
		return nullptr;
	for (int y = 0; y < dh; y++)
		for (int x = 0; x < dw; x++)
			result[(size_t)y * dw + x] = pixels[(size_t)((long long)y * sh / dh) * sw + (long long)x * sw / dw];
	return result;
}

// Black pixels are left out of each average, so thin bright detail survives
// a shrink onto a dark background.
pixel *Graphics::rescale_img(const pixel *pixels, int sw, int sh, int *qw, int *qh, int factor)
{
	if (!pixels || sw < 1 || sh < 1 || factor < 1 || !qw || !qh)
		return nullptr;
	int w = (sw + factor - 1) / factor, h = (sh + factor - 1) / factor;
	auto *result = (pixel *)std::malloc((size_t)w * h * sizeof(pixel));
	if (!result)
		return nullptr;
	*qw = w;
	*qh = h;
	for (int y = 0; y < h; y++)
		for (int x = 0; x < w; x++)
		{
			int n = 0, sum[3] = {0, 0, 0};
			for (int j = 0; j < factor; j++)
				for (int i = 0; i < factor; i++)
				{
					int sx = x * factor + i, sy = y * factor + j;
					if (sx >= sw || sy >= sh)
						continue;
					pixel p = pixels[(size_t)sy * sw + sx];
					if (!p)
						continue;
					n++;
					sum[0] += PixR(p);
					sum[1] += PixG(p);
					sum[2] += PixB(p);
				}
			int channel[3] = {0, 0, 0};
			for (int c = 0; c < 3; c++)
				channel[c] = n >= 2 ? (sum[c] + n / 2) / n : (n == 1 ? sum[c] : 0);
			result[(size_t)y * w + x] = PixRGB(channel[0], channel[1], channel[2]);
		}
	return result;
}
