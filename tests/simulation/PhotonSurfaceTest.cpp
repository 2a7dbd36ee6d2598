// Photon surfaces and emission: surface normals off flat and diagonal faces, the look-ahead
// for a surface, and the photons emitted by GLOW and by fast neutrons in glass.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "simulation/Simulation.h"
#include "simulation/TestWorld.h"

namespace
{
// Checks how the simulation finds the surfaces that photons meet and how it emits new photons. The
// surface tests place glass or semiconductor in a fresh world and ask about single pixels,
// boundaries and normals; passing GlassSurface makes glass the solid, while plain PT_PHOT asks
// what a photon may not enter. The emission tests note freeListHead, call the emitter and read the
// photon from that slot, so no other particle may be created between those two steps.
constexpr int GlassSurface = PT_PHOT | Simulation::GlassSurfaceFlag;

// Both corners are included, and the predicate receives field coordinates. It is a plain function
// pointer, so a lambda passed here cannot capture anything.
void FillGlass(Simulation &sim, int x1, int y1, int x2, int y2, bool (*inside)(int x, int y))
{
	for (int y = y1; y <= y2; y++)
		for (int x = x1; x <= x2; x++)
			if (inside(x, y))
				Place(sim, PT_GLAS, x, y);
}
}

TEST(PhotonSurface, BlockingAndBoundaryPixels)
{
	auto sim = NewWorld();
	Place(*sim, PT_GLAS, 100, 100);
	EXPECT_EQ(sim->is_blocking(GlassSurface, 100, 100), 1);
	EXPECT_EQ(sim->is_blocking(GlassSurface, 101, 100), 0);
	EXPECT_EQ(sim->is_blocking(GlassSurface, -1, 100), 0);
	// Without the flag, whatever the particle may not enter blocks, the outside included.
	EXPECT_EQ(sim->is_blocking(PT_PHOT, 100, 100), 0);
	Place(*sim, PT_DMND, 102, 100);
	EXPECT_EQ(sim->is_blocking(PT_PHOT, 102, 100), 1);
	EXPECT_EQ(sim->is_blocking(PT_PHOT, -1, 100), 1);

	EXPECT_EQ(sim->is_boundary(GlassSurface, 100, 100), 1);
	EXPECT_EQ(sim->is_boundary(GlassSurface, 101, 100), 0);
	// Out here a photon is blocked, yet no boundary is reported. Column 612 is the first one past
	// the right edge, since the columns run from 0 to 611.
	EXPECT_EQ(sim->is_boundary(PT_PHOT, -1, 100), 0);
	EXPECT_EQ(sim->is_boundary(PT_PHOT, 612, 0), 0);
}

TEST(PhotonSurface, DirectionMaps)
{
	auto sim = NewWorld();
	// Each of these steps sets five neighbouring bits of a ring of eight, centred on its own
	// direction. 0xC7 is bits 6, 7, 0, 1 and 2 around bit 0; 0x1F centres on bit 2 and 0xF8 on bit
	// 5. No movement leaves all eight open.
	EXPECT_EQ(sim->direction_to_map(1, 0, 0), 0xC7);
	EXPECT_EQ(sim->direction_to_map(0, 1, 0), 0x1F);
	EXPECT_EQ(sim->direction_to_map(-1, -1, 0), 0xF8);
	EXPECT_EQ(sim->direction_to_map(0, 0, 0), 0xFF);
}

TEST(PhotonSurface, NormalOfAFlatFace)
{
	auto sim = NewWorld();
	// Row 200 is a hundred pixels from either end of the block, so the corners do not bend the
	// normal.
	FillGlass(*sim, 200, 100, 210, 300, [](int, int) { return true; });
	float nx = 0, ny = 0;
	ASSERT_EQ(sim->get_normal(GlassSurface, 200, 200, 1.0f, 0.0f, &nx, &ny), 1);
	EXPECT_FLOAT_EQ(nx, -1.0f);
	EXPECT_FLOAT_EQ(ny, 0.0f);

	// Looking ahead from 5 pixels before the face at one pixel per sixteenth step.
	nx = ny = 0;
	ASSERT_EQ(sim->get_normal_interp(GlassSurface, 195.0f, 200.0f, 16.0f, 0.0f, &nx, &ny), 1);
	EXPECT_FLOAT_EQ(nx, -1.0f);
	EXPECT_FLOAT_EQ(ny, 0.0f);

	// From 30 pixels away at speed 1 the look-ahead ends before the face.
	EXPECT_EQ(sim->get_normal_interp(GlassSurface, 170.0f, 200.0f, 1.0f, 0.0f, &nx, &ny), 0);
	// A zero direction gives no normal even on a face pixel, and neither does (150, 200), which
	// holds no glass.
	EXPECT_EQ(sim->get_normal(GlassSurface, 200, 200, 0.0f, 0.0f, &nx, &ny), 0);
	EXPECT_EQ(sim->get_normal(GlassSurface, 150, 200, 1.0f, 0.0f, &nx, &ny), 0);
}

TEST(PhotonSurface, NormalOfADiagonalFace)
{
	auto sim = NewWorld();
	// 250 + 200 is exactly 450, so the pixel asked about lies on the slanted edge. The glass is
	// below and to the right, so the normal points up and left by equal parts, although the photon
	// travels straight along x.
	FillGlass(*sim, 150, 100, 350, 350, [](int x, int y) { return x + y >= 450; });
	float nx = 0, ny = 0;
	ASSERT_EQ(sim->get_normal(GlassSurface, 250, 200, 1.0f, 0.0f, &nx, &ny), 1);
	EXPECT_NEAR(nx, -std::sqrt(0.5f), 1e-6);
	EXPECT_NEAR(ny, -std::sqrt(0.5f), 1e-6);
}

TEST(PhotonSurface, IsolatedPixelHasNoNormal)
{
	auto sim = NewWorld();
	Place(*sim, PT_GLAS, 300, 50);
	float nx = 0, ny = 0;
	// A single pixel has no neighbouring boundary pixels to give the face a direction.
	EXPECT_EQ(sim->get_normal(GlassSurface, 300, 50, 1.0f, 0.0f, &nx, &ny), 0);
	// Column 0 has neighbours outside the field, and the mask 0xFF allows all eight directions, so
	// the search must cope with the edge and still find nothing.
	int x = 0, y = 50, dir = -1;
	EXPECT_EQ(sim->find_next_boundary(GlassSurface, &x, &y, 0xFF, &dir), 0);
}

TEST(PhotonSurface, PhotonHittingAJunctionSparksIt)
{
	auto sim = NewWorld();
	// The one NSCN pixel sits directly behind the face pixel at (300, 160), which makes that spot
	// a junction.
	for (int y = 150; y <= 170; y++)
		for (int x = 300; x <= 310; x++)
			Place(*sim, (x == 301 && y == 160) ? PT_NSCN : PT_PSCN, x, y);
	int hit = ID(sim->pmap[160][300]);
	float nx = 0, ny = 0;
	ASSERT_EQ(sim->get_normal_interp(PT_PHOT, 295.0f, 160.0f, 16.0f, 0.0f, &nx, &ny), 1);
	EXPECT_FLOAT_EQ(nx, -1.0f);
	// The spark takes over the struck particle's slot, and ctype keeps the element it was.
	EXPECT_EQ(sim->parts[hit].type, PT_SPRK);
	EXPECT_EQ(sim->parts[hit].ctype, PT_PSCN);
	// The glass surface never sparks anything.
	int other = ID(sim->pmap[165][300]);
	sim->get_normal_interp(GlassSurface, 295.0f, 165.0f, 16.0f, 0.0f, &nx, &ny);
	EXPECT_EQ(sim->parts[other].type, PT_PSCN);
}

TEST(GainPhoton, GlowBesideThePhotonEmitsAnother)
{
	auto sim = NewWorld();
	int left = Place(*sim, PT_GLOW, 99, 100);
	int right = Place(*sim, PT_GLOW, 101, 100);
	sim->parts[left].temp = 300.0f;
	sim->parts[right].temp = 400.0f;
	int pp = Place(*sim, PT_PHOT, 100, 100);
	sim->parts[pp].vx = 0.0f;
	sim->parts[pp].vy = 3.0f;
	int count = sim->elementCount[PT_PHOT];

	// Draws once to learn which side the emitter will pick, then seeds again so that the emitter
	// gets the same draw. An odd number means the left GLOW.
	sim->rng.Seed(1);
	bool odd = sim->rng() & 1;
	sim->rng.Seed(1);
	int slot = sim->freeListHead;
	sim->create_gain_photon(pp);
	const Particle &photon = sim->parts[slot];
	ASSERT_EQ(photon.type, PT_PHOT);
	EXPECT_EQ(photon.life, 680);
	EXPECT_EQ(photon.vy, 3.0f);
	// The photon starts 0.9 to one side of x = 100, and 99.1 and 100.9 round to the pixels 99 and
	// 101, where the photon map is checked below.
	EXPECT_FLOAT_EQ(photon.x, odd ? 99.1f : 100.9f);
	// Hotter glow gives redder light: (300 - 273) / 4 = 6, (400 - 273) / 4 above 25.
	EXPECT_EQ(photon.temp, odd ? 300.0f : 400.0f);
	// The five set bits start at bit 6 for the cooler GLOW, giving 0x7C0. The hotter one would
	// reach 31 and is held at 25, so its bits end at 29.
	EXPECT_EQ(photon.ctype, odd ? 0x1F << 6 : 0x1F << 25);
	EXPECT_EQ(sim->photons[100][odd ? 99 : 101], PMAP(slot, PT_PHOT));
	EXPECT_EQ(sim->lastActiveIndex, slot);
	EXPECT_EQ(sim->elementCount[PT_PHOT], count + 1);
}

TEST(GainPhoton, NothingWithoutGlowOrOutsideTheField)
{
	auto sim = NewWorld();
	int pp = Place(*sim, PT_PHOT, 100, 100);
	sim->parts[pp].vy = 3.0f;
	int head = sim->freeListHead;
	sim->create_gain_photon(pp);
	// An unchanged list head shows that no slot was taken.
	EXPECT_EQ(sim->freeListHead, head);

	sim->parts[pp].x = -20.0f;
	sim->parts[pp].y = -20.0f;
	sim->create_gain_photon(pp);
	EXPECT_EQ(sim->freeListHead, head);

	// With no free slot left the call must return without creating anything.
	sim->freeListHead = -1;
	sim->create_gain_photon(pp);
	EXPECT_EQ(sim->freeListHead, -1);
}

TEST(CherenkovPhoton, OnlyFastNeutronsInGlass)
{
	auto sim = NewWorld();
	Place(*sim, PT_GLAS, 50, 50);
	int neut = Place(*sim, PT_NEUT, 50, 50);
	sim->parts[neut].vx = 1.0f;
	sim->parts[neut].vy = 0.0f;
	int head = sim->freeListHead;
	sim->create_cherenkov_photon(neut);
	EXPECT_EQ(sim->freeListHead, head);

	sim->parts[neut].vx = 2.0f;
	sim->rng.Seed(3);
	bool odd = sim->rng() & 1;
	sim->rng.Seed(3);
	sim->create_cherenkov_photon(neut);
	// The slow neutron took no slot, so the head read before it is still the slot used here.
	const Particle &photon = sim->parts[head];
	ASSERT_EQ(photon.type, PT_PHOT);
	EXPECT_EQ(photon.ctype, 0xF80);
	EXPECT_EQ(photon.x, 50.0f);
	// The vector (2, 5) is about 5.39 long; brought to 1.269 it becomes roughly (0.47, 1.18).
	EXPECT_FLOAT_EQ(std::hypot(photon.vx, photon.vy), 1.269f);
	// Sideways and forwards: (2, 5) or (2, -5) scaled.
	EXPECT_GT(photon.vx, 0.0f);
	EXPECT_EQ(photon.vy > 0, odd);
	EXPECT_EQ(sim->photons[50][50], PMAP(head, PT_PHOT));

	// Outside glass nothing happens.
	int free = Place(*sim, PT_NEUT, 60, 50);
	// Faster than the neutron that did emit, so only the lack of glass can stop this one.
	sim->parts[free].vx = 3.0f;
	head = sim->freeListHead;
	sim->create_cherenkov_photon(free);
	EXPECT_EQ(sim->freeListHead, head);
}
