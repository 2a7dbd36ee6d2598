// A field-level round trip of a save: read, written, read again. Every particle field, cell map,
// sign, option and palette entry of the second read must equal the first after exactly the
// losses the format defines (the temperature and speed encodings, 16-bit fields, walls kept only
// in cells, pressure limited to +-255, empty or out-of-area signs dropped, soap links rebuilt),
// and writing the second read must give the very bytes of the first write.
//   input: VSF1 version byte, width byte, height byte, then a raw BSON document, compressed here
//   so that mutations reach the reader.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FuzzSaveChecks.h"
#include "client/bson/BSON.h"
#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"

namespace
{
[[noreturn]] void Mismatch(const char *what, long index)
{
	fprintf(stderr, "round trip changed %s at %ld\n", what, index);
	abort();
}

int Truncated(float v, int low, int high)
{
	if (!(v > (float)low))
		return low;
	if (!(v < (float)high))
		return high;
	return std::clamp((int)v, low, high);
}

// Temperature: one signed byte of difference from 294.15 K when it is near, else whole kelvin.
float TemperatureAfter(float temp)
{
	if (std::fabs(temp - 294.15f) < 127)
		return (float)(signed char)(int)std::floor(temp - 294.15f + 0.5f) + 294.15f;
	return (float)Truncated(temp + 0.5f, 0, 65535);
}

// Speeds in steps of 1/16, nothing at all below 0.001.
float SpeedAfter(float v)
{
	if (!(std::fabs(v) > 0.001f))
		return 0.0f;
	return (Truncated(v * 16.0f + 127.5f, 0, 255) - 127.0f) / 16.0f;
}

// Pressure and air velocity: 1/128 steps within +-255.
float AirAfter(float v)
{
	if (std::isnan(v))
		v = 0;
	v = std::clamp(v, -255.0f, 255.0f);
	int u = Truncated((v + 256.0f) * 128.0f, 0, 65535);
	return u / 128.0f - 256;
}

float FanAfter(float v)
{
	return (Truncated(v * 64.0f + 127.5f, 0, 255) - 127.0f) / 64.0f;
}

float HeatAfter(float v)
{
	return (float)Truncated(v + 0.5f, 0, 65535);
}

// Whether the writer marks the save with the newer layout (ids above 255, pipes, packed ids from
// 256 up), which the reader then notes.
bool NeedsNewerReader(const Particle &p)
{
	return p.type > 255 || p.type == PT_PIPE || p.type == PT_PPIP || (Simulation::TypeInCtype(p.type) && p.ctype >= 256) ||
	       (Simulation::TypeInTmp(p.type) && p.tmp >= 256) || (Simulation::TypeInTmp2(p.type) && p.tmp2 >= 256);
}

// The particles of a second read as the first predicts them: holes dropped, each field through
// its encoding, and the soap links rebuilt over the new numbering.
std::vector<Particle> ExpectedParticles(const GameSave &first)
{
	std::vector<int> number(first.particlesCount, -1);
	std::vector<Particle> out;
	for (int i = 0; i < first.particlesCount; i++)
	{
		const Particle &p = first.particles[i];
		if (!p.type)
			continue;
		number[i] = (int)out.size();
		Particle e = {};
		e.type = p.type;
		e.x = p.x;
		e.y = p.y;
		e.temp = TemperatureAfter(p.temp);
		e.life = std::clamp(p.life, 0, 65535);
		e.tmp = p.tmp;
		e.ctype = p.type == PT_SOAP ? p.ctype & ~6 : p.ctype;
		e.dcolour = (p.dcolour >> 24) ? p.dcolour : 0;
		e.vx = SpeedAfter(p.vx);
		e.vy = SpeedAfter(p.vy);
		e.tmp2 = p.tmp2 & 0xFFFF;
		if ((p.pavg[0] != 0 || p.pavg[1] != 0) && p.type != PT_GLAS && p.type != PT_QRTZ && p.type != PT_TUNG)
		{
			e.pavg[0] = (float)(uint16_t)Truncated(p.pavg[0], INT_MIN, INT_MAX);
			e.pavg[1] = (float)(uint16_t)Truncated(p.pavg[1], INT_MIN, INT_MAX);
		}
		out.push_back(e);
	}
	for (int i = 0; i < first.particlesCount; i++)
	{
		const Particle &p = first.particles[i];
		if (p.type != PT_SOAP || !(p.ctype & 2) || p.tmp < 0 || p.tmp >= first.particlesCount || number[p.tmp] < 0)
			continue;
		Particle &soap = out[number[i]];
		Particle &linked = out[number[p.tmp]];
		soap.ctype |= 2;
		soap.tmp = number[p.tmp];
		linked.ctype |= 4;
		linked.tmp2 = number[i];
	}
	return out;
}

bool Same(float a, float b)
{
	return a == b || (std::isnan(a) && std::isnan(b));
}

void CompareParticles(const GameSave &first, const GameSave &second)
{
	std::vector<Particle> expected = ExpectedParticles(first);
	if ((size_t)second.particlesCount != expected.size())
		Mismatch("the particle count", second.particlesCount);
	for (size_t n = 0; n < expected.size(); n++)
	{
		const Particle &e = expected[n], &p = second.particles[n];
		if (p.type != e.type || p.life != e.life || p.ctype != e.ctype || p.tmp != e.tmp || p.tmp2 != e.tmp2 ||
		    p.dcolour != e.dcolour || p.flags != 0)
			Mismatch("an int field of a particle", (long)n);
		if (!Same(p.x, e.x) || !Same(p.y, e.y) || !Same(p.temp, e.temp) || !Same(p.vx, e.vx) || !Same(p.vy, e.vy) ||
		    !Same(p.pavg[0], e.pavg[0]) || !Same(p.pavg[1], e.pavg[1]))
			Mismatch("a float field of a particle", (long)n);
	}
}

void CompareMaps(const GameSave &first, const GameSave &second)
{
	const int w = first.blockWidth, h = first.blockHeight;
	if (second.blockWidth != w || second.blockHeight != h)
		Mismatch("the size", w);
	const bool cells = w > 0 && h > 0;
	if (second.hasPressure != cells || second.hasAmbientHeat != (cells && first.aheat_enable))
		Mismatch("the presence of the air maps", 0);
	for (int y = 0; y < h; y++)
		for (int x = 0; x < w; x++)
		{
			const long at = (long)y * w + x;
			const int wall = first.wallMap[y][x];
			if (second.wallMap[y][x] != wall)
				Mismatch("a wall", at);
			const bool fan = wall == WL_FAN;
			if (!Same(second.fanVelocityX[y][x], fan ? FanAfter(first.fanVelocityX[y][x]) : 0.0f) ||
			    !Same(second.fanVelocityY[y][x], fan ? FanAfter(first.fanVelocityY[y][x]) : 0.0f))
				Mismatch("a fan velocity", at);
			if (!Same(second.pressure[y][x], AirAfter(first.pressure[y][x])) ||
			    !Same(second.velocityX[y][x], AirAfter(first.velocityX[y][x])) ||
			    !Same(second.velocityY[y][x], AirAfter(first.velocityY[y][x])))
				Mismatch("an air value", at);
			if (!Same(second.ambientHeat[y][x], first.aheat_enable ? HeatAfter(first.ambientHeat[y][x]) : 0.0f))
				Mismatch("an ambient heat value", at);
		}
}

void CompareSignsAndOptions(const GameSave &first, const GameSave &second)
{
	const int W = first.blockWidth * CellSize, H = first.blockHeight * CellSize;
	std::vector<const sign *> kept;
	for (const sign &s : first.signs)
		if (!s.text.empty() && s.x >= 0 && s.x <= W && s.y >= 0 && s.y <= H)
			kept.push_back(&s);
	if (kept.size() != second.signs.size())
		Mismatch("the sign count", (long)second.signs.size());
	for (size_t k = 0; k < kept.size(); k++)
	{
		const sign &a = *kept[k], &b = second.signs[k];
		if (a.text != b.text || a.x != b.x || a.y != b.y || a.ju != b.ju)
			Mismatch("a sign", (long)k);
	}
	if (first.waterEEnabled != second.waterEEnabled || first.legacyEnable != second.legacyEnable ||
	    first.gravityEnable != second.gravityEnable || first.aheat_enable != second.aheat_enable || first.paused != second.paused ||
	    first.gravityMode != second.gravityMode || first.airMode != second.airMode || first.edgeMode != second.edgeMode ||
	    first.pmapbits != second.pmapbits)
		Mismatch("an option", 0);

	std::vector<std::pair<std::string, int>> palette;
	if (CountParticles(first))
		for (const auto &entry : first.palette)
			palette.push_back({bson_make_valid_utf8(entry.first), entry.second});
	if (palette != second.palette)
		Mismatch("the palette", (long)second.palette.size());
}

// The author record as writing and reading it again leave it: keys and strings made valid UTF-8,
// every array a links array of its nested records followed by its save ids, sorted, each once.
Json::Value AuthorsAfter(const Json::Value &record)
{
	Json::Value out(Json::objectValue);
	for (auto member = record.begin(); member != record.end(); ++member)
	{
		const std::string key = bson_make_valid_utf8(member.name());
		const Json::Value &value = *member;
		if (value.isArray())
		{
			Json::Value links(Json::arrayValue);
			std::set<int> ids;
			for (const Json::Value &element : value)
			{
				if (element.isObject())
					links.append(AuthorsAfter(element));
				else if (element.isInt())
					ids.insert(element.asInt());
			}
			for (int id : ids)
				links.append(id);
			out["links"] = links;
		}
		else if (value.isString())
			out[key] = bson_make_valid_utf8(value.asString());
		else
			out[key] = value;
	}
	return out;
}
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
	if (!std::freopen("/dev/null", "w", stdout))
		return 0;
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (size < 3)
		return 0;
	const char head[8] = {'V', 'S', 'F', '1', (char)data[0], 4, (char)data[1], (char)data[2]};
	std::vector<char> file = CompressedSaveFile(head, data + 3, size - 3);
	if (file.empty())
		return 0;
	std::unique_ptr<GameSave> first;
	try
	{
		first.reset(new GameSave(file.data(), (int)file.size()));
	}
	catch (const ParseException &)
	{
		return 0;
	}

	bool needsNewer = false;
	for (int i = 0; i < first->particlesCount; i++)
		needsNewer |= first->particles[i].type && NeedsNewerReader(first->particles[i]);

	std::vector<char> written = first->Serialise();
	if (written.empty())
	{
		fprintf(stderr, "a save that was read could not be written\n");
		abort();
	}
	std::unique_ptr<GameSave> second;
	try
	{
		second.reset(new GameSave(written.data(), (int)written.size()));
	}
	catch (const ParseException &e)
	{
		fprintf(stderr, "the written save was refused: %s\n", e.what());
		abort();
	}
	if (second->fromNewerVersion != needsNewer)
	{
		fprintf(stderr, "the newer-version mark came back %d\n", (int)second->fromNewerVersion);
		abort();
	}

	CompareParticles(*first, *second);
	CompareMaps(*first, *second);
	CompareSignsAndOptions(*first, *second);
	Json::Value authors = first->authors.isObject() ? AuthorsAfter(first->authors) : Json::Value();
	const bool noAuthors = authors.isNull() || authors.empty();
	if (noAuthors ? !(second->authors.isNull() || second->authors.empty()) : authors != second->authors)
		Mismatch("the author record", 0);

	if (second->Serialise() != written)
	{
		fprintf(stderr, "writing the save read back gave other bytes\n");
		abort();
	}
	return 0;
}
