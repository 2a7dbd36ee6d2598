// Resampler: separable filtered scaling of one channel of float scan lines.
// Source rows are fed one at a time with put_line and destination rows come
// out of get_line as soon as every source row they need has been fed; rows
// are buffered in a scan buffer and freed when no later row needs them.
// Graphics::resample_img runs three of these (one per colour channel) that
// share one set of contributor lists.
//
// A resampler never throws: the first failure is kept in its status, after
// which it feeds and produces nothing.
#pragma once

class Resampler
{
public:
	enum Boundary_Op
	{
		BOUNDARY_WRAP = 0,
		BOUNDARY_REFLECT = 1,
		BOUNDARY_CLAMP = 2,
	};

	enum Status
	{
		STATUS_OKAY = 0,
		STATUS_OUT_OF_MEMORY = 1,
		STATUS_BAD_FILTER_NAME = 2,
		STATUS_SCAN_BUFFER_FULL = 3,
	};

	// One source pixel's share of a destination pixel. Source indices are 16
	// bits wide, so a source axis must stay below 65536 pixels.
	struct Contrib
	{
		float weight;
		unsigned short pixel;
	};

	// The contributors of one destination pixel. All lists of an axis point
	// into one block, which starts at the first list's contributors.
	struct Contrib_List
	{
		unsigned short n;
		Contrib *p;
	};

	typedef float (*Kernel)(float t);

	static constexpr int MaxScanBufSize = 16384;

	// A null filter name means "lanczos4". Lists passed in are borrowed (they
	// must have been built for the same geometry and outlive this resampler).
	// Output samples are clamped to low..high when low < high.
	Resampler(int srcWidth, int srcHeight, int dstWidth, int dstHeight,
		Boundary_Op op = BOUNDARY_CLAMP, float low = 0.0f, float high = 0.0f,
		const char *filterName = nullptr,
		Contrib_List *xLists = nullptr, Contrib_List *yLists = nullptr,
		float xFilterScale = 1.0f, float yFilterScale = 1.0f,
		float xSourceOffset = 0.0f, float ySourceOffset = 0.0f);
	~Resampler();
	Resampler(const Resampler &) = delete;
	Resampler &operator=(const Resampler &) = delete;

	// Feeds the next source row (source width samples). False once every row
	// has been fed, or on failure.
	bool put_line(const float *line);
	// The next destination row (destination width samples), or null while the
	// rows it needs are not all fed, after the last row, or after a failure.
	const float *get_line();
	// Rewinds for another image of the same sizes.
	void restart();

	Status status() const { return statusCode; }
	Boundary_Op boundary_op() const { return boundaryOp; }
	void get_clists(Contrib_List **xLists, Contrib_List **yLists);

	static int get_filter_num();
	static const char *get_filter_name(int index);

	// Builds one axis's lists; null on failure. Free with free_clist.
	static Contrib_List *make_clist(int srcSize, int dstSize, Boundary_Op op, Kernel kernel,
		float support, float filterScale, float sourceOffset);
	static void free_clist(Contrib_List *lists);
	// Maps a source index outside 0..n-1 back inside by the boundary op.
	static int reflect(int j, int n, Boundary_Op op);

	void resample_x(float *dst, const float *src);
	static void scale_y_mov(float *target, const float *src, float weight, int n);
	static void scale_y_add(float *target, const float *src, float weight, int n);
	void clamp(float *samples, int n);
	void resample_y(float *dst);

private:
	int intermediateWidth;
	int srcWidth, srcHeight, dstWidth, dstHeight;
	Boundary_Op boundaryOp;
	float *dstLine = nullptr;
	float *intermediateLine = nullptr;
	Contrib_List *xLists = nullptr, *yLists = nullptr;
	bool xListsBorrowed = false, yListsBorrowed = false;
	bool xLast = false;
	int *rowUses = nullptr;
	unsigned char *rowBuffered = nullptr;
	int *scanRow = nullptr;     // MaxScanBufSize slots: source row held, -1 when free
	float **scanLine = nullptr; // the slot's line, kept for reuse once allocated
	int curSrcRow = 0, curDstRow = 0;
	Status statusCode = STATUS_OKAY;
	float low, high;

	int FindSlot(int row) const;
	void CountRowUses();
};
