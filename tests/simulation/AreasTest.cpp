// Placing and taking areas: a saved area placed back at an offset, palette remapping and the
// element ids kept in particle fields, stick figures, fighters and soap chains, saves with
// unknown identifiers and with bad values, signs, walls, air and the options.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "client/GameSave.h"
#include "simulation/Air.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"
#include "simulation/TestWorld.h"

namespace
{
// Appends a particle to a save; returns its save index.
int AddParticle(GameSave &save, int type, float x, float y)
{
	// All other fields start at zero. The type and position are stored unchecked, which lets the
	// tests put in values such as type -5 or a NaN position.
	Particle part = {};
	part.type = type;
	part.x = x;
	part.y = y;
	part.temp = 300.0f;
	save.particles[save.particlesCount] = part;
	return save.particlesCount++;
}

// Counts every slot, whatever lastActiveIndex says: the tests here check that nothing was left anywhere.
int CountInAllSlots(const Simulation &sim, int t)
{
	int n = 0;
	for (int i = 0; i < ParticleCapacity; i++)
		if (sim.parts[i].type == t)
			n++;
	return n;
}

// Looks in the matter map first and in the energy map only if that pixel is empty, so a photon
// under matter is not found. Returns null for an empty pixel; the coordinates must lie in the
// field.
const Particle *ParticleAt(const Simulation &sim, int x, int y)
{
	int r = sim.pmap[y][x] ? sim.pmap[y][x] : sim.photons[y][x];
	return r ? &sim.parts[ID(r)] : nullptr;
}

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();
}

TEST(Areas, SavedAreaComesBackAtACellAlignedOffset)
{
	// Follows particles, a fan, air and signs from one world into a save and on into another,
	// where each has to move by the same whole number of cells.
	auto sim = NewWorld();
	int sand = Place(*sim, PT_SAND, 13, 14);
	sim->parts[sand].temp = 345.0f;
	sim->parts[sand].dcolour = 0xFF102030;
	Place(*sim, PT_WATR, 20, 21);
	Place(*sim, PT_PHOT, 21, 21);
	Place(*sim, PT_SAND, 40, 40);  // outside the area
	sim->wallMap[3][4] = WL_FAN;
	sim->fanVelocityX[3][4] = 0.5f;
	sim->fanVelocityY[3][4] = -0.5f;
	sim->wallMap[10][10] = WL_WALL;  // outside
	sim->pressure[4][4] = 3.0f;
	sim->ambientHeat[4][4] = 400.0f;
	sim->signs.push_back(sign("hello", 14, 15, sign::Right));
	sim->signs.push_back(sign("", 15, 15, sign::Left));
	sim->signs.push_back(sign("far", 100, 100, sign::Left));

	// The corners are given in reverse and still mean pixels 12 to 31. The last argument asks for
	// the air grids.
	std::unique_ptr<GameSave> save(sim->Save(31, 31, 12, 12, true));
	ASSERT_NE(save, nullptr);
	EXPECT_EQ(save->blockWidth, 5);  // cells 3..7
	EXPECT_EQ(save->blockHeight, 5);
	EXPECT_EQ(save->pmapbits, 9);
	ASSERT_EQ(save->particlesCount, 3);
	// Positions count from the area's corner: 13 - 12 is 1 and 14 - 12 is 2.
	EXPECT_EQ(save->particles[0].x, 1.0f);
	EXPECT_EQ(save->particles[0].y, 2.0f);
	EXPECT_EQ(save->particles[0].temp, 345.0f);
	// The palette has one entry per type used and does not follow placement: sand was placed first
	// and is listed last.
	ASSERT_EQ(save->palette.size(), 3u);
	EXPECT_EQ(save->palette[0], std::make_pair(std::string("DEFAULT_PT_WATR"), (int)PT_WATR));
	EXPECT_EQ(save->palette[1], std::make_pair(std::string("DEFAULT_PT_PHOT"), (int)PT_PHOT));
	EXPECT_EQ(save->palette[2], std::make_pair(std::string("DEFAULT_PT_SAND"), (int)PT_SAND));
	// The empty sign is dropped and the far one lies outside, so only one is left, at (14 - 12, 15
	// - 12).
	ASSERT_EQ(save->signs.size(), 1u);
	EXPECT_EQ(save->signs[0].x, 2);
	EXPECT_EQ(save->signs[0].y, 3);
	// Walls and air move by cells: column 4 becomes 4 - 3 = 1 and row 3 becomes 0.
	EXPECT_EQ(save->wallMap[0][1], WL_FAN);
	EXPECT_EQ(save->fanVelocityX[0][1], 0.5f);
	EXPECT_TRUE(save->hasPressure);
	EXPECT_TRUE(save->hasAmbientHeat);
	EXPECT_EQ(save->pressure[1][1], 3.0f);

	// x 5, y 6 round to cells (1, 2): everything moves by (4, 8) pixels.
	auto other = NewWorld();
	// Half a cell is added before dividing: (5 + 2) / 4 is 1 and (6 + 2) / 4 is 2.
	EXPECT_EQ(other->Load(5, 6, save.get(), true), 0);
	const Particle *placed = ParticleAt(*other, 5, 10);
	ASSERT_NE(placed, nullptr);
	EXPECT_EQ(placed->type, PT_SAND);
	EXPECT_EQ(placed->temp, 345.0f);
	EXPECT_EQ(placed->dcolour, 0xFF102030u);
	// The water was at (8, 9) in the save, so it lands at (8 + 4, 9 + 8).
	ASSERT_NE(ParticleAt(*other, 12, 17), nullptr);
	EXPECT_EQ(ParticleAt(*other, 12, 17)->type, PT_WATR);
	// A photon is recorded in the photons map, not in pmap.
	EXPECT_EQ(TYP(other->photons[17][13]), PT_PHOT);
	EXPECT_EQ(CountInAllSlots(*other, PT_SAND), 1);
	EXPECT_EQ(other->elementCount[PT_SAND], 1);
	EXPECT_EQ(other->wallMap[2][2], WL_FAN);
	EXPECT_EQ(other->fanVelocityY[2][2], -0.5f);
	EXPECT_EQ(other->wallMap[3][3], 0);
	// Air follows the cell offset too: [1][1] plus two rows and one column gives [3][2].
	EXPECT_EQ(other->pressure[3][2], 3.0f);
	EXPECT_EQ(other->ambientHeat[3][2], 400.0f);
	ASSERT_EQ(other->signs.size(), 1u);
	EXPECT_EQ(other->signs[0].text, "hello");
	// Signs move by the same pixels as particles: 2 + 4 and 3 + 8.
	EXPECT_EQ(other->signs[0].x, 6);
	EXPECT_EQ(other->signs[0].y, 11);
	EXPECT_EQ(other->signs[0].ju, sign::Right);
	// Loading also raises these flags in the receiving world.
	EXPECT_TRUE(other->gravWallChanged);
	EXPECT_TRUE(other->forceStackingCheck);
	EXPECT_EQ(other->ppip_changed, 1);

	// Offsets below half a cell round down to nothing.
	auto same = NewWorld();
	same->Load(1, 1, save.get(), false);
	ASSERT_NE(ParticleAt(*same, 1, 2), nullptr);
	// The save does contain pressure, but the last argument of Load is false.
	EXPECT_EQ(same->pressure[1][1], 0.0f);  // air left out
	EXPECT_EQ(same->wallMap[0][1], WL_FAN);
}

TEST(Areas, PaletteRemapsTypesAndTheIdsKeptInParticleFields)
{
	std::unique_ptr<GameSave> save(new GameSave(20, 20));
	// This save keeps the type in the low 8 bits of a packed field, while the world uses 9.
	// Loading must therefore shift the upper part as well as translate the type.
	save->pmapbits = 8;
	// Each entry gives an identifier and the number it had in the save. Loading looks the
	// identifier up and swaps the saved number for the one used here.
	save->palette = {
		{"DEFAULT_PT_SAND", 7},
		{"DEFAULT_PT_WATR", 44},
		{"DEFAULT_PT_CONV", 100},
		{"DEFAULT_PT_CLNE", 101},
		{"DEFAULT_PT_STOR", 102},
		{"DEFAULT_PT_VIRS", 103},
		{"DEFAULT_PT_LAVA", 104},
		{"OTHER_PT_THING", 50},      // another program's element: dropped
		{"DEFAULT_PT_FUTURE", 60},   // not known here, but ours: keeps its id
		{"DEFAULT_PT_NONE", 110},    // names element 0: no match, keeps its id
		{"DEFAULT_PT_SAND", 0},      // ids outside 1..511 are ignored
		{"DEFAULT_PT_SAND", 512},
	};
	AddParticle(*save, 7, 10, 10);
	AddParticle(*save, 44, 11, 10);
	int conv = AddParticle(*save, 100, 12, 10);
	// Packed value: 5 in the upper part and saved type 7, which is sand, below.
	save->particles[conv].ctype = (5 << 8) | 7;
	int clne = AddParticle(*save, 101, 13, 10);
	save->particles[clne].ctype = 44;
	int stor = AddParticle(*save, 102, 14, 10);
	save->particles[stor].ctype = 7;
	save->particles[stor].tmp = (3 << 8) | 7;
	int virs = AddParticle(*save, 103, 15, 10);
	save->particles[virs].tmp2 = 7;
	int lava = AddParticle(*save, 104, 16, 10);
	// 600 is above the largest element id, 511, so there is nothing to translate and it must come
	// back unchanged.
	save->particles[lava].ctype = 600;
	AddParticle(*save, 50, 17, 10);
	AddParticle(*save, 60, 18, 10);
	AddParticle(*save, PT_DUST, 19, 10);  // not in the palette: kept as it is

	auto sim = NewWorld();
	Place(*sim, PT_STNE, 17, 10);  // under the dropped particle
	ASSERT_EQ(sim->Load(save.get(), false), 0);
	EXPECT_EQ(ParticleAt(*sim, 10, 10)->type, PT_SAND);
	EXPECT_EQ(ParticleAt(*sim, 11, 10)->type, PT_WATR);
	EXPECT_EQ(ParticleAt(*sim, 12, 10)->type, PT_CONV);
	// The 5 moved up from bit 8 to bit 9 and the 7 became sand.
	EXPECT_EQ(ParticleAt(*sim, 12, 10)->ctype, (5 << 9) | PT_SAND);
	EXPECT_EQ(ParticleAt(*sim, 13, 10)->type, PT_CLNE);
	EXPECT_EQ(ParticleAt(*sim, 13, 10)->ctype, PT_WATR);
	EXPECT_EQ(ParticleAt(*sim, 14, 10)->type, PT_STOR);
	EXPECT_EQ(ParticleAt(*sim, 14, 10)->ctype, PT_SAND);
	// In tmp the upper part is repacked, from 3 x 256 + 7 to 3 x 512 + 7, while the low 7 stays as
	// saved, unlike the 7 in ctype.
	EXPECT_EQ(ParticleAt(*sim, 14, 10)->tmp, (3 << 9) | 7);
	EXPECT_EQ(ParticleAt(*sim, 15, 10)->type, PT_VIRS);
	EXPECT_EQ(ParticleAt(*sim, 15, 10)->tmp2, PT_SAND);
	EXPECT_EQ(ParticleAt(*sim, 16, 10)->type, PT_LAVA);
	EXPECT_EQ(ParticleAt(*sim, 16, 10)->ctype, 600);
	// The dropped particle took the stone's slot and vanished with the rebuild.
	EXPECT_EQ(ParticleAt(*sim, 17, 10), nullptr);
	EXPECT_EQ(CountInAllSlots(*sim, PT_STNE), 0);
	EXPECT_EQ(ParticleAt(*sim, 18, 10)->type, 60);
	EXPECT_EQ(ParticleAt(*sim, 19, 10)->type, PT_DUST);
}

TEST(Areas, LoadingASaveWithBadValuesKeepsTheWorldSound)
{
	std::unique_ptr<GameSave> save(new GameSave(20, 20));
	save->palette = {{"DEFAULT_PT_SAND", PT_SAND}};
	// The first seven particles must all be dropped: two types out of range, four positions that
	// are not finite or not in the field, and a disabled element.
	AddParticle(*save, -5, 10, 10);
	AddParticle(*save, 600, 11, 10);
	AddParticle(*save, PT_SAND, NaN, 10);
	AddParticle(*save, PT_SAND, 12, Inf);
	AddParticle(*save, PT_SAND, 1e30f, 10);
	AddParticle(*save, PT_SAND, -3, 10);
	AddParticle(*save, PT_146, 13, 10);  // a disabled element
	int moving = AddParticle(*save, PT_SAND, 20, 20);
	save->particles[moving].vx = NaN;
	save->particles[moving].vy = -Inf;
	int unknownHeat = AddParticle(*save, PT_SAND, 21, 20);
	save->particles[unknownHeat].temp = NaN;
	int hot = AddParticle(*save, PT_SAND, 22, 20);
	save->particles[hot].temp = 1e9f;
	int cold = AddParticle(*save, PT_SAND, 23, 20);
	save->particles[cold].temp = -Inf;
	save->wallMap[2][2] = 200;
	// Only one fan component is bad, which shows that each is judged separately.
	save->wallMap[2][3] = WL_FAN;
	save->fanVelocityX[2][3] = NaN;
	save->fanVelocityY[2][3] = 1.0f;
	save->hasPressure = true;
	save->hasAmbientHeat = true;
	save->pressure[1][1] = Inf;
	save->velocityX[1][1] = NaN;
	// A good value next to the bad cell, so that discarding the whole grid would be noticed.
	save->pressure[1][2] = 2.0f;
	save->ambientHeat[1][1] = NaN;

	auto sim = NewWorld();
	ASSERT_EQ(sim->Load(save.get(), true), 0);
	// The four left are the ones at x 20 to 23, whose only faults are in velocity or temperature.
	EXPECT_EQ(CountInAllSlots(*sim, PT_SAND), 4);
	EXPECT_EQ(CountInAllSlots(*sim, PT_146), 0);
	const Particle *p = ParticleAt(*sim, 20, 20);
	ASSERT_NE(p, nullptr);
	// A velocity that is not finite becomes zero and the particle stays.
	EXPECT_EQ(p->vx, 0.0f);
	EXPECT_EQ(p->vy, 0.0f);
	// NaN and infinite temperatures fall back to the element's default. 1e9 is finite and passes
	// through unlimited.
	EXPECT_EQ(ParticleAt(*sim, 21, 20)->temp, sim->elements[PT_SAND].Temperature);
	EXPECT_EQ(ParticleAt(*sim, 22, 20)->temp, 1e9f);
	EXPECT_EQ(ParticleAt(*sim, 23, 20)->temp, sim->elements[PT_SAND].Temperature);
	// 200 is no known wall, so the cell is left empty.
	EXPECT_EQ(sim->wallMap[2][2], 0);
	EXPECT_EQ(sim->wallMap[2][3], WL_FAN);
	EXPECT_EQ(sim->fanVelocityX[2][3], 0.0f);
	EXPECT_EQ(sim->fanVelocityY[2][3], 1.0f);
	EXPECT_EQ(sim->pressure[1][1], 0.0f);
	EXPECT_EQ(sim->velocityX[1][1], 0.0f);
	EXPECT_EQ(sim->pressure[1][2], 2.0f);
	// A bad heat value turns into 0, not into the ambient temperature.
	EXPECT_EQ(sim->ambientHeat[1][1], 0.0f);

	// Both forms of Load report a missing save by returning 1.
	EXPECT_EQ(sim->Load(nullptr, true), 1);
	EXPECT_EQ(sim->Load(3, 3, nullptr, false), 1);
}

// A record travels as it was saved: a plasma kept hotter than the usual ceiling in legacy mode
// arrives as hot, pasted from memory or read from a file (saves, stamps, save states).
TEST(Areas, TemperaturesAboveTheUsualCeilingTravelUnchanged)
{
	auto sim = NewWorld();
	sim->legacyEnable = 1;
	int plasma = Place(*sim, PT_PLSM, 100, 100);
	sim->parts[plasma].temp = 20000.0f;
	// The area starts at 96, so the plasma is at (4, 4) in the save.
	std::unique_ptr<GameSave> area(sim->Save(96, 96, 111, 111, false));
	ASSERT_NE(area, nullptr);

	auto pasted = NewWorld();
	// 200 is already a multiple of 4, so the plasma lands at 200 + 4.
	ASSERT_EQ(pasted->Load(200, 200, area.get(), false), 0);
	ASSERT_NE(ParticleAt(*pasted, 204, 204), nullptr);
	EXPECT_EQ(ParticleAt(*pasted, 204, 204)->temp, 20000.0f);

	// The same save again, this time turned into bytes and parsed back.
	GameSave file(area->Serialise());
	auto opened = NewWorld();
	ASSERT_EQ(opened->Load(&file, false), 0);
	ASSERT_NE(ParticleAt(*opened, 4, 4), nullptr);
	EXPECT_EQ(ParticleAt(*opened, 4, 4)->temp, 20000.0f);
}

// The game screen places saves where the mouse is, but the operation takes any int: an offset
// near the limits puts the particles and walls outside the field and the signs at saturated
// positions.
TEST(Areas, OffsetsNearTheIntLimitsPlaceNothingInTheField)
{
	std::unique_ptr<GameSave> save(new GameSave(2, 2));
	save->palette = {{"DEFAULT_PT_SAND", PT_SAND}};
	AddParticle(*save, PT_SAND, 3, 3);
	save->wallMap[1][1] = WL_WALLELEC;
	save->signs.push_back(sign("far", 8, 1, sign::Left));
	struct Case
	{
		int offset;
		int signX, signY;
	};
	// INT_MAX is rounded to the cell offset 2147483644. The sign's y becomes 1 + 2147483644 =
	// 2147483645, while its x, 8 + 2147483644, would pass INT_MAX and stops there. INT_MIN is
	// rounded to -2147483644, and both sums fit.
	for (const Case &c : {Case{INT_MAX, INT_MAX, 2147483645}, Case{INT_MIN, 8 - 2147483644, 1 - 2147483644}})
	{
		SCOPED_TRACE(c.offset);
		auto sim = NewWorld();
		ASSERT_EQ(sim->Load(c.offset, c.offset, save.get(), true), 0);
		EXPECT_EQ(CountInAllSlots(*sim, PT_SAND), 0);
		// Unlike particles and walls, a sign far outside the field is kept.
		ASSERT_EQ(sim->signs.size(), 1u);
		EXPECT_EQ(sim->signs[0].x, c.signX);
		EXPECT_EQ(sim->signs[0].y, c.signY);
		// The whole map is searched, because an overflowing cell index could put the wall down
		// anywhere.
		for (int cy = 0; cy < CellRows; cy++)
			for (int cx = 0; cx < CellColumns; cx++)
				ASSERT_EQ(sim->wallMap[cy][cx], 0);
	}
}

TEST(Areas, StickFiguresSpawnPointsAndFightersArePlacedOnce)
{
	std::unique_ptr<GameSave> save(new GameSave(40, 40));
	AddParticle(*save, PT_STKM, 50, 50);
	AddParticle(*save, PT_STKM, 60, 50);
	AddParticle(*save, PT_SPAWN, 50, 60);
	AddParticle(*save, PT_SPAWN, 60, 60);
	AddParticle(*save, PT_STKM2, 70, 50);
	int figh = AddParticle(*save, PT_FIGH, 80, 50);
	// A fighter's tmp is the index of its record. The saved 42 belongs to another world and has to
	// be replaced.
	save->particles[figh].tmp = 42;

	auto sim = NewWorld();
	sim->fighters[0].spawned = 1;  // taken already
	sim->fighterCount = 1;
	ASSERT_EQ(sim->Load(save.get(), false), 0);
	// The save holds two of STKM and two of SPAWN, but a world takes just one of each.
	EXPECT_EQ(CountInAllSlots(*sim, PT_STKM), 1);
	EXPECT_EQ(CountInAllSlots(*sim, PT_SPAWN), 1);
	EXPECT_EQ(CountInAllSlots(*sim, PT_STKM2), 1);
	EXPECT_EQ(sim->player.spawned, 1);
	EXPECT_EQ(sim->player.element, PT_DUST);
	EXPECT_EQ(sim->player.jetMode, 0);
	EXPECT_EQ(sim->player2.spawned, 1);
	ASSERT_GE(sim->player.spawnPoint, 0);
	EXPECT_EQ(sim->parts[sim->player.spawnPoint].type, PT_SPAWN);
	// The figure's legs start below it.
	EXPECT_EQ(sim->player.legs[0], 49.0f);
	// 49 and 56 are 50 - 1 and 50 + 6, so the figure kept is the first in the save, at x 50, not
	// the one at x 60.
	EXPECT_EQ(sim->player.legs[1], 56.0f);

	const Particle *fighter = ParticleAt(*sim, 80, 50);
	ASSERT_NE(fighter, nullptr);
	// Record 0 was marked as taken, so the fighter gets the next free one.
	EXPECT_EQ(fighter->tmp, 1);
	EXPECT_EQ(sim->fighters[1].spawned, 1);
	EXPECT_EQ(sim->fighters[1].element, PT_DUST);
	EXPECT_EQ(sim->fighterCount, 2);

	// With every fighter record taken, a fighter comes without one.
	for (playerst &f : sim->fighters)
		f.spawned = 1;
	std::unique_ptr<GameSave> more(new GameSave(40, 40));
	AddParticle(*more, PT_FIGH, 90, 50);
	sim->Load(more.get(), false);
	fighter = ParticleAt(*sim, 90, 50);
	ASSERT_NE(fighter, nullptr);
	// MaxFighters is one past the last index and stands for having no record.
	EXPECT_EQ(fighter->tmp, MaxFighters);
	// The loop set the spawned flags without touching the count, so it is still 2, and a fighter
	// without a record does not raise it.
	EXPECT_EQ(sim->fighterCount, 2);
}

TEST(Areas, ReplacedParticlesGiveBackWhatTheyHeld)
{
	// Loading over a fighter and a spawn point has to release the fighter record and the player's
	// reference to the spawn slot, or both would refer to sand afterwards.
	auto sim = NewWorld();
	int figh = Place(*sim, PT_FIGH, 50, 50);
	ASSERT_GE(figh, 0);
	int spawn = Place(*sim, PT_SPAWN, 60, 50);
	sim->player.spawnPoint = spawn;
	// A fighter enters the map only when the maps are rebuilt.
	sim->lastActiveIndex = ParticleCapacity - 1;
	sim->RecalcFreeParticles(false);
	ASSERT_EQ(sim->fighterCount, 1);
	// Must be read before loading, which puts sand into this slot and so loses the index.
	int record = sim->parts[figh].tmp;

	std::unique_ptr<GameSave> save(new GameSave(40, 40));
	AddParticle(*save, PT_SAND, 50, 50);
	AddParticle(*save, PT_SAND, 60, 50);
	sim->Load(save.get(), false);
	EXPECT_EQ(ParticleAt(*sim, 50, 50)->type, PT_SAND);
	EXPECT_EQ(ParticleAt(*sim, 60, 50)->type, PT_SAND);
	EXPECT_EQ(sim->fighters[record].spawned, 0);
	EXPECT_EQ(sim->fighterCount, 0);
	// -1 means that the player has no spawn point.
	EXPECT_EQ(sim->player.spawnPoint, -1);
	EXPECT_EQ(CountInAllSlots(*sim, PT_FIGH), 0);
	EXPECT_EQ(CountInAllSlots(*sim, PT_SPAWN), 0);
	// The slots were reused.
	EXPECT_EQ(sim->parts[figh].type, PT_SAND);
	EXPECT_EQ(sim->parts[spawn].type, PT_SAND);
}

TEST(Areas, SoapChainsTravelWithTheirParticles)
{
	// A chain of three bubbles in the save, the last one pointing at a particle left out.
	std::unique_ptr<GameSave> save(new GameSave(40, 40));
	AddParticle(*save, PT_DUST, 5, 5);  // shifts the save indices away from slot numbers
	int a = AddParticle(*save, PT_SOAP, 50, 50);
	int b = AddParticle(*save, PT_SOAP, 52, 50);
	int c = AddParticle(*save, PT_SOAP, 54, 50);
	// Bit 2 says that tmp holds the next bubble and bit 4 that tmp2 holds the previous one; bit 1
	// is set on every linked bubble. In a save these are save indices, in a world they are slot
	// numbers.
	auto link = [&](int from, int to) {
		save->particles[from].ctype |= 1 | 2;
		save->particles[from].tmp = to;
		save->particles[to].ctype |= 1 | 4;
		save->particles[to].tmp2 = from;
	};
	link(a, b);
	link(b, c);
	// Claims a next bubble at index 999, though the save has only four particles.
	save->particles[c].ctype |= 2;
	save->particles[c].tmp = 999;

	auto sim = NewWorld();
	// Two particles placed beforehand take slots, so an index copied without translation would
	// point at the wrong particle.
	Place(*sim, PT_DMND, 100, 100);
	Place(*sim, PT_DMND, 101, 100);
	sim->Load(save.get(), false);
	int sa = ID(sim->pmap[50][50]), sb = ID(sim->pmap[50][52]), sc = ID(sim->pmap[50][54]);
	EXPECT_EQ(sim->parts[sa].tmp, sb);
	EXPECT_EQ(sim->parts[sb].tmp2, sa);
	EXPECT_EQ(sim->parts[sb].tmp, sc);
	EXPECT_EQ(sim->parts[sc].tmp2, sb);
	// The dangling forward link is removed completely, bit and index, while the valid link
	// backwards survives.
	EXPECT_EQ(sim->parts[sc].ctype & 2, 0);
	EXPECT_EQ(sim->parts[sc].tmp, 0);
	EXPECT_EQ(sim->parts[sc].ctype & 4, 4);

	// Saving an area that leaves the first bubble out drops the link to it.
	std::unique_ptr<GameSave> part(sim->Save(51, 40, 60, 60, false));
	ASSERT_NE(part, nullptr);
	// The particles are chosen by pixel: the bubble at x 50 is left of 51 and stays out, although
	// its cell, pixels 48 to 51, is part of the save.
	ASSERT_EQ(part->particlesCount, 2);
	const Particle &first = part->particles[0], &second = part->particles[1];
	// Positions still count from the cell edge: 51 rounds down to 48.
	EXPECT_EQ(first.x, 52.0f - 48.0f);
	EXPECT_EQ(first.ctype & 4, 0);
	EXPECT_EQ(first.tmp2, 0);
	EXPECT_EQ(first.ctype & 2, 2);
	EXPECT_EQ(first.tmp, 1);
	// This 0 is a real index, the first bubble. In first.tmp2 the 0 means nothing, and bit 4 tells
	// the two apart.
	EXPECT_EQ(second.tmp2, 0);
	EXPECT_EQ(second.ctype & 4, 4);
}

TEST(Areas, SignsAreLimitedToSixteenAndEmptyOnesStayBehind)
{
	std::unique_ptr<GameSave> save(new GameSave(10, 10));
	save->signs.push_back(sign("", 1, 1, sign::Left));
	for (int i = 0; i < 20; i++)
		save->signs.push_back(sign("s" + std::to_string(i), i, 2, sign::Left));
	auto sim = NewWorld();
	sim->signs.push_back(sign("mine", 5, 5, sign::Left));
	sim->Load(save.get(), false);
	// The world's own sign takes one of the sixteen places, so s0 to s14 fit and the last five are
	// dropped.
	ASSERT_EQ(sim->signs.size(), 16u);
	EXPECT_EQ(sim->signs[1].text, "s0");
	EXPECT_EQ(sim->signs[15].text, "s14");

	// Pushing to the list directly gets past the limit, so Save has to apply it again; it keeps
	// the first sixteen.
	sim->signs.push_back(sign("seventeenth", 6, 6, sign::Left));
	std::unique_ptr<GameSave> out(sim->Save(false));
	ASSERT_NE(out, nullptr);
	EXPECT_EQ(out->signs.size(), 16u);
	EXPECT_EQ(out->signs[15].text, "s14");
}

TEST(Areas, SaveClampsTheAreaAndRecordsTheOptions)
{
	auto sim = NewWorld();
	sim->gravityMode = 2;
	sim->air->airMode = 3;
	sim->edgeMode = 1;
	sim->legacyEnable = 1;
	sim->waterEqualisation = 1;
	sim->aheatEnable = 0;
	// The last pixel of the field, which a clamp one short would lose.
	Place(*sim, PT_DUST, 611, 383);
	// The area is cut to pixels 0 to 611 and 0 to 383, that is 153 x 96 cells.
	std::unique_ptr<GameSave> save(sim->Save(-50, -50, 9000, 9000, false));
	ASSERT_NE(save, nullptr);
	EXPECT_EQ(save->blockWidth, CellColumns);
	EXPECT_EQ(save->blockHeight, CellRows);
	EXPECT_EQ(save->particlesCount, 1);
	EXPECT_FALSE(save->hasPressure);
	EXPECT_EQ(save->gravityMode, 2);
	EXPECT_EQ(save->airMode, 3);
	EXPECT_EQ(save->edgeMode, 1);
	EXPECT_TRUE(save->legacyEnable);
	EXPECT_TRUE(save->waterEEnabled);
	// The test sets neither this nor water gravity options; it records the state of a new world.
	EXPECT_FALSE(save->gravityEnable);
	EXPECT_FALSE(save->aheat_enable);

	// Loading a save does not apply its options.
	auto other = NewWorld();
	other->Load(save.get(), false);
	EXPECT_EQ(other->gravityMode, 0);

	// A single pixel still takes up a whole cell, and with no particles there are no types to
	// list.
	std::unique_ptr<GameSave> empty(other->Save(100, 100, 100, 100, false));
	ASSERT_NE(empty, nullptr);
	EXPECT_EQ(empty->blockWidth, 1);
	EXPECT_EQ(empty->particlesCount, 0);
	EXPECT_TRUE(empty->palette.empty());

	// Has only to return when given no save.
	sim->SaveSimOptions(nullptr);
}

TEST(Areas, SaveFileBytesArePlacedOnceParsed)
{
	auto sim = NewWorld();
	Place(*sim, PT_SAND, 100, 100);
	sim->signs.push_back(sign("note", 100, 90, sign::Left));
	std::unique_ptr<GameSave> area(sim->Save(96, 88, 111, 111, false));
	ASSERT_NE(area, nullptr);
	std::vector<char> bytes = area->Serialise();
	ASSERT_FALSE(bytes.empty());

	std::unique_ptr<GameSave> collapsed(new GameSave(bytes));
	// A save built from bytes stays unparsed until it is needed, so Load has to expand it itself.
	ASSERT_TRUE(collapsed->Collapsed());
	auto other = NewWorld();
	EXPECT_EQ(other->Load(40, 40, collapsed.get(), false), 0);
	// The save's corner was (96, 88), so the sand is at (4, 12) in it and lands at (44, 52).
	ASSERT_NE(ParticleAt(*other, 44, 52), nullptr);
	EXPECT_EQ(ParticleAt(*other, 44, 52)->type, PT_SAND);
	ASSERT_EQ(other->signs.size(), 1u);
	// 90 - 88 + 40.
	EXPECT_EQ(other->signs[0].y, 42);

	// Bytes that no longer parse: the failure reaches the caller and the world is unchanged.
	std::unique_ptr<GameSave> broken(new GameSave(bytes));
	// The damage is done after construction and leaves the first 12 bytes alone, so that the
	// failure comes up while Load is parsing.
	for (size_t i = 12; i < broken->fileData.size(); i++)
		broken->fileData[i] = 0;
	auto untouched = NewWorld();
	// Shows whether the world was touched: the stone must survive the failed load.
	Place(*untouched, PT_STNE, 10, 10);
	EXPECT_THROW(untouched->Load(broken.get(), false), std::exception);
	EXPECT_EQ(CountInAllSlots(*untouched, PT_STNE), 1);
	EXPECT_EQ(CountInAllSlots(*untouched, PT_SAND), 0);
}

TEST(Areas, FieldsHoldingElementIds)
{
	const int inCtype[] = {6, 9, 15, 55, 74, 83, 85, 93, 99, 128, 153, 158, 161, 162, 167, 168, 178};
	int listed = 0;
	// Starts one below the first id and ends one past the last, so out-of-range arguments have to
	// give false as well.
	for (int t = -1; t <= ElementSlots; t++)
	{
		bool expected = false;
		for (int id : inCtype)
			expected = expected || id == t;
		listed += expected;
		EXPECT_EQ(Simulation::TypeInCtype(t), expected) << t;
		EXPECT_EQ(Simulation::TypeInTmp(t), t == PT_STOR) << t;
		EXPECT_EQ(Simulation::TypeInTmp2(t), t >= 174 && t <= 176) << t;
	}
	// Confirms that the loop really met all 17 ids; one beyond ElementSlots would otherwise go
	// untested.
	EXPECT_EQ(listed, 17);
}
