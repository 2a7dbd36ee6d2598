// The particle world: particles, particle maps, air, Newtonian gravity, walls, signs and the
// element and tool tables, with every operation the frame step, the element rules, the drawing
// tools and the save format perform on it.
//
// One Simulation is one large object (about 25 MB): every per-pixel and per-cell table is an
// inline array so that no step allocates. Always create it on the heap. A world is used by one
// thread at a time; while Newtonian gravity is on, its gravity worker exchanges grids with it
// only inside Gravity::gravity_update_async.
//
// One frame is one call of Frame(): BeforeSim(); then, only while the world runs (not paused, or
// a single-frame step is pending), UpdateParticles(0, ParticleCapacity) and AfterSim(). The
// phases stay public for the tests that look between them.
//
// Where the methods live:
//   Simulation.cpp    construction, clear_sim, GetParticleType
//   Step.cpp          Frame, BeforeSim, AfterSim, RecalcFreeParticles, CheckStacking
//   Update.cpp        UpdateParticles (the particle pass) and PreparePassElements
//   Motion.cpp        MoveParticle and the moves it tries (MoveAttempt, SpreadLiquid, ...)
//   Movement.cpp      init_can_move, eval_move, try_move, do_move, IsWallBlocking, flood_water;
//                     the inline DoMove and MoveOrdinary in MovementInline.h
//   Particles.cpp     create_part, kill_part, part_change_type, delete_part
//   Electric.cpp      set_emap, FloodINST, the photon and spark helpers, create_arc with the
//                     plain CreateLine it draws with, parts_avg, GetGravityField
//   PhotonSurface.cpp is_blocking, is_boundary, the surface normals, gain and Cherenkov photons
//   Walls.cpp         CreateWalls, CreateWallLine, CreateWallBox, FloodWalls, SetEdgeMode
//   Drawing.cpp       CreateParts, CreateLine, CreateBox, FloodParts, clear_area, flood_prop,
//                     GetSample
//   Decoration.cpp    ApplyDecoration and its point, line, box and fill forms, ColorCompare
//   SimTools.cpp      Tool, ToolBrush, ToolLine, ToolBox
//   Snapshot.cpp      CreateSnapshot, Restore
//   Areas.cpp         Load, Save, SaveSimOptions
//   GOL.cpp           SimulateGoL
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/Rand.h"
#include "simulation/Element.h"
#include "simulation/ElementIdFields.h"
#include "simulation/ElementIds.h"
#include "simulation/GOLRules.h"
#include "simulation/MenuSection.h"
#include "simulation/Particle.h"
#include "simulation/ParticlePass.h"
#include "simulation/Player.h"
#include "simulation/Sign.h"
#include "simulation/SimulationConfig.h"
#include "simulation/StructProperty.h"
#include "simulation/WallType.h"

class Air;
class Gravity;
class SimTool;
class Snapshot;
class Brush;
class GameSave;
class Renderer;

// Drawing flags of the drawing operations; -1 means the world's replaceModeFlags.
constexpr int REPLACE_MODE = 1;
constexpr int SPECIFIC_DELETE = 2;

// Portal store geometry: 101 channels, 8 direction slots, 80 places each.
constexpr int PortalChannels = 101;
constexpr int PortalSlots = 8;
constexpr int PortalPlaces = 80;
constexpr int WirelessChannels = 101;

constexpr int MaxFighters = 100;

// What lies under one point of the field, for the HUD and the sample tool. A default sample
// is all zero with the inside flag set.
struct SimulationSample
{
	Particle particle{};  // all zero when there is none
	int ParticleID = 0;
	int PositionX = 0, PositionY = 0;
	float AirPressure = 0.0f;
	float AirTemperature = 0.0f;
	float AirVelocityX = 0.0f, AirVelocityY = 0.0f;
	int WallType = 0;
	float GravityPotential = 0.0f;
	float GravityVelocityX = 0.0f, GravityVelocityY = 0.0f;
	int NumParts = 0;
	bool isMouseInSim = true;
};

class Simulation
{
public:
	Gravity *grav;
	Air *air;
	std::vector<sign> signs;
	Element elements[ElementSlots];
	std::vector<SimTool *> tools;
	int *latent;  // latent heat per element id; kept, not read by any step
	wall_info wtypes[WallTypeCount];
	gol_info golMenu[GOLTypeCount];
	int golTypes[GOLTypeCount];
	int golRules[GOLRuleRows][GOLRuleColumns];
	menu_info menuSections[MenuSectionCount];

	// Every draw of the frame step, the element rules and the renderer's effects on this world.
	RandomGenerator rng;

	int currentTick;
	int replaceModeSelected;  // element replace/specific-delete drawing acts on, 0 = any
	int replaceModeFlags;
	// Move rule by (moving type, occupant type): 0 blocked, 1 swap, 2 enter, 3 decided case by case.
	uint8_t can_move[ElementSlots][ElementSlots];
	int debugCurrentParticle;
	int lastActiveIndex;  // highest slot that may be in use (0 when none); passes over slots stop here
	int freeListHead;     // first free slot, -1 = none; free slots chain through Particle::life
	int particleCount;
	bool elementRecount;
	int elementCount[ElementSlots];
	int wirelessCountdown;
	bool forceStackingCheck;
	int empFlash;
	int empTriggerCount;
	bool etrdCountValid;
	int etrdLife0Count;
	int lightningNextTick;

	playerst player;
	playerst player2;
	playerst fighters[MaxFighters];  // by the slot kept in a FIGH particle's tmp
	uint8_t fighterCount;
	bool gravWallChanged;

	Particle portalParticles[PortalChannels][PortalSlots][PortalPlaces];
	int portal_rx[PortalSlots];
	int portal_ry[PortalSlots];
	int wireless[WirelessChannels][2];  // WIFI channel states: current, next

	int golTimer;
	int golSpeed;
	uint8_t gol[FieldHeight][FieldWidth];
	uint16_t golNeighbours[FieldHeight][FieldWidth][9];

	// The current air grids inside Air; fixed for the world's life.
	float (*velocityX)[CellColumns];
	float (*velocityY)[CellColumns];
	float (*pressure)[CellColumns];
	float (*ambientHeat)[CellColumns];
	// The main-thread gravity grids inside Gravity; re-read after every gravity exchange.
	float (*gravX)[CellColumns];
	float (*gravY)[CellColumns];
	float (*gravPotential)[CellColumns];
	float (*gravMass)[CellColumns];
	// The gravity mask inside Gravity (0 where masked, non-zero elsewhere); fixed for the
	// world's life. Read by the renderer's gravity-zone display.
	const unsigned (*gravMask)[CellColumns];

	uint8_t wallMap[CellRows][CellColumns];
	uint8_t wallPowerMap[CellRows][CellColumns];
	float fanVelocityX[CellRows][CellColumns];
	float fanVelocityY[CellRows][CellColumns];

	Particle parts[ParticleCapacity];
	// Map entries are PMAP(index, type); 0 means empty. Energy particles live only in photons.
	int pmap[FieldHeight][FieldWidth];
	int photons[FieldHeight][FieldWidth];
	int pmapCount[FieldHeight][FieldWidth];
	// pmapCount is all zero: the last rebuild found no particle, so the next one need not
	// clear it. Only the rebuild and the stacking check write pmapCount.
	bool pmapCountZero = true;

	// Options, written directly by the game screen, the options screen, the console and loading.
	int edgeMode;         // 0 void, 1 solid, 2 loop
	int gravityMode;      // 0 vertical, 1 off, 2 radial
	int legacyEnable;
	int aheatEnable;
	int waterEqualisation;
	int paused;
	int frameStep;
	int sandEffect;
	int sandColour;
	int sandColourFrame;

	Simulation();
	~Simulation();
	// A world is allocated on 2 MB boundaries and asks the system for 2 MB pages: once its
	// particles have drifted out of field order the frame step reads it all over, and with
	// small pages most of those reads would also miss the address translation cache.
	static void *operator new(size_t size);
	static void operator delete(void *block);
	// Built in storage of the caller's own (which then chooses its pages).
	static void *operator new(size_t, void *storage) noexcept { return storage; }
	static void operator delete(void *, void *) noexcept {}
	Simulation(const Simulation &) = delete;
	Simulation &operator=(const Simulation &) = delete;

	void clear_sim();
	int GetParticleType(std::string name);

	// Creating, changing and removing particles.
	// create_part modes: -1 where the movement rules allow, -2 brush drawing, -3 forced,
	// 0 or more re-creates that slot. The id AirPuff asks for a puff of pressure instead.
	static constexpr int AirPuff = 256;
	int create_part(int p, int x, int y, int t, int v = -1);
	void kill_part(int i);
	void part_change_type(int i, int x, int y, int t);
	void delete_part(int x, int y);

	// Movement and collisions.
	void init_can_move();
	int eval_move(int t, int nx, int ny, unsigned *rr);
	int try_move(int i, int x, int y, int nx, int ny);
	int do_move(int i, int x, int y, float nxf, float nyf);
	// do_move itself: the common cases inline (simulation/MovementInline.h), the rest in
	// DoMoveGeneral. The movement sources and rules call DoMove directly.
	inline int DoMove(int i, int x, int y, float nxf, float nyf);
	int IsWallBlocking(int x, int y, int t);
	int flood_water(int x, int y, int i, int startY, int check);

	// The frame step. Frame runs one whole frame, honouring paused and frameStep.
	void Frame();
	void BeforeSim();
	void RecalcFreeParticles(bool doLifeDec);
	void CheckStacking();
	void UpdateParticles(int start, int end);
	void AfterSim();

	// Electrical and photon helpers.
	void set_emap(int cx, int cy);
	int FloodINST(int x, int y, int fullc, int cm);
	void photoelectric_effect(int x, int y);
	int pn_junction_sprk(int x, int y, int pt);
	void GetGravityField(int x, int y, float particleGrav, float newtonGrav, float &gx, float &gy);
	void orbitalparts_get(int block1, int block2, int resblock1[4], int resblock2[4]);
	void orbitalparts_set(int *block1, int *block2, int resblock1[4], int resblock2[4]);
	int get_wavelength_bin(int *wm);
	void create_arc(int sx, int sy, int dx, int dy, int midpoints, int variance, int type, int flags);
	int parts_avg(int ci, int ni, int t);

	// Photon surfaces and emission.
	// Or'd into the surface element: the surface is then the edge of GLAS and BGLA.
	static constexpr int GlassSurfaceFlag = -2147483647 - 1;  // bit 31
	int is_blocking(int pt, int x, int y);
	int is_boundary(int pt, int x, int y);
	int find_next_boundary(int pt, int *x, int *y, int dm, int *i);
	int get_normal(int pt, int x, int y, float dx, float dy, float *nx, float *ny);
	int get_normal_interp(int pt, float x0, float y0, float dx, float dy, float *nx, float *ny);
	int direction_to_map(float a, float b, int t);
	void create_gain_photon(int pp);
	void create_cherenkov_photon(int pp);

	// Walls.
	int CreateWalls(int x, int y, int rx, int ry, int wall, Brush *brush = nullptr);
	int CreateWallLine(int x1, int y1, int x2, int y2, int rx, int ry, int wall, Brush *brush = nullptr);
	int CreateWallBox(int x1, int y1, int x2, int y2, int wall);
	int FloodWalls(int x, int y, int wall, int cm);
	void SetEdgeMode(int mode);

	// Drawing operations.
	int CreatePartFlags(int x, int y, int c, int flags);
	int CreateParts(int x, int y, int c, Brush *brush, int flags = -1);
	int CreateParts(int x, int y, int rx, int ry, int c, int flags = -1);
	void CreateLine(int x1, int y1, int x2, int y2, int c, Brush *brush, int flags = -1);
	void CreateLine(int x1, int y1, int x2, int y2, int c);
	void CreateBox(int x1, int y1, int x2, int y2, int c, int flags = -1);
	int FloodParts(int x, int y, int c, int cm, int flags = -1);
	void clear_area(int x, int y, int w, int h);
	bool FloodFillPmapCheck(int x, int y, int t);
	int flood_prop(int x, int y, size_t fieldOffset, PropertyValue value, StructProperty::PropertyType kind);
	SimulationSample GetSample(int x, int y);

	// Decoration painting.
	void ApplyDecoration(int x, int y, int r, int g, int b, int a, int mode);
	void ApplyDecorationPoint(int x, int y, int r, int g, int b, int a, int mode, Brush *brush);
	void ApplyDecorationLine(int x1, int y1, int x2, int y2, int r, int g, int b, int a, int mode, Brush *brush);
	void ApplyDecorationBox(int x1, int y1, int x2, int y2, int r, int g, int b, int a, int mode);
	bool ColorCompare(Renderer *ren, int x, int y, int r, int g, int b);
	void ApplyDecorationFill(Renderer *ren, int x, int y, int r, int g, int b, int a, int matchR, int matchG, int matchB);

	// Simulation tools.
	int Tool(int x, int y, int toolIndex, int centreX, int centreY, float strength);
	int ToolBrush(int x, int y, int toolIndex, Brush *brush, float strength);
	void ToolLine(int x1, int y1, int x2, int y2, int toolIndex, Brush *brush, float strength);
	void ToolBox(int x1, int y1, int x2, int y2, int toolIndex, float strength);

	// Snapshots.
	Snapshot *CreateSnapshot();
	void Restore(const Snapshot &snap);

	// Placing and taking areas.
	int Load(GameSave *save, bool includePressure);
	int Load(int x, int y, GameSave *save, bool includePressure);
	GameSave *Save(bool includePressure);
	GameSave *Save(int x1, int y1, int x2, int y2, bool includePressure);
	void SaveSimOptions(GameSave *save);
	static bool TypeInCtype(int type) { return CtypeHoldsElement(type); }
	static bool TypeInTmp(int type) { return TmpHoldsElement(type); }
	static bool TypeInTmp2(int type) { return Tmp2HoldsElement(type); }

	// Game of Life.
	void SimulateGoL();


	// Per-world state of single element rules (kept here so worlds on different threads never share it).

	// LOVE and LOLZ: 9 x 9-pixel blocks of the field that hold such a particle this frame,
	// indexed [x / 9][y / 9]; the frame start stamps each flagged block and clears its flag.
	static constexpr int StampBlockSize = 9;
	static constexpr int StampBlockColumns = 68;
	static constexpr int StampBlockRows = 42;
	int love[StampBlockColumns][StampBlockRows] = {};
	int lolz[StampBlockColumns][StampBlockRows] = {};
	// PPIP: some pipe was given a pending bit; the next frame start commits the pending bits.
	int ppip_changed = 0;
	// PSTN: the line a piston move is working on, one particle index per pixel walked (-1 for
	// an empty pixel); scratch of a single update.
	int pistonTempParts[FieldWidth] = {};

private:
	// The particle pass and the movement step's internals (ParticlePass.h, Update.cpp,
	// Motion.cpp, Movement.cpp, MovementInline.h).
	inline int MoveOrdinary(int i, int x, int y, float nxf, float nyf, int nx, int ny, int m);
	int DoMoveGeneral(int i, int x, int y, float nxf, float nyf);
	// Work list of flood_water's walk over a body of liquid, kept to reuse its storage.
	struct FloodWaterRun
	{
		int x, y, x1, x2, next;
		int phase;  // 0 not entered yet, 1 looking above the run, 2 below it, 3 done
	};
	std::vector<FloodWaterRun> floodWaterStack;
	// Coordinate stack of FloodINST, allocated on first use.
	std::vector<uint32_t> floodInstStack;
	PassElement passElements[ElementSlots];
	// Heat-sharing role of each element id for the pass (bits in Update.cpp), one byte per id
	// since the pass looks it up for every neighbour.
	uint8_t passHeatRoles[ElementSlots];
	// The gravity terms are the same for every particle of an element during this pass.
	bool passUniformGravity = false;
	// No cell of the field has a wall during this pass (no rule builds walls), so the movement
	// step need not look them up.
	bool passNoWalls = false;
	// Nor any wall power left.
	bool passNoWallPower = false;
	void PreparePassElements();

	// The movement that ends a particle's update in UpdateParticles: particle i of element t,
	// whose update started at pixel (x, y), moves along its velocity. The neighbour counts and
	// the gravity terms (gx, gy) are those the update worked out. The pass calls it only for a
	// particle with some velocity.
	void MoveParticle(int i, int t, int x, int y, int freeNeighbours, int otherNeighbours, float gx, float gy);
	// refusedCleanly, when given, learns whether a refusal changed nothing at all.
	inline int MoveAttempt(int i, int x, int y, float nxf, float nyf, int t, bool &ordinary, bool *refusedCleanly = nullptr);
	inline void SettleAtClearPoint(int i, int t, int x, int y, const MoveTarget &to, bool &ordinary);
	void SpreadLiquid(int i, int t, int x, int y, const MoveTarget &to, int s, bool stagnant, int otherNeighbours, float gx, float gy, bool &ordinary);
};
