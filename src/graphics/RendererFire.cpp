// Fire planes: particles and powered walls deposit colour into three one-byte-per-cell planes
// during a frame; render_fire splashes every lit cell onto the frame through a soft 12 x 12
// kernel, then blurs and fades the planes so that fire lingers and spreads over later frames.
#include "graphics/Renderer.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "graphics/Raster.h"
#include "graphics/RendererInternal.h"

using namespace renderer_detail;

void Renderer::prepare_alpha(int size, float intensity)
{
	(void)size;
	// An 8 x 8 Gaussian around each of the cell's 16 pixels, averaged over the cell. The sums
	// run in single precision in this exact order; the kernel's values depend on it.
	float sum[12][12];
	std::memset(sum, 0, sizeof(sum));
	for (int x = 0; x < CellSize; x++)
		for (int y = 0; y < CellSize; y++)
			for (int i = -4; i < 4; i++)
				for (int j = -4; j < 4; j++)
					sum[y + 4 + j][x + 4 + i] += expf((float)(-0.1 * (i * i + j * j)));
	float scale = 255.0f * intensity;
	for (int row = 0; row < 12; row++)
		for (int column = 0; column < 12; column++)
			fireAlpha[row][column] = (int)(sum[row][column] * scale * 0.0625);
}

namespace
{

#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#define VELLISAND_FIRE_AVX2 1

// Where the processor has AVX2, four pixels take one 16-lane step instead of two 8-lane ones.
// Asked once; the answer cannot change while the program runs.
bool HasAvx2()
{
	static const bool has = __builtin_cpu_supports("avx2");
	return has;
}

// The AVX2 form of FireKernel::Splash below: the same lanes, the same steps, the same bytes.
__attribute__((target("avx2"))) void SplashAvx2(const uint16_t (*weights)[12][4], pixel *frame, int x0, int y0, int r,
	int g, int b, int rowStart, int columnStart)
{
	const __m256i colour = _mm256_setr_epi16((short)b, (short)g, (short)r, 0, (short)b, (short)g, (short)r, 0, (short)b,
		(short)g, (short)r, 0, (short)b, (short)g, (short)r, 0);
	const __m256i bias = _mm256_set1_epi16(256);
	const __m256i one = _mm256_set1_epi16(1);
	for (int row = rowStart; row < 12; row++)
	{
		pixel *line = frame + (y0 + row) * Stride + x0;
		for (int column = columnStart; column < 12; column += 4)
		{
			const __m256i old = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(line + column)));
			const __m256i weight = _mm256_load_si256(reinterpret_cast<const __m256i *>(weights[row][column]));
			const __m256i t = _mm256_sub_epi16(_mm256_add_epi16(_mm256_mullo_epi16(colour, weight), bias), old);
			// Unsigned shift: t is at most 255 * 255 + 256 and at least 1.
			const __m256i sum = _mm256_sub_epi16(_mm256_add_epi16(old, _mm256_srli_epi16(t, 8)), one);
			_mm_storeu_si128(reinterpret_cast<__m128i *>(line + column),
				_mm_packus_epi16(_mm256_castsi256_si128(sum), _mm256_extracti128_si256(sum, 1)));
		}
	}
}
#endif

// One cell's light over 12 x 12 pixels, by the add rule: each channel becomes
// min(255, (old * 255 + c * a) >> 8), which is old - 1 + ((c * a + 256 - old) >> 8) and so fits
// in 16-bit lanes. The SSE2 path does four pixels per step and gives the same bytes as the
// plain one.
struct FireKernel
{
#ifdef __SSE2__
	// Kernel weights spread over the four byte lanes of each pixel (the top lane 0); four
	// pixels' worth from every fourth column is one aligned 32-byte load.
	alignas(32) uint16_t weights[12][12][4];
#endif
	int alpha[12][12];

	FireKernel(const int (&fireAlpha)[12][12], int halve)
	{
		for (int row = 0; row < 12; row++)
			for (int column = 0; column < 12; column++)
			{
				alpha[row][column] = fireAlpha[row][column] >> halve;
#ifdef __SSE2__
				for (int lane = 0; lane < 3; lane++)
					weights[row][column][lane] = (uint16_t)alpha[row][column];
				weights[row][column][3] = 0;
#endif
			}
	}

	// Lights the 12 x 12 pixels from (x0, y0), skipping the first rowStart rows and
	// columnStart columns, which lie outside the frame.
	void Splash(pixel *frame, int x0, int y0, int r, int g, int b, int rowStart, int columnStart) const
	{
#ifdef VELLISAND_FIRE_AVX2
		if (HasAvx2())
		{
			SplashAvx2(weights, frame, x0, y0, r, g, b, rowStart, columnStart);
			return;
		}
#endif
#ifdef __SSE2__
		const __m128i colour = _mm_setr_epi16((short)b, (short)g, (short)r, 0, (short)b, (short)g, (short)r, 0);
		const __m128i bias = _mm_set1_epi16(256);
		const __m128i one = _mm_set1_epi16(1);
		const __m128i zero = _mm_setzero_si128();
		for (int row = rowStart; row < 12; row++)
		{
			pixel *line = frame + (y0 + row) * Stride + x0;
			for (int column = columnStart; column < 12; column += 4)
			{
				__m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i *>(line + column));
				__m128i low = _mm_unpacklo_epi8(old, zero);
				__m128i high = _mm_unpackhi_epi8(old, zero);
				__m128i weightLow = _mm_load_si128(reinterpret_cast<const __m128i *>(weights[row][column]));
				__m128i weightHigh = _mm_load_si128(reinterpret_cast<const __m128i *>(weights[row][column + 2]));
				__m128i tLow = _mm_sub_epi16(_mm_add_epi16(_mm_mullo_epi16(colour, weightLow), bias), low);
				__m128i tHigh = _mm_sub_epi16(_mm_add_epi16(_mm_mullo_epi16(colour, weightHigh), bias), high);
				// Unsigned shifts: t is at most 255 * 255 + 256 and at least 1.
				low = _mm_sub_epi16(_mm_add_epi16(low, _mm_srli_epi16(tLow, 8)), one);
				high = _mm_sub_epi16(_mm_add_epi16(high, _mm_srli_epi16(tHigh, 8)), one);
				_mm_storeu_si128(reinterpret_cast<__m128i *>(line + column), _mm_packus_epi16(low, high));
			}
		}
#else
		for (int row = rowStart; row < 12; row++)
		{
			pixel *line = frame + (y0 + row) * Stride + x0;
			for (int column = columnStart; column < 12; column++)
			{
				const int a = alpha[row][column];
				const pixel p = line[column];
				line[column] = PixRGB(raster::AddChannel(PixR(p), r, a), raster::AddChannel(PixG(p), g, a), raster::AddChannel(PixB(p), b, a));
			}
		}
#endif
	}
};

// Blur and fade one plane in place, in raster order: the neighbours above and to the left
// already hold this frame's values when a cell is reached, those to the right and below the
// old ones. The order is part of how fire looks, so it is kept. Rows are copied into buffers
// with a zero cell at each end, so the sums need no edge tests, and a row that cannot gather
// anything (itself, the new row above and the old row below all dark) is skipped.
void BlurPlane(unsigned char (*plane)[CellColumns])
{
	constexpr int W = CellColumns;
	unsigned char above[W + 2] = {}, current[W + 2] = {}, below[W + 2] = {};
	bool aboveLit = false;
	bool currentLit = false;
	for (int x = 0; x < W; x++)
		currentLit |= plane[0][x] != 0;
	for (int cy = 0; cy < CellRows; cy++)
	{
		unsigned char *row = plane[cy];
		bool belowLit = false;
		if (cy + 1 < CellRows)
			for (int x = 0; x < W; x++)
				belowLit |= plane[cy + 1][x] != 0;
		if (!aboveLit && !currentLit && !belowLit)
		{
			// All dark: the row stays dark, and is the (dark) row above the next one.
			std::memset(above, 0, sizeof(above));
			aboveLit = false;
			currentLit = belowLit;
			continue;
		}
		std::memcpy(current + 1, row, W);
		if (cy + 1 < CellRows)
			std::memcpy(below + 1, plane[cy + 1], W);
		else
			std::memset(below, 0, sizeof(below));
		int left = 0;  // the new value of the cell to the left
		bool lit = false;
		for (int x = 1; x <= W; x++)
		{
			int s = 8 * current[x] + left + current[x + 1] + above[x - 1] + above[x] + above[x + 1] + below[x - 1] +
				below[x] + below[x + 1];
			left = s < 80 ? 0 : s / 16 - 4;
			row[x - 1] = (unsigned char)left;
			lit |= left != 0;
		}
		std::memcpy(above + 1, row, W);
		aboveLit = lit;
		currentLit = belowLit;
	}
}
}

void Renderer::render_fire()
{
	if (!(renderMode & 0xFF0000))
		return;

	const FireKernel kernel(fireAlpha, findingElement ? 1 : 0);
	pixel *const frame = vid;

	// Draw with the values from before this frame's blur. Only the top row and left column of
	// cells reach past the frame's edges; the kernel never passes column 615 or row 387.
	for (int cy = 0; cy < CellRows; cy++)
		for (int cx = 0; cx < CellColumns; cx++)
		{
			const int r = fireR[cy][cx], g = fireG[cy][cx], b = fireB[cy][cx];
			if (!(r | g | b))
				continue;
			const int rowStart = cy == 0 ? 4 : 0;
			const int columnStart = cx == 0 ? 4 : 0;
			kernel.Splash(frame, CellSize * cx - 4, CellSize * cy - 4, r, g, b, rowStart, columnStart);
		}

	BlurPlane(fireR);
	BlurPlane(fireG);
	BlurPlane(fireB);
}
