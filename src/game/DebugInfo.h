// The game screen's debug overlays: a map of the particle array, a bar chart of the element
// populations, measurements for a line being dragged and a particle-by-particle stepper. The
// game controller owns them, draws each whose ID bit is set in its debug flag word after the
// game window has drawn, and offers the same ones every key press first.
//
// Where the methods live: DebugParts.cpp, ElementPopulationDebug.cpp, DebugLines.cpp,
// ParticleDebug.cpp.
#pragma once

#include "ui/Point.h"

class GameController;
class GameModel;
class GameView;
class Simulation;

class DebugInfo
{
public:
	unsigned ID; // the overlay's bit in the controller's flag word

	explicit DebugInfo(unsigned id) : ID(id) {}
	virtual ~DebugInfo() = default;
	virtual void Draw() {}
	// False consumes the key.
	virtual bool KeyPress(int, unsigned short, bool, bool, bool, ui::Point) { return true; }
};

// How full the particle array is, and where its last used slot lies.
class DebugParts : public DebugInfo
{
	Simulation *sim; // not owned

public:
	DebugParts(unsigned id, Simulation *sim) : DebugInfo(id), sim(sim) {}
	void Draw() override;
};

// One bar per enabled element, scaled to a slowly following maximum.
class ElementPopulationDebug : public DebugInfo
{
	Simulation *sim; // not owned

public:
	float maxAverage = 255.0f;

	ElementPopulationDebug(unsigned id, Simulation *sim) : DebugInfo(id), sim(sim) {}
	void Draw() override;
};

// The ends, guide lines and lengths of a line being dragged.
class DebugLines : public DebugInfo
{
	GameView *view;             // not owned
	GameController *controller; // not owned

public:
	DebugLines(unsigned id, GameView *view, GameController *controller) : DebugInfo(id), view(view), controller(controller) {}
	void Draw() override;
};

// 'f' steps the particle pass one particle (alt) or up to the particle under the cursor (shift).
class ParticleDebug : public DebugInfo
{
	Simulation *sim; // not owned
	GameModel *model; // not owned

public:
	ParticleDebug(unsigned id, Simulation *sim, GameModel *model) : DebugInfo(id), sim(sim), model(model) {}
	// mode 0: up to the next particle; mode 1: up to the particle at (x, y).
	void Debug(int mode, int x, int y);
	bool KeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt, ui::Point cursor) override;
};
