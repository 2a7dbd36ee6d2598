// Soak tests: whole worlds full of every element, every wall and every option, and particles
// whose fields hold what the property tool or a corrupt save can put there, stepped for many
// frames and drawn. They pass when nothing crashes, the sanitizers stay quiet and the world
// keeps its between-frame invariants. Seeds are fixed, so a failure repeats.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "SoakWorld.h"
#include "TestWorld.h"
#include "WorldInvariants.h"
#include "simulation/Air.h"
#include "simulation/Gravity.h"

using soak::EnabledElements;
using soak::RenderAllModes;

namespace
{
// Steps the world, checking the invariants every `every` frames and after the last.
void Soak(Simulation &sim, int frames, int every)
{
	for (int f = 1; f <= frames; f++)
	{
		Frames(sim);
		if (f % every == 0 || f == frames)
		{
			std::string broken = CheckWorldInvariants(sim);
			ASSERT_EQ(broken, "") << "after frame " << f;
		}
	}
}

void WallCell(Simulation &sim, int cx, int cy, int wall)
{
	if (cx < 0 || cx >= CellColumns || cy < 0 || cy >= CellRows)
		return;
	sim.wallMap[cy][cx] = (uint8_t)wall;
	if (wall == WL_FAN)
	{
		sim.fanVelocityX[cy][cx] = (float)((cx % 5) - 2);
		sim.fanVelocityY[cy][cx] = (float)((cy % 3) - 1) * 1.5f;
	}
	if (wall == WL_GRAV)
		sim.gravWallChanged = true;
}
}

namespace
{
// Every enabled element in a block of its own, walls of every kind between and under the
// blocks (fans blowing, some walls powered), some blocks hot and some cold, air pushed about.
void BuildBlocks(Simulation &sim)
{
	sim.aheatEnable = 1;
	const std::vector<int> ids = EnabledElements(sim);
	constexpr int Columns = 17, BlockW = 35, BlockH = 34, Fill = 14;
	for (size_t b = 0; b < ids.size(); b++)
	{
		const int col = (int)b % Columns, row = (int)b / Columns;
		const int bx = LiveAreaMin + col * BlockW, by = LiveAreaMin + row * BlockH;
		const int t = ids[b];
		for (int dy = 0; dy < Fill; dy++)
		{
			for (int dx = 0; dx < Fill; dx++)
			{
				int i = sim.create_part(-3, bx + 10 + dx, by + 6 + dy, t);
				if (i < 0)
					continue;
				if (b % 4 == 1)
					sim.parts[i].temp = 2500.0f;
				else if (b % 4 == 3)
					sim.parts[i].temp = 30.0f;
			}
		}
		// A wall of the block's kind under it, and every fifth block partly on walls.
		const int wall = (int)(b % 16) + 1;
		const int wallRow = (by + 6 + Fill + 3) / CellSize;
		for (int cx = (bx + 8) / CellSize; cx <= (bx + 10 + Fill + 2) / CellSize; cx++)
		{
			WallCell(sim, cx, wallRow, wall);
			sim.wallPowerMap[wallRow][cx] = (uint8_t)(b % 3 ? 0 : 12);
		}
		if (b % 5 == 0)
			WallCell(sim, (bx + 12) / CellSize, (by + 8) / CellSize, (int)((b / 5) % 16) + 1);
	}
	for (int cx = 10; cx < 20; cx++)
		sim.pressure[50][cx] = 30.0f;
	for (int cx = 100; cx < 110; cx++)
		sim.pressure[20][cx] = -30.0f;
}
}

TEST(Soak, EveryElementInBlocksWithEveryWall)
{
	auto world = NewWorld();
	world->rng.Seed(1);
	Simulation &sim = *world;
	ASSERT_GT(EnabledElements(sim).size(), 150u);
	BuildBlocks(sim);
	ASSERT_EQ(CheckWorldInvariants(sim), "");
	Soak(sim, 300, 10);
	RenderAllModes(sim);
}

namespace
{
struct WorldOptions
{
	const char *name;
	int edgeMode;
	int gravityMode;
	bool legacy;
	bool ambientHeat;
	bool waterEqualisation;
	bool newtonian;
	unsigned seed;
};

// Test lists show the case by its name.
void PrintTo(const WorldOptions &c, std::ostream *os)
{
	*os << c.name;
}

// Each edge mode with each gravity mode, the other options spread over them.
const WorldOptions Mixes[] = {
	{"VoidVertical", 0, 0, false, true, true, true, 11},
	{"VoidOff", 0, 1, true, false, false, false, 12},
	{"VoidRadial", 0, 2, false, true, false, true, 13},
	{"SolidVertical", 1, 0, false, false, true, false, 14},
	{"SolidOff", 1, 1, false, true, true, true, 15},
	{"SolidRadial", 1, 2, true, true, false, false, 16},
	{"LoopVertical", 2, 0, true, true, true, true, 17},
	{"LoopOff", 2, 1, false, false, false, true, 18},
	{"LoopRadial", 2, 2, false, true, true, false, 19},
};

// What a player drawing for a while leaves: blobs of random elements at random temperatures
// (some reaching the border), walls, pressure, wind and gravity wells.
void Scribble(Simulation &sim, const std::vector<int> &ids, int strokes)
{
	for (int s = 0; s < strokes; s++)
	{
		const int t = ids[sim.rng() % ids.size()];
		const int x = sim.rng() % FieldWidth, y = sim.rng() % FieldHeight;
		const int r = sim.rng() % 6;
		const float temp = (float)(sim.rng() % 10000);
		for (int dy = -r; dy <= r; dy++)
		{
			for (int dx = -r; dx <= r; dx++)
			{
				int i = sim.create_part(sim.rng() % 3 ? -2 : -3, x + dx, y + dy, t);
				if (i >= 0 && sim.rng() % 2)
					sim.parts[i].temp = temp;
			}
		}
	}
	for (int w = 0; w < 12; w++)
		WallCell(sim, sim.rng() % CellColumns, sim.rng() % CellRows, sim.rng() % 16 + 1);
	for (int c = 0; c < 40; c++)
	{
		const int cx = sim.rng() % CellColumns, cy = sim.rng() % CellRows;
		sim.pressure[cy][cx] = (float)(sim.rng() % 513 - 256);
		sim.velocityX[cy][cx] = (float)(sim.rng() % 513 - 256);
		sim.velocityY[cy][cx] = (float)(sim.rng() % 513 - 256);
		sim.ambientHeat[cy][cx] = (float)(sim.rng() % 10000);
	}
	for (int g = 0; g < 3; g++)
		sim.ToolBox(sim.rng() % FieldWidth, sim.rng() % FieldHeight, sim.rng() % FieldWidth, sim.rng() % FieldHeight, sim.rng() % 8,
		            (float)(sim.rng() % 20) * 0.5f);
}

class SoakMix : public ::testing::TestWithParam<WorldOptions>
{
};
} // namespace

TEST_P(SoakMix, RandomElementsSurviveTheOptions)
{
	const WorldOptions &o = GetParam();
	auto world = NewWorld();
	world->rng.Seed(o.seed);
	Simulation &sim = *world;
	sim.SetEdgeMode(o.edgeMode);
	sim.gravityMode = o.gravityMode;
	sim.legacyEnable = o.legacy;
	sim.aheatEnable = o.ambientHeat;
	sim.waterEqualisation = o.waterEqualisation;
	if (o.newtonian)
	{
		ASSERT_TRUE(sim.grav->start_grav_async());
	}
	const std::vector<int> ids = EnabledElements(sim);

	for (int round = 0; round < 4; round++)
	{
		Scribble(sim, ids, 120);
		Soak(sim, 50, 10);
		if (HasFatalFailure())
			break;
	}
	RenderAllModes(sim);
	sim.grav->stop_grav_async();
}

INSTANTIATE_TEST_SUITE_P(Options, SoakMix, ::testing::ValuesIn(Mixes),
                         [](const ::testing::TestParamInfo<WorldOptions> &info) { return std::string(info.param.name); });

namespace
{
// One field of the particle record and the values written into it, raw, as the property tool does.
struct HostileField
{
	const char *name;
	void (*write)(Particle &p, int k);
	int values;
};

// Test lists show the case by its name.
void PrintTo(const HostileField &c, std::ostream *os)
{
	*os << c.name;
}

const int HostileInts[] = {INT_MIN, INT_MAX, -1, 512, 235008, 511, -512, 0x3FFFFFFF};
constexpr int HostileIntCount = sizeof(HostileInts) / sizeof(HostileInts[0]);
const float HostileTemps[] = {0.0f, 9999.0f, -1.0f, 10000.0f, 1e30f, -1e30f, FLT_MAX, -FLT_MAX};
const float HostileSpeeds[] = {1e4f, -1e4f, 1e6f, -1e6f, 3e5f, -3e5f, 600.0f, -0.0f, 1e12f, -INFINITY, INFINITY, NAN};
constexpr int HostileSpeedCount = sizeof(HostileSpeeds) / sizeof(HostileSpeeds[0]);
const float HostilePositions[] = {NAN, INFINITY, -INFINITY, 1e12f, -1e12f, FLT_MAX, 3e9f, -3e9f};

const HostileField HostileFields[] = {
	{"Life", [](Particle &p, int k) { p.life = HostileInts[k]; }, HostileIntCount},
	{"Ctype", [](Particle &p, int k) { p.ctype = HostileInts[k]; }, HostileIntCount},
	{"Tmp", [](Particle &p, int k) { p.tmp = HostileInts[k]; }, HostileIntCount},
	{"Tmp2", [](Particle &p, int k) { p.tmp2 = HostileInts[k]; }, HostileIntCount},
	{"Temp", [](Particle &p, int k) { p.temp = HostileTemps[k]; }, 8},
	{"Velocity", [](Particle &p, int k) { p.vx = HostileSpeeds[k]; p.vy = HostileSpeeds[HostileSpeedCount - 1 - k]; }, HostileSpeedCount},
	{"Position", [](Particle &p, int k) { (k % 2 ? p.x : p.y) = HostilePositions[k]; }, 8},
	{"Everything",
	 [](Particle &p, int k) {
		 p.life = HostileInts[k];
		 p.ctype = HostileInts[(k + 1) % HostileIntCount];
		 p.tmp = HostileInts[(k + 2) % HostileIntCount];
		 p.tmp2 = HostileInts[(k + 3) % HostileIntCount];
		 p.temp = HostileTemps[k % 8];
		 p.flags = 0xFFFFFFFFu;
		 p.dcolour = 0xFFFFFFFFu;
		 p.pavg[0] = HostileTemps[(k + 4) % 8];
		 p.pavg[1] = HostileTemps[(k + 5) % 8];
	 },
	 HostileIntCount},
};
}

namespace
{
// Every element with each of the field's values, in tight blocks (so every rule also meets
// hostile neighbours) and alone (so it meets only its own value).
void BuildHostile(Simulation &sim, const HostileField &field)
{
	const std::vector<int> ids = EnabledElements(sim);
	constexpr int Side = 14;  // 196 places per block, one per element
	int block = 0;
	for (int k = 0; k < field.values; k++, block++)
	{
		const int bx = 8 + (block % 8) * (Side + 6), by = 8 + (block / 8) * (Side + 6);
		for (size_t e = 0; e < ids.size() && e < (size_t)(Side * Side); e++)
		{
			int i = sim.create_part(-3, bx + (int)e % Side, by + (int)e / Side, ids[e]);
			if (i >= 0)
				field.write(sim.parts[i], k);
		}
	}
	// Alone: three pixels from anything else, in the lower half.
	int place = 0;
	for (int k = 0; k < field.values; k++)
	{
		for (int t : ids)
		{
			const int x = 8 + (place % 198) * 3, y = 200 + (place / 198) * 3;
			place++;
			int i = sim.create_part(-3, x, y, t);
			if (i >= 0)
				field.write(sim.parts[i], k);
		}
	}
}
}

namespace
{
// A dense random mix of every element, each particle with one field (or all of them) hostile,
// so that every rule meets hostile neighbours of every kind.
void BuildHostileMix(Simulation &sim, int particles)
{
	const std::vector<int> ids = EnabledElements(sim);
	constexpr int FieldCount = sizeof(HostileFields) / sizeof(HostileFields[0]);
	for (int n = 0; n < particles; n++)
	{
		const int x = LiveAreaMin + sim.rng() % (LiveAreaMaxX - LiveAreaMin + 1);
		const int y = LiveAreaMin + sim.rng() % (LiveAreaMaxY - LiveAreaMin + 1);
		const int i = sim.create_part(sim.rng() % 4 ? -3 : -1, x, y, ids[sim.rng() % ids.size()]);
		if (i < 0 || sim.rng() % 3 == 0)
			continue;
		const HostileField &field = HostileFields[sim.rng() % FieldCount];
		field.write(sim.parts[i], sim.rng() % field.values);
	}
	for (int w = 0; w < 30; w++)
		WallCell(sim, sim.rng() % CellColumns, sim.rng() % CellRows, sim.rng() % 16 + 1);
}

class SoakHostile : public ::testing::TestWithParam<HostileField>
{
};
} // namespace

// Drawn straight after the fields are written (the property tool draws before the next frame
// runs), stepped, and drawn again.
TEST_P(SoakHostile, EveryElementSurvivesTheValues)
{
	auto world = NewWorld();
	world->rng.Seed(7);
	Simulation &sim = *world;
	ASSERT_LE(EnabledElements(sim).size(), 196u);
	BuildHostile(sim, GetParam());
	RenderAllModes(sim);
	Soak(sim, 20, 1);
	RenderAllModes(sim);
}

INSTANTIATE_TEST_SUITE_P(Fields, SoakHostile, ::testing::ValuesIn(HostileFields),
                         [](const ::testing::TestParamInfo<HostileField> &info) { return std::string(info.param.name); });

// Every kind beside every other, each with a hostile field here and there.
TEST(Soak, HostileMixSurvives)
{
	for (int seed : {11, 12})
	{
		SCOPED_TRACE(seed);
		auto world = NewWorld();
		world->rng.Seed(seed);
		Simulation &sim = *world;
		BuildHostileMix(sim, 20000);
		RenderAllModes(sim);
		Soak(sim, 20, 1);
		RenderAllModes(sim);
	}
}

namespace
{
// One fault that the hostile soaks found, as the smallest world that shows it: what is placed,
// whether legacy mode is on, how many frames run (0: drawn only) and, where the rule fixes a
// result, what must hold afterwards.
struct Regression
{
	const char *name;
	bool legacy;
	int frames;
	void (*build)(Simulation &sim);
	bool (*holds)(Simulation &sim);
};

// Test lists show the case by its name.
void PrintTo(const Regression &c, std::ostream *os)
{
	*os << c.name;
}

Particle &Put(Simulation &sim, int t, int x, int y)
{
	int i = sim.create_part(-3, x, y, t);
	EXPECT_GE(i, 0) << "could not place element " << t;
	return sim.parts[i < 0 ? 0 : i];
}

// A spark that DLAY, CRAY and the sensors react to.
void Spark(Simulation &sim, int x, int y, int life)
{
	Particle &s = Put(sim, PT_METL, x, y);
	sim.part_change_type((int)(&s - sim.parts), x, y, PT_SPRK);
	s.ctype = PT_PSCN;
	s.life = life;
}

const Regression Regressions[] = {
	{"LavaGlowOfAnyLife", false, 0, [](Simulation &sim) {
		 Put(sim, PT_LAVA, 100, 100).life = INT_MAX;
		 Put(sim, PT_LAVA, 110, 100).life = INT_MIN;
	 }, nullptr},
	{"GelColourOfAnyWetness", false, 0, [](Simulation &sim) { Put(sim, PT_GEL, 100, 100).tmp = INT_MIN; }, nullptr},
	{"GelBesideSpongeAndGelOfAnyWetness", false, 1, [](Simulation &sim) {
		 Put(sim, PT_GEL, 100, 100).tmp = 50;
		 Put(sim, PT_SPNG, 101, 100).life = INT_MAX;
		 Put(sim, PT_GEL, 100, 101).tmp = INT_MAX;
	 }, nullptr},
	{"SodaColourOfAnyTmp2", false, 0, [](Simulation &sim) { Put(sim, PT_CBNW, 100, 100).tmp2 = INT_MIN; }, nullptr},
	{"GlowAtHugeSpeed", false, 1, [](Simulation &sim) {
		 Particle &p = Put(sim, PT_GLOW, 300, 200);
		 p.vx = p.vy = 1e8f;
	 }, nullptr},
	{"AntimatterAtTheTopOfItsCount", false, 1, [](Simulation &sim) {
		 Put(sim, PT_AMTR, 100, 100).life = INT_MAX;
		 Put(sim, PT_STNE, 100, 101);
	 }, [](Simulation &sim) { return CountOf(sim, PT_AMTR) == 0 && CountOf(sim, PT_STNE) == 1; }},
	{"DeuteriumPairsOfAnyCompression", false, 3, [](Simulation &sim) {
		 Put(sim, PT_DEUT, 100, 100).life = INT_MIN + 1;
		 Put(sim, PT_DEUT, 101, 100).life = INT_MAX;
		 Put(sim, PT_DEUT, 100, 101).life = INT_MIN;
		 Put(sim, PT_DEUT, 101, 101).life = 7;
	 }, nullptr},
	{"EmberAndEmpOfAnyLife", false, 0, [](Simulation &sim) {
		 Particle &e = Put(sim, PT_EMBR, 100, 100);
		 e.life = INT_MIN;
		 e.tmp = 1;
		 Put(sim, PT_EMBR, 110, 100).life = INT_MIN;
		 Put(sim, PT_EMP, 120, 100).life = INT_MIN;
	 }, nullptr},
	{"FreezeWaterOfAnyLife", false, 2, [](Simulation &sim) { Put(sim, PT_FRZW, 100, 100).life = INT_MIN; }, nullptr},
	{"GravityDustAtHugeSpeed", false, 0, [](Simulation &sim) {
		 Particle &p = Put(sim, PT_GRAV, 100, 100);
		 p.life = INT_MIN;
		 p.vx = 1e8f;
		 p.vy = -1e8f;
	 }, nullptr},
	{"ProtonAtTheBottomOfItsLife", false, 1, [](Simulation &sim) { Put(sim, PT_PROT, 100, 100).life = INT_MIN; }, nullptr},
	{"ProtonsOverSparkCrystalAndEachOther", false, 1, [](Simulation &sim) {
		 Spark(sim, 100, 100, INT_MAX);
		 Put(sim, PT_PROT, 100, 100);
		 Put(sim, PT_LCRY, 110, 100).life = 10;
		 for (int k = 0; k < 20; k++)
			 Put(sim, PT_PROT, 110, 100).life = INT_MAX;
		 Particle &a = Put(sim, PT_PROT, 120, 100);
		 Particle &b = Put(sim, PT_PROT, 120, 100);
		 a.vx = 1e6f;
		 a.vy = 0.0f;
		 b.vx = -1e6f;
		 b.vy = 0.0f;
	 }, nullptr},
	{"StorageCoolDownOfAnyLife", false, 1, [](Simulation &sim) { Put(sim, PT_STOR, 100, 100).life = INT_MIN; }, nullptr},
	{"WarpOfAnyLife", false, 3, [](Simulation &sim) {
		 Put(sim, PT_WARP, 100, 100).life = INT_MAX;
		 Put(sim, PT_SAND, 101, 100);
		 Put(sim, PT_SAND, 99, 100);
	 }, nullptr},
	{"ExoticMatterOfAnyPhase", false, 2, [](Simulation &sim) {
		 Particle &p = Put(sim, PT_EXOT, 100, 100);
		 p.tmp = INT_MIN;
		 p.tmp2 = INT_MIN;
		 Particle &q = Put(sim, PT_EXOT, 110, 100);
		 q.temp = 1e30f;
		 q.tmp2 = INT_MIN;
	 }, nullptr},
	{"LifeCellAtTheBottomOfItsStates", false, 1, [](Simulation &sim) {
		 Put(sim, PT_LIFE, 100, 100).tmp = INT_MIN;
	 }, [](Simulation &sim) { return CountOf(sim, PT_LIFE) == 0; }},
	{"VibraniumOfAnyEnergy", false, 2, [](Simulation &sim) {
		 Particle &warm = Put(sim, PT_VIBR, 100, 100);
		 warm.tmp = INT_MAX;
		 warm.temp = 300.0f;
		 Put(sim, PT_VIBR, 110, 100).life = 100;
		 Put(sim, PT_VIBR, 111, 100).tmp = INT_MAX;
	 }, nullptr},
	{"SensorsOfNegativeRangeSeeNothing", false, 1, [](Simulation &sim) {
		 for (int t : {PT_DTEC, PT_LSNS, PT_TSNS})
		 {
			 int x = 100 + t % 50 * 3;
			 Particle &s = Put(sim, t, x, 100);
			 s.tmp2 = INT_MIN;
			 s.ctype = PT_SAND;
			 s.temp = 0.0f;
			 Particle &seen = Put(sim, PT_SAND, x + 1, 100);
			 seen.life = 1000;
			 seen.temp = 500.0f;
		 }
	 }, [](Simulation &sim) {
		 for (int i = 0; i <= sim.lastActiveIndex; i++)
			 if ((sim.parts[i].type == PT_DTEC || sim.parts[i].type == PT_LSNS || sim.parts[i].type == PT_TSNS) && sim.parts[i].life)
				 return false;
		 return true;
	 }},
	{"BrokenCloneOfAnyDrift", false, 1, [](Simulation &sim) { Put(sim, PT_PBCN, 100, 100).tmp2 = INT_MIN; }, nullptr},
	{"BizarreLiquidAtHugeSpeed", false, 0, [](Simulation &sim) {
		 Particle &p = Put(sim, PT_BIZR, 100, 100);
		 p.vx = 1e30f;
		 p.vy = 1e30f;
	 }, nullptr},
	{"WifiOfAnyTemperature", true, 1, [](Simulation &sim) {
		 Put(sim, PT_WIFI, 100, 100).temp = 1e30f;
		 Put(sim, PT_WIFI, 110, 100).temp = -1e30f;
	 }, nullptr},
	{"PhotonLeavingFiveWithAFarOffset", false, 1, [](Simulation &sim) {
		 Particle &c5 = Put(sim, PT_C5, 100, 200);
		 c5.ctype = 0x3FFFFFFF;
		 c5.life = 0;
		 c5.tmp = 0;
		 c5.tmp2 = (int)(0x7F00u | (0x8100u << 16));  // about 127 px right and 127 px up
	 }, nullptr},
	{"LegacyHeatOfAnyTemperature", true, 2, [](Simulation &sim) {
		 Put(sim, PT_BRMT, 100, 100).temp = FLT_MAX;
		 Put(sim, PT_BREC, 101, 100);
		 for (int t : {PT_COAL, PT_PLNT, PT_VINE, PT_WOOD, PT_BOYL, PT_LIGH})
			 Put(sim, t, 110 + t % 40 * 4, 120).temp = t == PT_BOYL ? -FLT_MAX : 1e30f;
		 Put(sim, PT_DLAY, 100, 140).temp = 1e30f;
		 Spark(sim, 101, 140, 2);
		 Particle &tsns = Put(sim, PT_TSNS, 100, 160);
		 tsns.tmp = 1;
		 Put(sim, PT_SAND, 101, 160).temp = FLT_MAX;
	 }, nullptr},
	{"ElectronIntoExoticAndFogBesideSpark", false, 1, [](Simulation &sim) {
		 Put(sim, PT_EXOT, 100, 100).tmp2 = INT_MAX;
		 Put(sim, PT_ELEC, 101, 100);
		 Put(sim, PT_FOG, 110, 100).life = INT_MAX;
		 Spark(sim, 111, 100, 4);
	 }, nullptr},
	{"LightningOfAnyLife", false, 1, [](Simulation &sim) {
		 Particle &bolt = Put(sim, PT_LIGH, 100, 100);
		 bolt.life = INT_MAX;
		 bolt.tmp2 = 1;
		 Put(sim, PT_DEUT, 101, 100);
		 Put(sim, PT_WOOD, 99, 100);
		 Particle &neg = Put(sim, PT_LIGH, 200, 100);
		 neg.life = INT_MIN;
		 neg.tmp2 = 1;
	 }, [](Simulation &sim) {
		 // The bolt's push on the air stays that of the strongest bolt play can draw.
		 for (int cy = 0; cy < CellRows; cy++)
			 for (int cx = 0; cx < CellColumns; cx++)
				 if (std::fabs(sim.pressure[cy][cx]) > 10000.0f)
					 return false;
		 return true;
	 }},
	{"RulesUnderAnyPressure", false, 1, [](Simulation &sim) {
		 // With the air not updated nothing limits the pressure that rules keep adding.
		 sim.air->airMode = 4;
		 const int kinds[] = {PT_FIRE, PT_ISOZ, PT_PLUT, PT_NEUT, PT_VIRS, PT_PROT};
		 for (int k = 0; k < 6; k++)
		 {
			 const int x = 40 + k * 40;
			 Put(sim, kinds[k], x, 100);
			 Put(sim, PT_WOOD, x + 1, 100);
			 Put(sim, PT_PLSM, x - 1, 100);
			 Put(sim, PT_DEUT, x, 101).life = INT_MAX;
			 Put(sim, PT_PLUT, x, 99);
			 sim.pressure[100 / CellSize][x / CellSize] = k % 2 ? 1e30f : -1e30f;
		 }
	 }, nullptr},
	{"SingularityOfAnyLifeAndMass", false, 1, [](Simulation &sim) {
		 Put(sim, PT_SING, 100, 100).life = INT_MAX;
		 Put(sim, PT_SING, 101, 100).life = INT_MAX;
		 Put(sim, PT_SAND, 100, 101);
		 Particle &burst = Put(sim, PT_SING, 200, 100);
		 burst.life = 0;
		 burst.tmp = INT_MAX;
		 Put(sim, PT_SING, 300, 100).life = INT_MIN;
	 }, [](Simulation &sim) {
		 for (int cy = 0; cy < CellRows; cy++)
			 for (int cx = 0; cx < CellColumns; cx++)
				 if (std::fabs(sim.pressure[cy][cx]) > 2e6f)
					 return false;
		 return true;
	 }},
	{"RayEmitterOfNegativeRange", false, 1, [](Simulation &sim) {
		 Particle &ray = Put(sim, PT_CRAY, 100, 100);
		 ray.ctype = PT_SAND;
		 ray.tmp = INT_MIN;
		 Spark(sim, 101, 100, 3);
	 }, nullptr},
	{"AcidLevellingWithAnyStrength", false, 3, [](Simulation &sim) {
		 for (int k = 0; k < 4; k++)
		 {
			 Put(sim, PT_ACID, 100 + k * 10, 100).life = 100;
			 Put(sim, PT_ACID, 101 + k * 10, 100).life = k % 2 ? INT_MAX : INT_MIN;
		 }
	 }, nullptr},
};

class SoakRegression : public ::testing::TestWithParam<Regression>
{
};
} // namespace

TEST_P(SoakRegression, WorldStaysSound)
{
	const Regression &r = GetParam();
	auto world = NewWorld();
	world->rng.Seed(3);
	Simulation &sim = *world;
	sim.legacyEnable = r.legacy;
	r.build(sim);
	RenderAllModes(sim);
	if (r.frames)
	{
		Soak(sim, r.frames, 1);
		RenderAllModes(sim);
	}
	if (r.holds)
	{
		EXPECT_TRUE(r.holds(sim));
	}
}

INSTANTIATE_TEST_SUITE_P(Faults, SoakRegression, ::testing::ValuesIn(Regressions),
                         [](const ::testing::TestParamInfo<Regression> &info) { return std::string(info.param.name); });
