// SaveRenderer: turns a GameSave into a picture of exactly the save's area, by loading it into
// a private world and drawing that with a private renderer on a private surface. It renders
// the online browser's and local saves' thumbnails on the request broker's worker thread and
// the save preview and stamp-placement images on the frontend's thread.
//
// The private world, renderer and surface are one set of mutable state, so every render holds
// the instance's lock from start to end; a second caller waits for the first one's picture.
// Nothing of the game's own world or renderer is read or changed. The save passed in must not
// be used by another thread during the call.
#pragma once

#include <mutex>

#include "common/Singleton.h"

class GameSave;
class Graphics;
class Renderer;
class Simulation;
class VideoBuffer;

class SaveRenderer : public Singleton<SaveRenderer>
{
	Graphics *graphics;
	Simulation *sim;
	Renderer *ren;
	std::mutex renderLock;

public:
	static constexpr int FireSettleFrames = 15;

	SaveRenderer();
	// Runs only at process exit; the three private objects are released with the process.
	virtual ~SaveRenderer();
	SaveRenderer(const SaveRenderer &) = delete;
	SaveRenderer &operator=(const SaveRenderer &) = delete;

	// A new (blockWidth * 4) x (blockHeight * 4) picture, at most 612 x 384, owned by the
	// caller; null when the save cannot be loaded. Without decorations only near-black opaque
	// decoration shows; with fire the fire planes are settled over 16 particle passes first.
	// A collapsed save is collapsed again afterwards.
	VideoBuffer *Render(GameSave *save, bool decorations = true, bool fire = true);
	// The same from save file bytes; bytes that do not parse give a 64 x 64 picture with a
	// white 'x'.
	VideoBuffer *Render(unsigned char *data, int dataLength, bool decorations = true, bool fire = true);
};
