// The drawing tools: what a selection slot of the game screen holds. The game model builds one
// tool per menu entry and owns them; the controller hands a tool the current brush and the world
// and calls its draw operations, and each class turns those calls into edits of the world.
//
// Where the methods live: Tool.cpp (Tool, ElementTool and its lightning, tesla and plop kinds,
// WallTool, WindTool), DecorationTool.cpp, SampleTool.cpp, PropertyTool.cpp, SignTool.cpp.
#pragma once

#include <cstddef>
#include <string>

#include "simulation/StructProperty.h"
#include "ui/Point.h"

class Brush;
class GameModel;
class Renderer;
class Simulation;
class VideoBuffer;

// Makes a tool's icon for the tool strip; the caller owns the buffer.
typedef VideoBuffer *(*ToolTextureGen)(int toolID, int width, int height);

class Tool
{
public:
	ToolTextureGen textureGen;
	int toolID;  // what the tool acts on; its meaning depends on the class
	std::string toolName;
	std::string toolDescription;
	float strength;  // set by the controller before each draw call
	bool blocky;     // the cursor outline snaps to wall cells
	std::string identifier;
	int colRed, colGreen, colBlue;

	Tool(int id, std::string name, std::string description, int r, int g, int b, std::string identifier,
		ToolTextureGen textureGen = nullptr);
	virtual ~Tool() = default;

	// Points are field coordinates. The plain tool applies the world's simulation tool number
	// toolID (heat, cool, air, ...).
	virtual void Click(Simulation *sim, Brush *brush, ui::Point position);
	virtual void Draw(Simulation *sim, Brush *brush, ui::Point position);
	// dragging: the segment continues a held stroke; false for a finished line of the line mode.
	virtual void DrawLine(Simulation *sim, Brush *brush, ui::Point start, ui::Point end, bool dragging);
	virtual void DrawRect(Simulation *sim, Brush *brush, ui::Point start, ui::Point end);
	virtual void DrawFill(Simulation *sim, Brush *brush, ui::Point position);

	// A new icon from the generator, or null without one; the caller owns it.
	VideoBuffer *GetTexture(int width, int height);
	void SetTextureGen(ToolTextureGen generator) { textureGen = generator; }
	std::string GetIdentifier() const { return identifier; }
	std::string GetName() const { return toolName; }
	std::string GetDescription() const { return toolDescription; }
};

// toolID: element id in bits 0 to 8, a creation value above them (the life tools are element 78
// with the life type index as value).
class ElementTool : public Tool
{
public:
	using Tool::Tool;
	void Draw(Simulation *sim, Brush *brush, ui::Point position) override;
	void DrawLine(Simulation *sim, Brush *brush, ui::Point start, ui::Point end, bool dragging) override;
	void DrawRect(Simulation *sim, Brush *brush, ui::Point start, ui::Point end) override;
	void DrawFill(Simulation *sim, Brush *brush, ui::Point position) override;
};

// Lightning: a held stroke asks for one bolt per segment; the world's lightning timer decides
// whether it strikes. Lines, boxes and fills make none.
class Element_LIGH_Tool : public ElementTool
{
public:
	using ElementTool::ElementTool;
	void DrawLine(Simulation *sim, Brush *brush, ui::Point start, ui::Point end, bool dragging) override;
	void DrawRect(Simulation *, Brush *, ui::Point, ui::Point) override {}
	void DrawFill(Simulation *, Brush *, ui::Point) override {}
};

// Tesla coil: boxes and fills carry the brush size as the coil's value, as brush strokes do.
class Element_TESC_Tool : public ElementTool
{
public:
	using ElementTool::ElementTool;
	void DrawRect(Simulation *sim, Brush *brush, ui::Point start, ui::Point end) override;
	void DrawFill(Simulation *sim, Brush *brush, ui::Point position) override;
};

// Stick figures and the fighter: one particle where the button is released, nothing while
// pressing or dragging.
class PlopTool : public ElementTool
{
public:
	using ElementTool::ElementTool;
	void Click(Simulation *sim, Brush *brush, ui::Point position) override;
	void Draw(Simulation *, Brush *, ui::Point) override {}
	void DrawLine(Simulation *, Brush *, ui::Point, ui::Point, bool) override {}
	void DrawRect(Simulation *, Brush *, ui::Point, ui::Point) override {}
	void DrawFill(Simulation *, Brush *, ui::Point) override {}
};

// toolID: the wall type. A line-mode line started on a fan sets the whole connected fan's
// direction instead of drawing.
class WallTool : public Tool
{
public:
	WallTool(int id, std::string name, std::string description, int r, int g, int b, std::string identifier,
		ToolTextureGen textureGen = nullptr);
	void Draw(Simulation *sim, Brush *brush, ui::Point position) override;
	void DrawLine(Simulation *sim, Brush *brush, ui::Point start, ui::Point end, bool dragging) override;
	void DrawRect(Simulation *sim, Brush *brush, ui::Point start, ui::Point end) override;
	void DrawFill(Simulation *sim, Brush *brush, ui::Point position) override;
};

// Pushes the air under the brush along the stroke.
class WindTool : public Tool
{
public:
	using Tool::Tool;
	void Draw(Simulation *, Brush *, ui::Point) override {}
	void DrawLine(Simulation *sim, Brush *brush, ui::Point start, ui::Point end, bool dragging) override;
	void DrawRect(Simulation *, Brush *, ui::Point, ui::Point) override {}
	void DrawFill(Simulation *, Brush *, ui::Point) override {}
};

// toolID: the decoration mode, 0 set, 1 clear, 2 add, 3 subtract, 4 multiply, 5 divide,
// 6 smudge. The model keeps every decoration tool's colour equal to the colour selector's.
class DecorationTool : public Tool
{
public:
	unsigned char Red, Green, Blue, Alpha;
	Renderer *renderer;  // not owned; the colour fill reads its frame

	DecorationTool(Renderer *renderer, int mode, std::string name, std::string description, int r, int g, int b,
		std::string identifier);
	void Draw(Simulation *sim, Brush *brush, ui::Point position) override;
	void DrawLine(Simulation *sim, Brush *brush, ui::Point start, ui::Point end, bool dragging) override;
	void DrawRect(Simulation *sim, Brush *brush, ui::Point start, ui::Point end) override;
	void DrawFill(Simulation *sim, Brush *brush, ui::Point position) override;

	// A picture of the mode in the tool's colour; the caller owns it.
	VideoBuffer *GetIcon(int toolID, int width, int height);
};

// Picks the element under the cursor into the left slot, or the rendered colour into the colour
// selector while that is shown.
class SampleTool : public Tool
{
public:
	GameModel *gameModel;  // not owned

	explicit SampleTool(GameModel *model);
	void Draw(Simulation *sim, Brush *brush, ui::Point position) override;
	void DrawLine(Simulation *, Brush *, ui::Point, ui::Point, bool) override {}
	void DrawRect(Simulation *, Brush *, ui::Point, ui::Point) override {}
	void DrawFill(Simulation *, Brush *, ui::Point) override {}
	static VideoBuffer *GetIcon(int toolID, int width, int height);
};

// Writes one chosen particle field into every particle it touches; the property window chooses
// the field and the value. Until then it changes nothing.
class PropertyTool : public Tool
{
public:
	StructProperty::PropertyType propType;
	PropertyValue propValue;
	size_t propOffset;
	bool propertySet;  // false until the window has chosen a field and a value

	PropertyTool();
	// Shows the property window for this tool; the window deletes itself when it closes.
	void OpenWindow(Simulation *sim);

	void Draw(Simulation *sim, Brush *brush, ui::Point position) override;
	void DrawLine(Simulation *sim, Brush *brush, ui::Point start, ui::Point end, bool dragging) override;
	void DrawRect(Simulation *sim, Brush *brush, ui::Point start, ui::Point end) override;
	void DrawFill(Simulation *sim, Brush *brush, ui::Point position) override;
	// Writes the value into the particle at the point (energy particles when no other is there).
	virtual void SetProperty(Simulation *sim, ui::Point position);
};

// Opens the sign window on release: over a sign to edit it, elsewhere to place a new one.
class SignTool : public Tool
{
public:
	GameModel *gameModel;  // not owned; maps the cursor through the zoom window while a sign moves

	explicit SignTool(GameModel *model);
	void Click(Simulation *sim, Brush *brush, ui::Point position) override;
	// The index of the first sign whose label box holds the point strictly inside, or -1.
	static int SignAt(Simulation *sim, ui::Point position);
	void Draw(Simulation *, Brush *, ui::Point) override {}
	void DrawLine(Simulation *, Brush *, ui::Point, ui::Point, bool) override {}
	void DrawRect(Simulation *, Brush *, ui::Point, ui::Point) override {}
	void DrawFill(Simulation *, Brush *, ui::Point) override {}
	static VideoBuffer *GetIcon(int toolID, int width, int height);
};
