/*
 * Holds a save's storage and moves it between two states: kept file bytes alone, or those bytes
 * parsed into a particle array and cell maps. Construction nulls the pointers and sets default
 * options first, because later steps free whatever the pointers hold. Parsing goes through Expand,
 * which clears old results, and then read, which picks a format reader by the first three bytes. A
 * throw inside read passes through ReadFailed before it reaches the caller, so a half-filled save
 * never counts as expanded.
 */
#include "client/GameSave.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

#include "client/GameSaveMaps.h"
#include "common/Log.h"

namespace
{
template<class T>
void CopyMap(T **to, T **from, int width, int height)
{
	// Copies all rows as one block from the first row pointer, so a map must be contiguous. An
	// area of 0 cells is skipped, as it has no row to start from.
	if (width > 0 && height > 0)
		memcpy(to[0], from[0], sizeof(T) * (size_t)width * (size_t)height);
}
}

GameSave::GameSave(int blockWidth, int blockHeight)
{
	InitData();
	InitVars();
	setSize(blockWidth, blockHeight);
	expanded = true;
}

GameSave::GameSave(std::vector<char> data)
{
	InitData();
	InitVars();
	fileData = std::move(data);
	ExpandFileData();
	// The parse proves that the bytes are readable and leaves size, options, palette and authors
	// available; particles, maps and signs wait for the next Expand.
	Collapse();
}

GameSave::GameSave(std::vector<unsigned char> data) :
	GameSave(std::vector<char>(data.begin(), data.end()))
{
}

// A negative length becomes 0 before the cast, which would turn it into a huge size.
GameSave::GameSave(const char *data, int length) :
	GameSave(data, length > 0 ? (size_t)length : 0)
{
}

GameSave::GameSave(const char *data, size_t length)
{
	InitData();
	InitVars();
	// Without data fileData stays empty, and read then throws Corrupt because there are fewer than
	// 16 bytes.
	if (data && length > 0)
		fileData.assign(data, data + length);
	ExpandFileData();
}

// The constructors' read of the file bytes: a save that does not parse is reported and leaves
// nothing allocated, since its destructor will not run.
void GameSave::ExpandFileData()
{
	hasFileData = true;
	try
	{
		Expand();
	}
	catch (const ParseException &e)
	{
		Log(e.what());
		dealloc();
		throw;
	}
}

GameSave::GameSave(const GameSave &save) :
	blockWidth(save.blockWidth),
	blockHeight(save.blockHeight),
	fromNewerVersion(false),
	hasPressure(save.hasPressure),
	hasAmbientHeat(save.hasAmbientHeat),
	particlesCount(0),
	particles(nullptr),
	wallMap(nullptr),
	fanVelocityX(nullptr),
	fanVelocityY(nullptr),
	pressure(nullptr),
	velocityX(nullptr),
	velocityY(nullptr),
	ambientHeat(nullptr),
	waterEEnabled(save.waterEEnabled),
	legacyEnable(save.legacyEnable),
	gravityEnable(save.gravityEnable),
	aheat_enable(save.aheat_enable),
	paused(save.paused),
	gravityMode(save.gravityMode),
	airMode(save.airMode),
	edgeMode(save.edgeMode),
	signs(save.signs),
	palette(save.palette),
	authors(save.authors),
	pmapbits(save.pmapbits),
	expanded(save.expanded),
	hasFileData(save.hasFileData),
	accumulatedTranslation(save.accumulatedTranslation),
	fileData(save.fileData)
{
	if (save.expanded)
	{
		setSize(save.blockWidth, save.blockHeight);
		// Entries from particlesCount on are unspecified, so only the used ones are copied.
		std::copy(save.particles, save.particles + save.particlesCount, particles);
		CopyMap(wallMap, save.wallMap, blockWidth, blockHeight);
		CopyMap(fanVelocityX, save.fanVelocityX, blockWidth, blockHeight);
		CopyMap(fanVelocityY, save.fanVelocityY, blockWidth, blockHeight);
		CopyMap(pressure, save.pressure, blockWidth, blockHeight);
		CopyMap(velocityX, save.velocityX, blockWidth, blockHeight);
		CopyMap(velocityY, save.velocityY, blockWidth, blockHeight);
		CopyMap(ambientHeat, save.ambientHeat, blockWidth, blockHeight);
	}
	// Set last because setSize resets the count to 0. A copy of a collapsed save takes the count
	// along but has no array behind it.
	particlesCount = save.particlesCount;
}

GameSave::~GameSave()
{
	dealloc();
}

void GameSave::InitData()
{
	blockWidth = 0;
	blockHeight = 0;
	fromNewerVersion = false;
	hasPressure = false;
	hasAmbientHeat = false;
	particlesCount = 0;
	particles = nullptr;
	wallMap = nullptr;
	fanVelocityX = nullptr;
	fanVelocityY = nullptr;
	pressure = nullptr;
	velocityX = nullptr;
	velocityY = nullptr;
	ambientHeat = nullptr;
	expanded = false;
	hasFileData = false;
	authors = Json::Value();
}

void GameSave::InitVars()
{
	waterEEnabled = false;
	legacyEnable = false;
	gravityEnable = false;
	aheat_enable = false;
	paused = false;
	gravityMode = 0;
	airMode = 0;
	edgeMode = 0;
	accumulatedTranslation = v2d_new(0, 0);
	pmapbits = 8;
}

void GameSave::dealloc()
{
	delete[] particles;
	// Nulled so that a repeated call, such as Collapse followed by the destructor, does not delete
	// the array twice.
	particles = nullptr;
	FreeCellMaps(*this);
}

void GameSave::setSize(int newWidth, int newHeight)
{
	// Anything held before is released, so a reader may run on a save that was used.
	dealloc();
	// Sizes are clamped, not refused: a width of 200 cells is stored as 153.
	blockWidth = std::clamp(newWidth, 0, CellColumns);
	blockHeight = std::clamp(newHeight, 0, CellRows);
	particlesCount = 0;
	try
	{
		particles = new Particle[ParticleCapacity];
		AllocateCellMaps(*this, blockWidth, blockHeight);
	}
	catch (...)
	{
		// Frees the particle array when the maps cannot be allocated; a constructor that throws
		// gets no destructor call to do it.
		dealloc();
		throw;
	}
}

void GameSave::ClearParsedData()
{
	dealloc();
	particlesCount = 0;
	blockWidth = 0;
	blockHeight = 0;
	signs.clear();
	palette.clear();
	authors = Json::Value();
	fromNewerVersion = false;
	hasPressure = false;
	hasAmbientHeat = false;
}

void GameSave::Expand()
{
	// A blank save has no bytes to parse, and parsing an expanded one again would discard its
	// current contents.
	if (!hasFileData || expanded)
		return;
	// Readers may set only the options their version stores, so the defaults must be in place
	// first.
	InitVars();
	ClearParsedData();
	expanded = true;
	if (fileData.size() > (size_t)INT_MAX)
	{
		// The readers take an int length. This throw happens before read, so ReadFailed does not
		// run and the flag is reset here.
		expanded = false;
		throw ParseException(ParseException::InvalidDimensions, "Save data too large, refusing");
	}
	read(fileData.data(), (int)fileData.size());
}

void GameSave::Collapse()
{
	// A save without file bytes stays expanded, since its contents could not be rebuilt. For the
	// others, changes made since the parse are lost.
	if (!expanded || !hasFileData)
		return;
	expanded = false;
	dealloc();
	signs.clear();
}

bool GameSave::Collapsed() const
{
	return !expanded;
}

void GameSave::read(char *data, int length)
{
	try
	{
		if (!data || length < 16)
			throw ParseException(ParseException::Corrupt, "No data");
		if (data[0] == 'V' && data[1] == 'S' && data[2] == 'F')
		{
			// Here the fourth byte is the format number, so "VSF2" is reported as newer, not
			// corrupt.
			if (data[3] != '1')
				throw ParseException(ParseException::WrongVersion, "Save format from newer version");
			readVSF(data, length);
		}
		else if ((data[0] == 'L' && data[1] == 'S' && data[2] == 'v') || (data[0] == 'f' && data[1] == 'u' && data[2] == 'C'))
		{
			readLSv(data, length);
		}
		else
		{
			LogError(std::string("Got Magic number '") + data[0] + data[1] + data[2] + "'");
			throw ParseException(ParseException::Corrupt, "Invalid save format");
		}
	}
	catch (const std::bad_alloc &)
	{
		// Running out of memory leaves as a ParseException, so callers such as ExpandFileData need
		// to catch only one type.
		ReadFailed();
		throw ParseException(ParseException::InternalError, "Unable to allocate memory");
	}
	catch (...)
	{
		ReadFailed();
		throw;
	}
}

void GameSave::ReadFailed()
{
	// Nothing half-read may be placed: the save goes back to its bytes alone.
	ClearParsedData();
	InitVars();
	expanded = false;
}

void GameSave::ApplyOptionRanges()
{
	// Out-of-range modes from a file would index the simulation's tables.
	if (pmapbits < 1 || pmapbits > 16)
		pmapbits = 8;
	// Legacy files store this in two bits, so a 3 can arrive and becomes 0; airMode has three
	// bits, so 5 to 7 do the same.
	if (gravityMode < 0 || gravityMode > 2)
		gravityMode = 0;
	if (airMode < 0 || airMode > 4)
		airMode = 0;
	if (edgeMode < 0 || edgeMode > 2)
		edgeMode = 0;
}

char *GameSave::Serialise(unsigned int &size)
{
	try
	{
		return serialiseVSF(size);
	}
	catch (const BuildException &e)
	{
		Log(e.what());
		// Only a BuildException becomes null; other exceptions, such as a failed allocation, pass
		// to the caller.
		return nullptr;
	}
}

std::vector<char> GameSave::Serialise()
{
	unsigned int size = 0;
	char *data = Serialise(size);
	if (!data)
		return {};
	std::vector<char> bytes(data, data + size);
	delete[] data;
	return bytes;
}
