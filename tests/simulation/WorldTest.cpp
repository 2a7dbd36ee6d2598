#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "simulation/Air.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"

namespace
{
void ExpectEmptyWorld(const Simulation &sim)
{
	EXPECT_EQ(sim.freeListHead, 0);
	EXPECT_EQ(sim.lastActiveIndex, 0);
	EXPECT_EQ(sim.parts[ParticleCapacity - 1].life, -1);
	for (int i = 0; i < ParticleCapacity; i++)
	{
		ASSERT_EQ(sim.parts[i].type, 0) << "slot " << i;
		if (i < ParticleCapacity - 1)
		{
			ASSERT_EQ(sim.parts[i].life, i + 1) << "slot " << i;
		}
	}
	for (int y = 0; y < FieldHeight; y++)
		for (int x = 0; x < FieldWidth; x++)
		{
			ASSERT_EQ(sim.pmap[y][x], 0);
			ASSERT_EQ(sim.photons[y][x], 0);
		}
	EXPECT_TRUE(sim.signs.empty());
	EXPECT_EQ(sim.fighterCount, 0);
	EXPECT_TRUE(sim.elementRecount);
}

int BorderWall(const Simulation &sim)
{
	// The value every border cell holds, or -1 when they differ.
	int value = sim.wallMap[0][0];
	for (int x = 0; x < CellColumns; x++)
		if (sim.wallMap[0][x] != value || sim.wallMap[CellRows - 1][x] != value)
			return -1;
	for (int y = 0; y < CellRows; y++)
		if (sim.wallMap[y][0] != value || sim.wallMap[y][CellColumns - 1] != value)
			return -1;
	return value;
}
}

TEST(World, ConstructedClearedAndDestroyedManyTimes)
{
	for (int round = 0; round < 30; round++)
	{
		auto sim = std::make_unique<Simulation>();
		sim->parts[7].type = PT_SAND;
		sim->signs.emplace_back("x", 10, 10, sign::Left);
		sim->clear_sim();
		sim->clear_sim();
		// A world destroyed with its gravity worker running stops the worker first.
		if (round % 3 == 0)
		{
			ASSERT_TRUE(sim->grav->start_grav_async());
		}
	}
}

TEST(World, FreshWorldIsEmpty)
{
	auto sim = std::make_unique<Simulation>();
	ExpectEmptyWorld(*sim);
	EXPECT_EQ(sim->edgeMode, 0);
	EXPECT_EQ(BorderWall(*sim), 0);
	EXPECT_EQ(sim->currentTick, 0);
	EXPECT_EQ(sim->golSpeed, 1);
	EXPECT_EQ(sim->gravityMode, 0);
	EXPECT_EQ(sim->grav->enabled, 0);
	EXPECT_FLOAT_EQ(sim->ambientHeat[40][40], 295.15f);
	const int rx[PortalSlots] = {-1, 0, 1, 1, 1, 0, -1, -1};
	const int ry[PortalSlots] = {-1, -1, -1, 0, 1, 1, 1, 0};
	for (int s = 0; s < PortalSlots; s++)
	{
		EXPECT_EQ(sim->portal_rx[s], rx[s]);
		EXPECT_EQ(sim->portal_ry[s], ry[s]);
	}
}

TEST(World, PointersReachTheAirAndGravityGrids)
{
	auto sim = std::make_unique<Simulation>();
	EXPECT_EQ(&sim->pressure[0][0], &sim->air->pressure[0][0]);
	EXPECT_EQ(&sim->velocityX[0][0], &sim->air->velocityX[0][0]);
	EXPECT_EQ(&sim->velocityY[0][0], &sim->air->velocityY[0][0]);
	EXPECT_EQ(&sim->ambientHeat[0][0], &sim->air->ambientHeat[0][0]);
	EXPECT_EQ(&sim->gravX[0][0], &sim->grav->gravx[0][0]);
	EXPECT_EQ(&sim->gravY[0][0], &sim->grav->gravy[0][0]);
	EXPECT_EQ(&sim->gravPotential[0][0], &sim->grav->gravp[0][0]);
	EXPECT_EQ(&sim->gravMass[0][0], &sim->grav->gravmap[0][0]);
	EXPECT_EQ(&sim->gravMask[0][0], &sim->grav->gravMask[0][0]);
	// No gravity walls: gravity acts everywhere.
	EXPECT_NE(sim->gravMask[50][50], 0u);
}

TEST(World, ClearEmptiesTheWorldAndKeepsOptions)
{
	auto sim = std::make_unique<Simulation>();
	sim->edgeMode = 1;
	sim->legacyEnable = 1;
	sim->currentTick = 77;
	sim->parts[5].type = PT_WATR;
	sim->parts[5].life = 3;
	sim->pmap[10][10] = PMAP(5, PT_WATR);
	sim->lastActiveIndex = 5;
	sim->freeListHead = 6;
	sim->wallMap[20][20] = 8;
	sim->wallPowerMap[20][20] = 9;
	sim->fanVelocityX[20][20] = 1.5f;
	sim->pressure[30][30] = 4.0f;
	sim->ambientHeat[30][30] = 1000.0f;
	sim->gravMass[30][30] = 2.0f;
	sim->fighterCount = 3;
	sim->fighters[2].spawned = 1;
	sim->player.spawned = 1;
	sim->player.jetMode = 1;
	sim->player.spawnPoint = 12;
	sim->player2.spawnPoint = 13;
	sim->empFlash = 40;
	sim->signs.emplace_back("{p}", 50, 50, sign::Middle);

	sim->clear_sim();

	ExpectEmptyWorld(*sim);
	EXPECT_EQ(sim->edgeMode, 1);
	EXPECT_EQ(sim->legacyEnable, 1);
	EXPECT_EQ(sim->currentTick, 77);
	EXPECT_EQ(BorderWall(*sim), 8);
	EXPECT_EQ(sim->wallMap[20][20], 0);
	EXPECT_EQ(sim->wallPowerMap[20][20], 0);
	EXPECT_EQ(sim->fanVelocityX[20][20], 0.0f);
	EXPECT_EQ(sim->pressure[30][30], 0.0f);
	EXPECT_EQ(sim->ambientHeat[30][30], 295.15f);
	EXPECT_EQ(sim->gravMass[30][30], 0.0f);
	EXPECT_EQ(sim->fighters[2].spawned, 0);
	EXPECT_EQ(sim->player.spawned, 0);
	EXPECT_EQ(sim->player.jetMode, 0);
	EXPECT_EQ(sim->player.spawnPoint, -1);
	EXPECT_EQ(sim->player2.spawned, 0);
	EXPECT_EQ(sim->player2.spawnPoint, -1);
	EXPECT_EQ(sim->empFlash, 0);
}

TEST(World, ClearReplacesAnUnknownEdgeModeByVoid)
{
	auto sim = std::make_unique<Simulation>();
	sim->SetEdgeMode(1);
	sim->edgeMode = 5;
	sim->clear_sim();
	EXPECT_EQ(sim->edgeMode, 0);
	EXPECT_EQ(BorderWall(*sim), 0);
}

TEST(World, ParticleTypeByName)
{
	auto sim = std::make_unique<Simulation>();
	sim->elements[PT_WOOD].Enabled = 0;
	const struct
	{
		const char *name;
		int id;
	} cases[] = {
		{"c4", PT_PLEX},
		{"C4", PT_PLEX},
		{"sand", PT_SAND},
		{"SaNd", PT_SAND},
		{"", -1},
		{"C5", PT_C5},
		{"c5", PT_C5},
		{"NONE", PT_NONE},
		{"none", PT_NONE},
		{"WOOD", -1},  // disabled here
		{"BRAN", -1},  // element 146 is disabled
		{"no such element", -1},
	};
	for (const auto &c : cases)
	{
		EXPECT_EQ(sim->GetParticleType(c.name), c.id) << '"' << c.name << '"';
	}
}

TEST(World, ParticlePropertiesInTableOrder)
{
	const struct
	{
		const char *name;
		StructProperty::PropertyType kind;
		size_t offset;
	} expected[] = {
		{"type", StructProperty::ParticleType, offsetof(Particle, type)},
		{"life", StructProperty::ParticleType, offsetof(Particle, life)},
		{"ctype", StructProperty::ParticleType, offsetof(Particle, ctype)},
		{"x", StructProperty::Float, offsetof(Particle, x)},
		{"y", StructProperty::Float, offsetof(Particle, y)},
		{"vx", StructProperty::Float, offsetof(Particle, vx)},
		{"vy", StructProperty::Float, offsetof(Particle, vy)},
		{"temp", StructProperty::Float, offsetof(Particle, temp)},
		{"flags", StructProperty::UInteger, offsetof(Particle, flags)},
		{"tmp", StructProperty::Integer, offsetof(Particle, tmp)},
		{"tmp2", StructProperty::Integer, offsetof(Particle, tmp2)},
		{"dcolour", StructProperty::UInteger, offsetof(Particle, dcolour)},
		{"pavg0", StructProperty::Float, offsetof(Particle, pavg)},
		{"pavg1", StructProperty::Float, offsetof(Particle, pavg) + sizeof(float)},
	};
	std::vector<StructProperty> properties = Particle::GetProperties();
	ASSERT_EQ(properties.size(), std::size(expected));
	for (size_t i = 0; i < properties.size(); i++)
	{
		EXPECT_EQ(properties[i].Name, expected[i].name);
		EXPECT_EQ(properties[i].Type, expected[i].kind) << expected[i].name;
		EXPECT_EQ((size_t)properties[i].Offset, expected[i].offset) << expected[i].name;
	}
	// Kind values are stored numbers: the property tool and saves of settings use them.
	EXPECT_EQ(StructProperty::ParticleType, 0);
	EXPECT_EQ(StructProperty::Integer, 2);
	EXPECT_EQ(StructProperty::UInteger, 3);
	EXPECT_EQ(StructProperty::Float, 4);
}

TEST(World, ParticleRecordLayout)
{
	EXPECT_EQ(sizeof(Particle), 56u);
	EXPECT_EQ(offsetof(Particle, temp), 28u);
	EXPECT_EQ(offsetof(Particle, pavg), 32u);
	EXPECT_EQ(offsetof(Particle, flags), 40u);
	EXPECT_EQ(offsetof(Particle, dcolour), 52u);
}

TEST(World, StickFigureDirection)
{
	const struct
	{
		uint8_t lastCommand;
		int direction;
	} cases[] = {{0x00, 0}, {0x01, -1}, {0x02, 1}, {0x03, 0}, {0x0D, -1}, {0x06, 1}};
	for (const auto &c : cases)
	{
		playerst figure{};
		figure.lastCommand = c.lastCommand;
		EXPECT_EQ(figure.Direction(), c.direction) << (int)c.lastCommand;
	}
}

TEST(World, FreshWorldHasNoStickFigures)
{
	auto sim = std::make_unique<Simulation>();
	for (const playerst *figure : {&sim->player, &sim->player2})
	{
		EXPECT_EQ(figure->command, 0);
		EXPECT_EQ(figure->spawned, 0);
		EXPECT_EQ(figure->jetMode, 0);
		EXPECT_EQ(figure->spawnPoint, -1);
	}
	EXPECT_EQ(sim->fighterCount, 0);
	for (const playerst &fighter : sim->fighters)
	{
		EXPECT_EQ(fighter.spawned, 0);
	}
}

TEST(World, LatentHeatTable)
{
	auto sim = std::make_unique<Simulation>();
	ASSERT_NE(sim->latent, nullptr);
	for (int t = 0; t < ElementSlots; t++)
	{
		int expected = 0;
		if (t == PT_WATR || t == PT_DSTW || t == PT_SLTW || t == PT_CBNW)
			expected = 7500;
		else if (t == PT_ICEI || t == PT_SNOW)
			expected = 1095;
		else if (t == PT_METL)
			expected = 919;
		EXPECT_EQ(sim->latent[t], expected) << t;
	}
}

TEST(World, CopiesEveryStaticTable)
{
	auto sim = std::make_unique<Simulation>();
	int count = 0;

	wall_info *walls = LoadWalls(count);
	ASSERT_EQ(count, WallTypeCount);
	for (int i = 0; i < count; i++)
	{
		EXPECT_STREQ(sim->wtypes[i].identifier, walls[i].identifier) << i;
		EXPECT_EQ(sim->wtypes[i].colour, walls[i].colour) << i;
	}
	free(walls);

	menu_info *menus = LoadMenus(count);
	ASSERT_EQ(count, MenuSectionCount);
	for (int i = 0; i < count; i++)
		EXPECT_STREQ(sim->menuSections[i].name, menus[i].name) << i;
	free(menus);

	gol_info *golMenu = LoadGOLMenu(count);
	ASSERT_EQ(count, GOLTypeCount);
	for (int i = 0; i < count; i++)
	{
		EXPECT_STREQ(sim->golMenu[i].name, golMenu[i].name) << i;
		EXPECT_EQ(sim->golMenu[i].colour, golMenu[i].colour) << i;
	}
	free(golMenu);

	int *golTypes = LoadGOLTypes(count);
	ASSERT_EQ(count, GOLTypeCount);
	EXPECT_EQ(memcmp(sim->golTypes, golTypes, sizeof(sim->golTypes)), 0);
	free(golTypes);

	int *golRules = LoadGOLRules(count);
	ASSERT_EQ(count, GOLRuleRows);
	EXPECT_EQ(memcmp(sim->golRules, golRules, sizeof(sim->golRules)), 0);
	free(golRules);

	EXPECT_TRUE(sim->tools.empty() || sim->tools.size() == 8u);
}

TEST(World, DefaultSampleIsEmptyAndInside)
{
	SimulationSample sample;
	EXPECT_TRUE(sample.isMouseInSim);
	EXPECT_EQ(sample.particle.type, 0);
	EXPECT_EQ(sample.ParticleID, 0);
	EXPECT_EQ(sample.AirPressure, 0.0f);
	EXPECT_EQ(sample.WallType, 0);
	EXPECT_EQ(sample.NumParts, 0);
}
