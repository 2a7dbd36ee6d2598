// Renderer: draws one Simulation into one Graphics surface. The game screen's model owns one
// over the game's world and the interface's surface; the thumbnail renderer (SaveRenderer.h)
// owns a second one over its private world and surface.
//
// One frame (RenderBegin) draws, in this order: the persistent trail image (Persistent display),
// air, the gravity field, walls, the grid overlay and particles; then it stores the new trail
// image, spreads the fire planes, draws the EMP flash, gravity zones and signs, and finally bends
// the whole picture through the gravity field (Warp display). RenderEnd draws the zoom window.
// The passes live in RendererParticles.cpp, RendererFire.cpp, RendererAir.cpp and
// RendererSigns.cpp; modes and presets in Renderer.cpp.
//
// Every pass draws into `vid`, which is the surface's frame except while Warp display renders,
// when it is the off-screen `warpVid`; the primitives the renderer shares with Graphics
// (Primitives.h) draw into `vid` too, with the pixel rules of Raster.h.
//
// Threads: a renderer is used by one thread at a time and has no lock; it reads its world
// without locks, so the world must not be stepped during a frame. Element graphics hooks run on
// that thread and may use `hookScratch`, which belongs to this renderer alone.
#pragma once

#include <string>
#include <vector>

#include "common/Point.h"
#include "graphics/Pixel.h"
#include "graphics/Primitives.h"
#include "graphics/RenderModes.h"
#include "graphics/VideoBuffer.h"
#include "simulation/Particle.h"
#include "simulation/SimulationConfig.h"

class Simulation;
class Graphics;
struct wall_info;
struct ParticleLook;
struct ParticlePass;

// One element's cached graphics-hook answer; ten ints in this order.
struct GraphicsCacheItem
{
	int isReady;  // non-zero once filled
	int pixelMode;
	int colA, colR, colG, colB;
	int fireA, fireR, fireG, fireB;
};

// A display preset of the render options screen, applied through SetRenderMode,
// SetDisplayMode and SetColourMode.
struct RenderPreset
{
	std::string name;
	std::vector<unsigned> renderModes;
	std::vector<unsigned> displayModes;
	unsigned colourMode;
};

// The wall table as the wall icons read it: a private copy filled from LoadWalls before main
// runs, read-only afterwards.
extern wall_info *Renderer_wtypes;
extern int Renderer_wtypesCount;

class Renderer : public Primitives<Renderer>
{
	friend class Primitives<Renderer>;
	pixel *DrawTarget() { return vid; }

public:
	static constexpr int PresetCount = 11;

	Simulation *sim;     // the world drawn; not owned
	Graphics *graphics;  // the surface; not owned
	GraphicsCacheItem *graphicsCache;  // ElementSlots entries; filled once per element, never cleared
	std::vector<unsigned> renderModes;
	unsigned renderMode;  // OR of renderModes
	unsigned colourMode;  // one ColourMode value or 0
	std::vector<unsigned> displayModes;
	unsigned displayMode;  // OR of displayModes
	RenderPreset *renderModePresets;  // PresetCount entries

	// Fire planes, one byte per cell and channel, [cell row][cell column].
	unsigned char fireR[CellRows][CellColumns];
	unsigned char fireG[CellRows][CellColumns];
	unsigned char fireB[CellRows][CellColumns];
	// Weight of a cell's fire at (column - 4, row - 4) from the cell's top-left pixel.
	int fireAlpha[12][12];
	unsigned char *flameGradient;   // Gradients::FlameEntries RGB triples, read by element hooks
	unsigned char *plasmaGradient;  // Gradients::PlasmaEntries RGB triples, read by element hooks

	bool gravityZonesEnabled;
	bool gravityFieldEnabled;
	int decorationsEnabled;
	bool blackDecorations;  // keep only near-black opaque decorations (thumbnails without decorations)
	bool debugMode;
	int sampleColour;    // frame pixel stored by SetSample, -1 before the first
	int findingElement;  // element id highlighted, 0 for none
	ui::Point mousePos;  // cursor in field pixels
	ui::Point zoomWindowPosition;
	ui::Point zoomScopePosition;
	int zoomScopeSize;
	bool zoomEnabled;
	int zoomFactor;
	pixel *vid;            // the frame drawn into, row stride FrameWidth
	pixel *persistentVid;  // FrameWidth x FieldHeight words: the faded trail image
	pixel *warpVid;        // FrameWidth x FrameHeight words: the off-screen frame of Warp display
	int gridSize;          // grid spacing in cells, 0 for none

	// Scratch particle for hooks that draw a particle as another element would (pipes showing
	// their contents); per renderer, so that a thumbnail render never shares it with the game.
	Particle hookScratch;

	Renderer(Graphics *g, Simulation *s);
	~Renderer();
	Renderer(const Renderer &) = delete;
	Renderer &operator=(const Renderer &) = delete;

	// One frame of the field, and the zoom window over it.
	void RenderBegin();
	void RenderEnd();
	// Lensing from warpVid onto vid without restoring vid (kept for callers that split a frame).
	void FinaliseParts();

	// The passes of a frame.
	void render_parts();
	void render_fire();
	void prepare_alpha(int size, float intensity);
	void draw_air();
	void draw_grav();
	void DrawWalls();
	void draw_grav_zones();
	void render_gravlensing(const pixel *source);
	void draw_other();
	void DrawSigns();
	void RenderZoom();

	// Modes. The lists are touched only here; the passes read the compiled words.
	void SetColourMode(unsigned mode);
	unsigned GetColourMode();
	void AddRenderMode(unsigned mode);
	void RemoveRenderMode(unsigned mode);
	void SetRenderMode(std::vector<unsigned> modes);
	std::vector<unsigned> GetRenderMode();
	void CompileRenderMode();
	void AddDisplayMode(unsigned mode);
	void RemoveDisplayMode(unsigned mode);
	void SetDisplayMode(std::vector<unsigned> modes);
	std::vector<unsigned> GetDisplayMode();
	void CompileDisplayMode();

	// Zeroes the fire planes and the trail image.
	void ClearAccumulation();
	// The 612 x 384 field area of vid.
	VideoBuffer DumpFrame();
	// sampleColour = vid(x, y), or 0 outside the frame.
	void SetSample(int x, int y);
	unsigned int GetPixel(int x, int y);
	// Clears the whole surface (alpha is not used).
	void clearScreen(float alpha);

	// A soft 3 x 3 halo around (x, y); the centre itself is left alone.
	void drawblob(int x, int y, unsigned char r, unsigned char g, unsigned char b);
	void DrawBlob(int x, int y, unsigned char r, unsigned char g, unsigned char b);

	// The wall tool's menu icon, owned by the caller; null for an id outside the table.
	static VideoBuffer *WallIcon(int wallID, int width, int height);

	// The heat palette entry (three bytes, red first) of a temperature in kelvin.
	static const unsigned char *HeatColour(float temperature);

private:
	ParticleLook *particleLooks;  // ElementSlots entries, for the particle pass

	void FreeOwned();
	GraphicsCacheItem HookAnswer(int t, Particle &part, int nx, int ny);
	// Everything of one particle but a shared flat look's plain pixel; out of line, so that
	// the particle loop keeps its own state in registers.
	__attribute__((noinline)) void DrawParticle(const ParticlePass &pass, int i, Particle &part, int t, int nx, int ny);
	void DrawFigure(const Particle &part, int t, int nx, int ny, int colR, int colG, int colB);
	void DrawPortalLinks(int i, int t, int nx, int ny, float temp);
	// False for a streamline in still air, which draws its glyph alone.
	bool DrawStreamline(int cx, int cy);
};
