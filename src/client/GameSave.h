// GameSave: the in-memory save of the field or of a rectangular area of it, measured in 4 x 4
// pixel cells. The simulation fills one from the world and places one into it; stamps, the
// clipboard, local and online saves, thumbnails and savestates all travel as GameSave objects
// or as their VSF1 bytes.
//
// A save made from file bytes keeps them and can drop its parsed data (Collapse) and parse
// again (Expand), so that saves held in lists cost little until they are used. A parse that
// fails leaves the save collapsed and empty. The readers (VSF1 and the legacy LSv format) and
// the writer (VSF1) live in GameSaveVSF1Reader.cpp, GameSaveLSvReader.cpp and
// GameSaveVSF1Writer.cpp; moving and rotating in GameSaveTransform.cpp; the author record's
// conversions in GameSaveAuthors.cpp.
//
// A GameSave has no lock: one thread uses it at a time, and other threads get their own copy.
#pragma once

#include <exception>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <json/json.h>

#include "client/bson/BSON.h"
#include "common/Vector2D.h"
#include "simulation/Particle.h"
#include "simulation/Sign.h"
#include "simulation/SimulationConfig.h"

class ParseException : public std::exception
{
public:
	enum ParseResult
	{
		OK = 0,
		Corrupt = 1,            // too short, unknown magic, malformed or truncated data, BSON errors
		WrongVersion = 2,       // needs a newer version of the system
		InvalidDimensions = 3,  // cell size, area size or body size out of range
		InternalError = 4,      // memory for the save could not be obtained
	};

	std::string message;
	int result;

	ParseException(ParseResult result, std::string message) : message(std::move(message)), result(result) {}
	const char *what() const noexcept override { return message.c_str(); }
};

class BuildException : public std::exception
{
public:
	std::string message;

	explicit BuildException(std::string message) : message(std::move(message)) {}
	const char *what() const noexcept override { return message.c_str(); }
};

class GameSave
{
public:
	int blockWidth;   // cells, 0..153
	int blockHeight;  // cells, 0..96
	bool fromNewerVersion;  // read from, or written with features of, a newer version
	bool hasPressure;       // the pressure and air-velocity maps hold values to place
	bool hasAmbientHeat;    // the ambient-heat map holds values to place

	int particlesCount;  // used entries at the front of particles
	// ParticleCapacity entries whatever the save's size, so that readers never grow it;
	// an entry of type 0 is a hole. Positions are in pixels relative to the area.
	Particle *particles;

	// Cell maps, blockHeight rows of blockWidth entries, indexed [y][x].
	unsigned char **wallMap;
	float **fanVelocityX;
	float **fanVelocityY;
	float **pressure;
	float **velocityX;
	float **velocityY;
	float **ambientHeat;

	// Options stored with the save.
	bool waterEEnabled;
	bool legacyEnable;
	bool gravityEnable;
	bool aheat_enable;
	bool paused;
	int gravityMode;  // 0 vertical, 1 off, 2 radial
	int airMode;      // 0..4
	int edgeMode;     // 0 void, 1 solid, 2 loop

	std::vector<sign> signs;  // positions in the save's pixels
	std::vector<std::pair<std::string, int>> palette;  // element identifier, id used by the records
	Json::Value authors;  // the author record; null when absent

	int pmapbits;  // low bits of a packed id field holding the element id in the writing world

	bool expanded;     // particles and maps are present
	bool hasFileData;  // fileData holds the bytes the save was made from
	vector2d accumulatedTranslation;  // sum of the translations applied since the last expand
	std::vector<char> fileData;

	// A blank, expanded save of the given size in cells.
	GameSave(int blockWidth, int blockHeight);
	// Keep the bytes, parse them at once, then collapse. A failed parse prints the message
	// to standard output and rethrows the ParseException.
	GameSave(std::vector<char> data);
	GameSave(std::vector<unsigned char> data);
	// As the vector forms, but the save stays expanded, so that a copy takes the parsed data
	// along instead of parsing the bytes again. A length of 0 or less is no data.
	GameSave(const char *data, int length);
	GameSave(const char *data, size_t length);
	GameSave(const GameSave &save);
	GameSave &operator=(const GameSave &) = delete;
	~GameSave();

	// Stores the size and allocates the particle array and the zeroed cell maps.
	void setSize(int blockWidth, int blockHeight);
	// Parses the kept bytes again when the save is collapsed. On failure the save is left
	// collapsed and empty and the ParseException passes to the caller.
	void Expand();
	// Drops particles, maps and signs of a save that keeps its bytes.
	void Collapse();
	bool Collapsed() const;

	// Dispatch on the magic to the VSF1 or LSv reader. A failed read leaves the save
	// collapsed and empty.
	void read(char *data, int length);
	// The VSF1 bytes of the save (the caller frees them with delete[]); null after printing
	// the message when building failed.
	char *Serialise(unsigned int &size);
	std::vector<char> Serialise();

	// Moves the contents by whole pixels, growing the area (within the field) so that
	// nothing that fits is lost; returns the change of the placement position.
	vector2d Translate(vector2d translate);
	// Applies a rotation or mirror about the origin, then a translation, fitting the area to
	// the result.
	void Transform(matrix2d transform, vector2d translate);
	void Transform(matrix2d transform, vector2d translate, vector2d translateReal, int newWidth, int newHeight);

	// Author record conversions between the JSON record and its BSON form.
	static void ConvertBsonToJson(bson_iterator *iterator, Json::Value *record, int depth);
	static void ConvertJsonToBson(bson *builder, const Json::Value &record, int depth);

	static void CheckBsonFieldUser(bson_iterator iterator, const char *key, unsigned char **data, unsigned int *length);
	static void CheckBsonFieldBool(bson_iterator iterator, const char *key, bool *value);
	static void CheckBsonFieldInt(bson_iterator iterator, const char *key, int *value);

	void readVSF(char *data, int length);
	void readLSv(char *data, int length);
	char *serialiseVSF(unsigned int &size);

private:
	void InitData();
	void InitVars();
	void dealloc();
	void ExpandFileData();
	void ClearParsedData();
	void ReadFailed();
	void ApplyOptionRanges();
	char *buildVSF(unsigned int &size, bool withAuthors);
};

// Every save id named in the record and in the records nested in it (followed 16 levels down).
std::set<int> GetNestedSaveIDs(const Json::Value &record);
