/*
 * Resizes an image one row at a time by separable filtering, so the whole source need not be in
 * memory. The constructor turns the chosen kernel into lists of weighted source indices for both
 * axes and picks the cheaper order for the X and Y passes. Callers feed source rows top to bottom
 * with put_line and drain get_line until it returns null before feeding more, because the buffered
 * rows share a fixed number of slots. Use counts taken from the Y lists decide when a slot becomes
 * free. A failure sticks in statusCode, after which put_line and get_line refuse to work and
 * restart does nothing.
 */
#include "graphics/Resampler.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

namespace
{

const double Pi = 3.14159265358979323846;

double sinc(double x)
{
	x *= Pi;
	// Near zero sin(x) / x loses precision; the series is exact enough.
	if (x < 0.01 && x > -0.01)
		return 1.0 + x * x * (-1.0 / 6.0 + x * x * 1.0 / 120.0);
	return std::sin(x) / x;
}

// Tiny lobes only cost time; drop them.
float clean(double t)
{
	// Exact zeros matter later: make_clist leaves zero weights out of its lists, which saves a
	// multiplication per sample.
	return std::fabs(t) < 0.0000125 ? 0.0f : (float)t;
}

double blackman_window(double x)
{
	return 0.42659071 + 0.49656063 * std::cos(Pi * x) + 0.076848671 * std::cos(2.0 * Pi * x);
}

// Modified Bessel function I0 by its power series. Each term is (x/2)^k / k!, built from the
// previous one, and its square is added until it no longer matters at double precision. For x = 0
// the first square is 0 and the result is 1.
double bessel0(double x)
{
	double half = 0.5 * x, sum = 1.0, term = 1.0, k = 0.0, square;
	do
	{
		k += 1.0;
		term *= half / k;
		square = term * term;
		sum += square;
	} while (square > sum * 1e-16);
	return sum;
}

float box_filter(float t)
{
	// Half open, so a sample exactly midway between two pixels counts for one of them and not
	// both.
	return (t >= -0.5f && t < 0.5f) ? 1.0f : 0.0f;
}

float tent_filter(float t)
{
	t = std::fabs(t);
	return t < 1.0f ? 1.0f - t : 0.0f;
}

float bell_filter(float t)
{
	t = std::fabs(t);
	// The two pieces meet at t = 0.5, where both give 0.5, and the outer one falls to 0 at 1.5.
	if (t < 0.5f)
		return 0.75f - t * t;
	if (t < 1.5f)
	{
		t -= 1.5f;
		return 0.5f * t * t;
	}
	return 0.0f;
}

float B_spline_filter(float t)
{
	t = std::fabs(t);
	if (t < 1.0f)
	{
		float tt = t * t;
		return 0.5f * tt * t - tt + 2.0f / 3.0f;
	}
	if (t < 2.0f)
	{
		t = 2.0f - t;
		return t * t * t / 6.0f;
	}
	return 0.0f;
}

// Mitchell-Netravali cubic with B = C = 1/3.
float mitchell_filter(float t)
{
	t = std::fabs(t);
	float tt = t * t;
	if (t < 1.0f)
		return (7.0f * tt * t - 12.0f * tt + 16.0f / 3.0f) / 6.0f;
	if (t < 2.0f)
		return (-7.0f / 3.0f * tt * t + 12.0f * tt - 20.0f * t + 32.0f / 3.0f) / 6.0f;
	return 0.0f;
}

// A sinc windowed by a wider sinc; lobes is also the cutoff radius, so it must agree with the
// support given in the filters table.
float lanczos(float t, double lobes)
{
	double at = std::fabs(t);
	return at < lobes ? clean(sinc(at) * sinc(at / lobes)) : 0.0f;
}

float lanczos3_filter(float t) { return lanczos(t, 3.0); }
float lanczos4_filter(float t) { return lanczos(t, 4.0); }
float lanczos6_filter(float t) { return lanczos(t, 6.0); }
float lanczos12_filter(float t) { return lanczos(t, 12.0); }

float blackman_filter(float t)
{
	double at = std::fabs(t);
	return at < 3.0 ? clean(sinc(at) * blackman_window(at / 3.0)) : 0.0f;
}

float kaiser_filter(float t)
{
	const double alpha = (double)4.12258768f;
	double at = std::fabs(t);
	// Returning here keeps ratio below 1, so the square root never sees a negative number.
	if (at >= 3.0)
		return 0.0f;
	double ratio = at / 3.0;
	return clean(sinc(at) * bessel0(alpha * std::sqrt(1.0 - ratio * ratio)) / bessel0(alpha));
}

float gaussian_filter(float t)
{
	double at = std::fabs(t);
	if (at >= 1.25)
		return 0.0f;
	return clean(std::exp(-2.0 * at * at) * std::sqrt(2.0 / Pi) * blackman_window(at / 1.25));
}

float catmull_rom_filter(float t)
{
	t = std::fabs(t);
	float tt = t * t;
	if (t < 1.0f)
		return (9.0f * tt * t - 15.0f * tt + 6.0f) / 6.0f;
	if (t < 2.0f)
		return (-3.0f * tt * t + 15.0f * tt - 24.0f * t + 12.0f) / 6.0f;
	return 0.0f;
}

// The quadratic family, differing in one sharpness parameter.
float quadratic(float t, float sharpness)
{
	t = std::fabs(t);
	if (t >= 1.5f)
		return 0.0f;
	float tt = t * t;
	if (t <= 0.5f)
		return -2.0f * sharpness * tt + 0.5f * (sharpness + 1.0f);
	return sharpness * tt + (-2.0f * sharpness - 0.5f) * t + 0.75f * (sharpness + 1.0f);
}

float quadratic_interp_filter(float t) { return quadratic(t, 1.0f); }
float quadratic_approx_filter(float t) { return quadratic(t, 0.5f); }
float quadratic_mix_filter(float t) { return quadratic(t, 0.8f); }

struct Filter
{
	char name[32];
	Resampler::Kernel kernel;
	// Radius beyond which the kernel is zero, before any scaling. make_clist sizes its window from
	// it, so a value below the kernel's own cutoff would chop off the tails.
	float support;
};

const Filter filters[] = {
	{"box", box_filter, 0.5f},
	{"tent", tent_filter, 1.0f},
	{"bell", bell_filter, 1.5f},
	{"b-spline", B_spline_filter, 2.0f},
	{"mitchell", mitchell_filter, 2.0f},
	{"lanczos3", lanczos3_filter, 3.0f},
	{"blackman", blackman_filter, 3.0f},
	{"lanczos4", lanczos4_filter, 4.0f},
	{"lanczos6", lanczos6_filter, 6.0f},
	{"lanczos12", lanczos12_filter, 12.0f},
	{"kaiser", kaiser_filter, 3.0f},
	{"gaussian", gaussian_filter, 1.25f},
	{"catmullrom", catmull_rom_filter, 2.0f},
	{"quadratic_interp", quadratic_interp_filter, 1.5f},
	{"quadratic_approx", quadratic_approx_filter, 1.5f},
	{"quadratic_mix", quadratic_mix_filter, 1.5f},
};
const int filterCount = sizeof(filters) / sizeof(filters[0]);

long long TotalContributors(const Resampler::Contrib_List *lists, int count)
{
	long long total = 0;
	for (int i = 0; i < count; i++)
		total += lists[i].n;
	return total;
}

}

int Resampler::get_filter_num()
{
	return filterCount;
}

const char *Resampler::get_filter_name(int index)
{
	return index >= 0 && index < filterCount ? filters[index].name : nullptr;
}

// Maps an index outside 0..n-1 back into range. With n = 10, wrapping sends -12 to 8 and 12 to 2;
// reflecting sends -3 to 3 and 12 to 7, and settles on the far edge when one reflection is not
// enough. Any other op clamps to the nearest edge.
int Resampler::reflect(int j, int n, Boundary_Op op)
{
	if (j < 0)
	{
		if (op == BOUNDARY_REFLECT)
			return -j < n ? -j : n - 1;
		if (op == BOUNDARY_WRAP)
		{
			int rem = (-j) % n;
			return rem ? n - rem : 0;
		}
		return 0;
	}
	if (j >= n)
	{
		if (op == BOUNDARY_REFLECT)
		{
			int k = 2 * n - j - 1;
			return k > 0 ? k : 0;
		}
		if (op == BOUNDARY_WRAP)
			return j % n;
		return n - 1;
	}
	return j;
}

Resampler::Contrib_List *Resampler::make_clist(int srcSize, int dstSize, Boundary_Op op, Kernel kernel,
	float support, float filterScale, float sourceOffset)
{
	// Indices and counts are 16-bit; refuse geometry that would not fit.
	if (srcSize < 1 || dstSize < 1 || srcSize > 65535 || !kernel)
		return nullptr;
	float scale = (float)dstSize / (float)srcSize;
	bool shrinking = scale < 1.0f;
	// When shrinking, the kernel is stretched over more source pixels so that it averages the
	// detail the smaller image cannot hold.
	float half = shrinking ? (support / scale) * filterScale : support * filterScale;

	// Pixel centres lie at half-integer positions, hence the half added before dividing and taken
	// off afterwards.
	auto centreOf = [&](int i) { return ((float)i + 0.5f) / scale - 0.5f + sourceOffset; };
	long long total = 0;
	for (int i = 0; i < dstSize; i++)
	{
		float centre = centreOf(i);
		long long span = (long long)std::ceil(centre + half) - (long long)std::floor(centre - half) + 1;
		if (span > 65535)
			return nullptr;
		total += span;
	}

	auto *lists = (Contrib_List *)std::calloc(dstSize, sizeof(Contrib_List));
	// All lists share this one block, sized by the spans summed above. The zero fill also matters
	// for the lists, since n is counted up from 0.
	auto *block = (Contrib *)std::calloc((size_t)total, sizeof(Contrib));
	if (!lists || !block)
	{
		std::free(lists);
		std::free(block);
		return nullptr;
	}

	auto argument = [&](float centre, int j) {
		return shrinking ? (centre - (float)j) * scale / filterScale : (centre - (float)j) / filterScale;
	};
	Contrib *next = block;
	for (int i = 0; i < dstSize; i++)
	{
		float centre = centreOf(i);
		int left = (int)std::floor(centre - half);
		int right = (int)std::ceil(centre + half);
		Contrib_List &list = lists[i];
		list.p = next;
		// Advances by the full span even if zero weights leave the list shorter, matching the
		// total reserved in the first pass.
		next += right - left + 1;

		float totalWeight = 0.0f;
		for (int j = left; j <= right; j++)
			totalWeight += kernel(argument(centre, j));
		float norm = 1.0f / totalWeight;

		float sum = 0.0f, maxWeight = 0.0f;
		int maxIndex = -1;
		for (int j = left; j <= right; j++)
		{
			float w = kernel(argument(centre, j)) * norm;
			if (w == 0.0f)
				continue;
			list.p[list.n].weight = w;
			// Near an edge several j can map to the same pixel; they stay separate entries, and
			// the row use counts rely on seeing each of them.
			list.p[list.n].pixel = (unsigned short)reflect(j, srcSize, op);
			// The index test lets the first weight in even if it is negative. The largest weight
			// takes the rounding correction below because it is changed least in proportion.
			if (maxIndex < 0 || w > maxWeight)
			{
				maxWeight = w;
				maxIndex = list.n;
			}
			list.n++;
			sum += w;
		}
		if (!list.n)
		{
			std::free(block);
			std::free(lists);
			return nullptr;
		}
		// Make each list sum to exactly 1 so that flat areas stay flat.
		if (sum != 1.0f)
			list.p[maxIndex].weight += 1.0f - sum;
	}
	return lists;
}

void Resampler::free_clist(Contrib_List *lists)
{
	if (!lists)
		return;
	// The first list's pointer is the start of the shared block, so this releases the entries of
	// every list.
	std::free(lists[0].p);
	std::free(lists);
}

Resampler::Resampler(int srcWidth, int srcHeight, int dstWidth, int dstHeight,
	Boundary_Op op, float low, float high, const char *filterName,
	Contrib_List *givenX, Contrib_List *givenY,
	float xFilterScale, float yFilterScale, float xSourceOffset, float ySourceOffset) :
	intermediateWidth(0),
	srcWidth(srcWidth), srcHeight(srcHeight), dstWidth(dstWidth), dstHeight(dstHeight),
	boundaryOp(op),
	low(low), high(high)
{
	if (srcWidth < 1 || srcHeight < 1 || dstWidth < 1 || dstHeight < 1)
	{
		statusCode = STATUS_OUT_OF_MEMORY;
		return;
	}
	dstLine = new (std::nothrow) float[dstWidth];
	if (!dstLine)
	{
		statusCode = STATUS_OUT_OF_MEMORY;
		return;
	}

	const Filter *filter = nullptr;
	// The name must match exactly, including case, and is checked even when both lists are
	// supplied.
	const char *wanted = filterName ? filterName : "lanczos4";
	for (const Filter &f : filters)
		if (!std::strcmp(f.name, wanted))
			filter = &f;
	if (!filter)
	{
		statusCode = STATUS_BAD_FILTER_NAME;
		return;
	}

	// Supplied lists are borrowed: the destructor leaves them alone, so they must outlive this
	// object. Their indices are used unchecked and must fit the source size.
	if (givenX)
	{
		xLists = givenX;
		xListsBorrowed = true;
	}
	else if (!(xLists = make_clist(srcWidth, dstWidth, op, filter->kernel, filter->support, xFilterScale, xSourceOffset)))
	{
		statusCode = STATUS_OUT_OF_MEMORY;
		return;
	}
	if (givenY)
	{
		yLists = givenY;
		yListsBorrowed = true;
	}
	else if (!(yLists = make_clist(srcHeight, dstHeight, op, filter->kernel, filter->support, yFilterScale, ySourceOffset)))
	{
		statusCode = STATUS_OUT_OF_MEMORY;
		return;
	}

	rowUses = new (std::nothrow) int[srcHeight];
	rowBuffered = new (std::nothrow) unsigned char[srcHeight];
	scanRow = new (std::nothrow) int[MaxScanBufSize];
	scanLine = new (std::nothrow) float *[MaxScanBufSize];
	if (!rowUses || !rowBuffered || !scanRow || !scanLine)
	{
		statusCode = STATUS_OUT_OF_MEMORY;
		return;
	}
	CountRowUses();
	std::memset(rowBuffered, 0, srcHeight);
	for (int i = 0; i < MaxScanBufSize; i++)
	{
		scanRow[i] = -1;
		scanLine[i] = nullptr;
	}

	// Resample X first or last, whichever needs fewer multiplications (Y work
	// counted at four thirds).
	long long xOps = TotalContributors(xLists, dstWidth);
	long long yOps = TotalContributors(yLists, dstHeight);
	// Cost of X first against Y first. Taking 100x100 to 200x50 with the tent filter gives xOps =
	// 400 and yOps = 200, so xy = 93333 and yx = 46666, and X goes last. On a tie the narrower row
	// is the one buffered.
	long long xy = xOps * srcHeight + (4 * yOps * dstWidth) / 3;
	long long yx = xOps * dstHeight + (4 * yOps * srcWidth) / 3;
	if (xy > yx || (xy == yx && srcWidth < dstWidth))
	{
		xLast = true;
		intermediateWidth = srcWidth;
		intermediateLine = new (std::nothrow) float[srcWidth];
		if (!intermediateLine)
			statusCode = STATUS_OUT_OF_MEMORY;
	}
	else
		intermediateWidth = dstWidth;
}

Resampler::~Resampler()
{
	delete[] dstLine;
	delete[] intermediateLine;
	if (!xListsBorrowed)
		free_clist(xLists);
	if (!yListsBorrowed)
		free_clist(yLists);
	delete[] rowUses;
	delete[] rowBuffered;
	if (scanLine)
		for (int i = 0; i < MaxScanBufSize; i++)
			delete[] scanLine[i];
	delete[] scanLine;
	delete[] scanRow;
}

// Counts list entries, not destination rows: a row listed twice by one destination row counts
// twice, matching the decrements in resample_y.
void Resampler::CountRowUses()
{
	std::memset(rowUses, 0, srcHeight * sizeof(int));
	for (int i = 0; i < dstHeight; i++)
		for (int k = 0; k < yLists[i].n; k++)
			rowUses[yLists[i].p[k].pixel]++;
}

// Passing -1 finds a free slot, since that value marks an empty one.
int Resampler::FindSlot(int row) const
{
	for (int i = 0; i < MaxScanBufSize; i++)
		if (scanRow[i] == row)
			return i;
	return -1;
}

// The lists still belong to their current owner; the caller must not free them.
void Resampler::get_clists(Contrib_List **x, Contrib_List **y)
{
	if (x)
		*x = xLists;
	if (y)
		*y = yLists;
}

// Takes srcWidth floats and copies or filters them at once, so the caller may reuse its buffer.
// Returns false after an error or once all source rows have been taken.
bool Resampler::put_line(const float *line)
{
	if (statusCode != STATUS_OKAY || curSrcRow >= srcHeight)
		return false;
	// Rows no destination row needs are skipped without being stored.
	if (!rowUses[curSrcRow])
	{
		curSrcRow++;
		return true;
	}
	int slot = FindSlot(-1);
	if (slot < 0)
	{
		statusCode = STATUS_SCAN_BUFFER_FULL;
		return false;
	}
	rowBuffered[curSrcRow] = 1;
	scanRow[slot] = curSrcRow;
	// A slot keeps its memory when its row is released, so allocation happens on first use and not
	// for every row.
	if (!scanLine[slot])
	{
		scanLine[slot] = new (std::nothrow) float[intermediateWidth];
		if (!scanLine[slot])
		{
			statusCode = STATUS_OUT_OF_MEMORY;
			return false;
		}
	}
	if (xLast)
		std::memcpy(scanLine[slot], line, srcWidth * sizeof(float));
	else
		resample_x(scanLine[slot], line);
	curSrcRow++;
	return true;
}

// Null means that more source rows are needed, that the output is finished, or that an error
// occurred. The returned row is overwritten by the next successful call.
const float *Resampler::get_line()
{
	if (statusCode != STATUS_OKAY || curDstRow >= dstHeight)
		return nullptr;
	const Contrib_List &list = yLists[curDstRow];
	for (int k = 0; k < list.n; k++)
		if (!rowBuffered[list.p[k].pixel])
			return nullptr;
	resample_y(dstLine);
	// Must follow resample_y, which reads curDstRow to choose its list.
	curDstRow++;
	return dstLine;
}

void Resampler::restart()
{
	if (statusCode != STATUS_OKAY)
		return;
	curSrcRow = 0;
	curDstRow = 0;
	// The previous pass counted these down, so they have to be rebuilt before rows can be buffered
	// again.
	CountRowUses();
	std::memset(rowBuffered, 0, srcHeight);
	for (int i = 0; i < MaxScanBufSize; i++)
	{
		scanRow[i] = -1;
		delete[] scanLine[i];
		scanLine[i] = nullptr;
	}
}

// The indices were already brought into range by the lists, so no edge test is needed here. The
// two buffers must differ, as source samples are read again after earlier outputs are written.
void Resampler::resample_x(float *dst, const float *src)
{
	for (int i = 0; i < dstWidth; i++)
	{
		const Contrib_List &list = xLists[i];
		float sum = 0.0f;
		for (int k = 0; k < list.n; k++)
			sum += src[list.p[k].pixel] * list.p[k].weight;
		dst[i] = sum;
	}
}

void Resampler::scale_y_mov(float *target, const float *src, float weight, int n)
{
	for (int k = 0; k < n; k++)
		target[k] = src[k] * weight;
}

void Resampler::scale_y_add(float *target, const float *src, float weight, int n)
{
	for (int k = 0; k < n; k++)
		target[k] += src[k] * weight;
}

void Resampler::clamp(float *samples, int n)
{
	for (int k = 0; k < n; k++)
	{
		if (samples[k] < low)
			samples[k] = low;
		else if (samples[k] > high)
			samples[k] = high;
	}
}

// Sums the weighted buffered rows for curDstRow. The first contributor overwrites the target,
// which therefore needs no clearing. It also uses up the row counts, so it can run just once per
// destination row in a pass.
void Resampler::resample_y(float *dst)
{
	const Contrib_List &list = yLists[curDstRow];
	// With X last, the vertical sum is still srcWidth wide and needs its own line before
	// resample_x produces the final width.
	float *target = xLast ? intermediateLine : dst;
	for (int k = 0; k < list.n; k++)
	{
		int row = list.p[k].pixel;
		int slot = FindSlot(row);
		if (k == 0)
			scale_y_mov(target, scanLine[slot], list.p[k].weight, intermediateWidth);
		else
			scale_y_add(target, scanLine[slot], list.p[k].weight, intermediateWidth);
		// The last destination row that needs this source row frees its slot.
		if (--rowUses[row] == 0)
		{
			rowBuffered[row] = 0;
			scanRow[slot] = -1;
		}
	}
	if (xLast)
		resample_x(dst, target);
	// Kernels with negative lobes can overshoot the input range. Setting low equal to or above
	// high turns clamping off.
	if (low < high)
		clamp(dst, dstWidth);
}
