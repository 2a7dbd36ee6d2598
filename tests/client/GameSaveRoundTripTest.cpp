// Random saves (fixed seeds) written and read back keep every field as the format quantises it.
#include "client/GameSave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "SaveTestUtil.h"
#include "simulation/ElementIds.h"

using namespace savetest;

namespace
{
// What the format keeps of each value.
float QuantisedTemp(float t)
{
	// Within 127 degrees of 294.15 the format keeps a whole number of degrees from that value: 300
	// is 5.85 away, rounds to 6 and returns as 300.15. The floor rounds negative offsets
	// correctly: 290 gives -4.15 + 0.5 = -3.65, floored to -4, where a bare cast would give -3.
	if (std::fabs(t - 294.15f) < 127)
		return (float)(int)std::floor(t - 294.15f + 0.5f) + 294.15f;
	return (float)std::clamp((int)(t + 0.5f), 0, 65535);
}

float QuantisedVelocity(float v)
{
	// The comparison is negated so that NaN, which is not greater than anything, also ends as 0.
	if (!(std::fabs(v) > 0.001f))
		return 0;
	// One byte in steps of 1/16 with 127 as zero, so 1 becomes 143 and returns as 16/16. The range
	// is uneven: -10 ends at -7.9375 and 10 at 8.
	return (std::clamp((int)(v * 16 + 127.5f), 0, 255) - 127) / 16.0f;
}

float QuantisedAir(float v)
{
	// After the clamp the sum is at least 1, so the cast rounds down in steps of 1/128. 300 is
	// held at 255 and stored as 65408, -300 at -255 and stored as 128.
	int u = (int)((std::clamp(v, -255.0f, 255.0f) + 256) * 128);
	return u / 128.0f - 256;
}

float QuantisedFan(float v)
{
	// The same byte as for particle velocities in steps of 1/64, which reaches from -1.984375 to
	// 2.
	return (std::clamp((int)(v * 64 + 127.5f), 0, 255) - 127) / 64.0f;
}

Particle Quantised(const Particle &p)
{
	// Fields not set below must stay zero because the result is compared byte by byte. One of them
	// is flags, which Fill sets at random and the format drops.
	Particle q = {};
	q.type = p.type;
	q.x = (float)(int)(p.x + 0.5f);
	q.y = (float)(int)(p.y + 0.5f);
	q.temp = QuantisedTemp(p.temp);
	q.life = std::clamp(p.life, 0, 65535);
	q.tmp = p.tmp;
	q.ctype = p.ctype;
	q.dcolour = (p.dcolour >> 24) ? p.dcolour : 0;
	q.vx = QuantisedVelocity(p.vx);
	q.vy = QuantisedVelocity(p.vy);
	q.tmp2 = p.tmp2 & 0xFFFF;
	// One non-zero value is enough to keep both, except for these three types. Each is cut to an
	// integer and then to its low 16 bits, so -1.5 becomes -1 and returns as 65535.
	if ((p.pavg[0] != 0 || p.pavg[1] != 0) && p.type != PT_GLAS && p.type != PT_QRTZ && p.type != PT_TUNG)
	{
		q.pavg[0] = (float)((int)p.pavg[0] & 0xFFFF);
		q.pavg[1] = (float)((int)p.pavg[1] & 0xFFFF);
	}
	return q;
}

struct RandomSave
{
	// Every draw advances this one generator, so adding or reordering a draw changes everything
	// generated after it for the same seed.
	std::mt19937 rng;
	explicit RandomSave(unsigned seed) : rng(seed) {}

	int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
	float Float(float low, float high) { return std::uniform_real_distribution<float>(low, high)(rng); }
	bool Chance(int percent) { return Int(0, 99) < percent; }

	std::string Text(int maxLength)
	{
		std::string text;
		int length = Int(0, maxLength);
		for (int k = 0; k < length; k++)
			text += (char)Int(32, 126);
		return text;
	}

	// Builds a record with nested records down to depth 3. An empty list is left out, so "links"
	// is either absent or has at least one entry.
	Json::Value Authors(int depth)
	{
		Json::Value record(Json::objectValue);
		record["id"] = Int(1, 100000);
		record["username"] = Text(12);
		record["published"] = Chance(50);
		// Widened before the multiplication, as the product can reach 6000000000, which does not
		// fit 32 bits.
		record["date"] = (Json::UInt64)Int(0, 2000000000) * 3;
		if (depth < 3)
		{
			Json::Value links(Json::arrayValue);
			for (int k = Int(0, 3); k > 0; k--)
				links.append(Authors(depth + 1));
			if (!links.empty())
				record["links"] = links;
		}
		return record;
	}

	// Fills a blank save with values that deliberately pass the limits of the format, so that
	// clamping, cutting and dropping are all exercised. The caller keeps particleCount within what
	// save.particles can hold.
	void Fill(GameSave &save, int particleCount)
	{
		int W = save.blockWidth * CellSize, H = save.blockHeight * CellSize;
		for (int i = 0; i < particleCount; i++)
		{
			Particle p = {};
			// Every id but SOAP, whose links the reader rebuilds; now and then one above 255.
			do
				p.type = Chance(2) ? Int(256, 511) : Int(0, PT_NUM - 1);
			while (p.type == PT_SOAP);
			if (Chance(5))
				p.type = 0;
			p.x = Float(-0.5f, W - 0.5f);
			p.y = Float(-0.5f, H - 0.5f);
			// The first range lies wholly inside the 127 degree window around 294.15, the second
			// mostly outside it, so both forms of stored temperature occur.
			p.temp = Chance(50) ? Float(170, 420) : Float(0, 10000);
			p.life = Chance(30) ? 0 : Int(-10, 70000);
			p.ctype = Chance(40) ? 0 : (int)rng();
			p.tmp = Chance(40) ? 0 : (Chance(50) ? Int(0, 70000) : (int)rng());
			p.tmp2 = Chance(40) ? 0 : (int)rng();
			p.dcolour = Chance(50) ? 0 : (unsigned)rng();
			p.vx = Chance(30) ? 0 : Float(-10, 10);
			p.vy = Chance(30) ? 0 : Float(-10, 10);
			p.pavg[0] = Chance(50) ? 0 : Float(-70000, 70000);
			p.pavg[1] = Chance(50) ? 0 : Float(-70000, 70000);
			p.flags = (unsigned)rng();
			save.particles[i] = p;
		}
		save.particlesCount = particleCount;
		for (int y = 0; y < save.blockHeight; y++)
			for (int x = 0; x < save.blockWidth; x++)
			{
				save.wallMap[y][x] = Chance(60) ? 0 : (unsigned char)Int(1, 17);
				save.fanVelocityX[y][x] = Float(-2, 2);
				save.fanVelocityY[y][x] = Float(-2, 2);
				save.pressure[y][x] = Float(-300, 300);
				save.velocityX[y][x] = Float(-300, 300);
				save.velocityY[y][x] = Float(-300, 300);
				save.ambientHeat[y][x] = Float(0, 10000);
			}
		// Up to 20 signs, some empty, too long or outside the area, so the limits of 16 signs and
		// 45 characters can both be met.
		for (int k = Int(0, 20); k > 0; k--)
			save.signs.push_back(sign(Text(60), Int(-5, W + 5), Int(-5, H + 5), (sign::Justification)Int(0, 3)));
		for (int k = Int(0, 10); k > 0; k--)
			save.palette.push_back({"DEFAULT_PT_" + Text(4), Int(0, 511)});
		save.waterEEnabled = Chance(50);
		save.legacyEnable = Chance(50);
		save.gravityEnable = Chance(50);
		save.aheat_enable = Chance(50);
		save.paused = Chance(50);
		save.gravityMode = Int(0, 2);
		save.airMode = Int(0, 4);
		save.edgeMode = Int(0, 2);
		save.pmapbits = Int(1, 16);
		if (Chance(70))
			save.authors = Authors(0);
	}
};

// A failed ASSERT returns from this function only; the calling test goes on.
void ExpectSameAfterRoundTrip(const GameSave &save, const GameSave &back)
{
	const int W = save.blockWidth * CellSize, H = save.blockHeight * CellSize;
	// The sizes are checked first because the loops below index the maps of back with the size of
	// save.
	ASSERT_EQ(back.blockWidth, save.blockWidth);
	ASSERT_EQ(back.blockHeight, save.blockHeight);

	// The reader creates the particles in pixel order, and at each pixel in index order.
	std::vector<int> order;
	for (int i = 0; i < save.particlesCount; i++)
		if (save.particles[i].type)
			order.push_back(i);
	// Rounds as Quantised does, so a particle at (1.6, 2.4) in an area 8 pixels wide has the key 2
	// * 8 + 2 = 18.
	auto pixel = [&](int i) {
		const Particle &p = save.particles[i];
		return (int)(p.y + 0.5f) * W + (int)(p.x + 0.5f);
	};
	std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return pixel(a) < pixel(b); });
	ASSERT_EQ(back.particlesCount, (int)order.size());
	for (size_t n = 0; n < order.size(); n++)
	{
		Particle expected = Quantised(save.particles[order[n]]);
		const Particle &actual = back.particles[n];
		// A bitwise comparison is stricter than one of values: it covers every field and would
		// tell -0 from 0.
		ASSERT_EQ(memcmp(&expected, &actual, sizeof(Particle)), 0)
			<< "particle " << n << " type " << expected.type << " temp " << expected.temp << "/" << actual.temp << " life "
			<< expected.life << "/" << actual.life << " vx " << expected.vx << "/" << actual.vx << " pavg " << expected.pavg[0]
			<< "/" << actual.pavg[0];
	}

	for (int y = 0; y < save.blockHeight; y++)
		for (int x = 0; x < save.blockWidth; x++)
		{
			int wall = save.wallMap[y][x];
			ASSERT_EQ(back.wallMap[y][x], wall);
			ASSERT_EQ(back.fanVelocityX[y][x], wall == 5 ? QuantisedFan(save.fanVelocityX[y][x]) : 0.0f);
			ASSERT_EQ(back.fanVelocityY[y][x], wall == 5 ? QuantisedFan(save.fanVelocityY[y][x]) : 0.0f);
			ASSERT_EQ(back.pressure[y][x], QuantisedAir(save.pressure[y][x]));
			ASSERT_EQ(back.velocityX[y][x], QuantisedAir(save.velocityX[y][x]));
			ASSERT_EQ(back.velocityY[y][x], QuantisedAir(save.velocityY[y][x]));
			ASSERT_EQ(back.ambientHeat[y][x], save.aheat_enable ? (float)(int)(save.ambientHeat[y][x] + 0.5f) : 0.0f);
		}
	EXPECT_TRUE(back.hasPressure);
	EXPECT_EQ(back.hasAmbientHeat, save.aheat_enable);

	std::vector<sign> expectedSigns;
	// The limit counts only signs that pass the other checks, so an empty or outlying sign does
	// not use up one of the 16 places. The far edges W and H still count as inside.
	for (const sign &s : save.signs)
		if (!s.text.empty() && s.x >= 0 && s.x <= W && s.y >= 0 && s.y <= H && expectedSigns.size() < 16)
			expectedSigns.push_back(sign(s.text.substr(0, 45), s.x, s.y, s.ju));
	ASSERT_EQ(back.signs.size(), expectedSigns.size());
	for (size_t k = 0; k < expectedSigns.size(); k++)
	{
		EXPECT_EQ(back.signs[k].text, expectedSigns[k].text);
		EXPECT_EQ(back.signs[k].x, expectedSigns[k].x);
		EXPECT_EQ(back.signs[k].y, expectedSigns[k].y);
		EXPECT_EQ(back.signs[k].ju, expectedSigns[k].ju);
	}

	// The palette is stored only along with particles; a save without any comes back with an empty
	// one.
	if (!order.empty())
		EXPECT_EQ(back.palette, save.palette);
	else
		EXPECT_TRUE(back.palette.empty());
	EXPECT_EQ(back.authors, save.authors);
	EXPECT_EQ(back.waterEEnabled, save.waterEEnabled);
	EXPECT_EQ(back.legacyEnable, save.legacyEnable);
	EXPECT_EQ(back.gravityEnable, save.gravityEnable);
	EXPECT_EQ(back.aheat_enable, save.aheat_enable);
	EXPECT_EQ(back.paused, save.paused);
	EXPECT_EQ(back.gravityMode, save.gravityMode);
	EXPECT_EQ(back.airMode, save.airMode);
	EXPECT_EQ(back.edgeMode, save.edgeMode);
	EXPECT_EQ(back.pmapbits, save.pmapbits);
}
}

TEST(GameSaveRoundTripTest, RandomSavesKeepEveryField)
{
	for (unsigned seed = 1; seed <= 12; seed++)
	{
		SCOPED_TRACE(seed);
		RandomSave random(seed);
		// The first seed covers the largest area, which random sizes would hardly ever hit.
		int w = seed == 1 ? CellColumns : random.Int(1, CellColumns);
		int h = seed == 1 ? CellRows : random.Int(1, CellRows);
		GameSave save(w, h);
		// A cell has 16 pixels, so there is on average at most one particle per pixel.
		random.Fill(save, random.Int(0, std::min(3000, w * h * 16)));
		std::vector<char> file = save.Serialise();
		ASSERT_FALSE(file.empty());
		GameSave back(file.data(), (int)file.size());
		ExpectSameAfterRoundTrip(save, back);

		// Once quantised, a save writes the same bytes every time it is read and written again.
		std::vector<char> second = back.Serialise();
		GameSave again(second.data(), (int)second.size());
		EXPECT_EQ(again.Serialise(), second);
	}
}

TEST(GameSaveRoundTripTest, FullFieldOfParticlesRoundTrips)
{
	RandomSave random(99);
	GameSave save(CellColumns, CellRows);
	// One particle per pixel in row order, up to the very capacity. No type is 0, so all of them
	// must come back, and soap is replaced because the reader rebuilds its links.
	for (int i = 0; i < ParticleCapacity; i++)
	{
		Particle p = {};
		p.type = random.Int(1, PT_NUM - 1);
		if (p.type == PT_SOAP)
			p.type = PT_DUST;
		p.x = (float)(i % FieldWidth);
		p.y = (float)(i / FieldWidth);
		p.temp = random.Float(250, 350);
		p.life = random.Int(0, 300);
		save.particles[i] = p;
	}
	save.particlesCount = ParticleCapacity;
	std::vector<char> file = save.Serialise();
	ASSERT_FALSE(file.empty());
	GameSave back(file.data(), (int)file.size());
	ExpectSameAfterRoundTrip(save, back);
}
