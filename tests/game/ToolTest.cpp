// The drawing tools on a small world: each class at a point, along a line, over a box and by
// flood, the fan and wind strokes, lightning, tesla coil and stick figure tools, decoration
// painting, and the sample and sign icons.
#include <gtest/gtest.h>

#include <memory>

#include "game/Brush.h"
#include "game/EllipseBrush.h"
#include "game/Tool.h"
#include "graphics/Graphics.h"
#include "graphics/Renderer.h"
#include "graphics/VideoBuffer.h"
#include "simulation/Air.h"
#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"
#include "simulation/TestWorld.h"
#include "simulation/WallType.h"

namespace
{
// Heat is simulation tool 0.
constexpr int HeatTool = 0;

// Makes an element tool for which just the id matters; the other values are fillers, as these
// tests look at the particles created.
ElementTool ElementOf(int id)
{
	return ElementTool(id, "E", "", 255, 255, 255, "DEFAULT_PT_E");
}

// Makes a wall tool of the given type with filler texts and colours. Its strength starts at 1 and
// some tests change it.
WallTool Wall(int type)
{
	return WallTool(type, "", "", 0, 0, 0, "DEFAULT_WL_W");
}

// Counts wall cells over the whole map, so stray walls anywhere show up too. A cell covers 4 x 4
// pixels, and the map is indexed by row first, then column.
int Walls(const Simulation &sim, int type)
{
	int n = 0;
	for (int y = 0; y < CellRows; y++)
		for (int x = 0; x < CellColumns; x++)
			n += sim.wallMap[y][x] == type;
	return n;
}
}

TEST(Tool, ConstructorKeepsItsValuesWithFullStrength)
{
	Tool tool(3, "VAC", "Vacuum", 1, 2, 3, "DEFAULT_TOOL_VAC");
	EXPECT_EQ(tool.toolID, 3);
	EXPECT_EQ(tool.GetName(), "VAC");
	EXPECT_EQ(tool.GetDescription(), "Vacuum");
	EXPECT_EQ(tool.GetIdentifier(), "DEFAULT_TOOL_VAC");
	EXPECT_EQ(tool.colRed + tool.colGreen + tool.colBlue, 6);
	EXPECT_FLOAT_EQ(tool.strength, 1.0f);
	EXPECT_FALSE(tool.blocky);
	// Without a texture generator there is no icon, so the caller has to expect null.
	EXPECT_EQ(tool.GetTexture(26, 14), nullptr);
	EXPECT_TRUE(Wall(8).blocky);
}

TEST(Tool, TextureComesFromTheGeneratorWithTheToolsId)
{
	// Being static, the variable can be written by a lambda with an empty capture list. It starts
	// at -1, so a generator that was not called would show.
	static int askedFor = -1;
	Tool tool(6, "MIX", "", 0, 0, 0, "DEFAULT_TOOL_MIX", [](int id, int w, int h) {
		askedFor = id;
		return new VideoBuffer(w, h);
	});
	// The caller takes ownership of the new buffer, here through a unique_ptr.
	std::unique_ptr<VideoBuffer> icon(tool.GetTexture(26, 14));
	ASSERT_NE(icon, nullptr);
	EXPECT_EQ(icon->width, 26);
	EXPECT_EQ(icon->height, 14);
	EXPECT_EQ(askedFor, 6);
}

TEST(Tool, SimulationToolActsUnderTheBrushAlongALineAndOverABox)
{
	auto sim = NewWorld();
	Block(*sim, PT_METL, 100, 100, 120, 100);
	float start = sim->parts[FirstOf(*sim, PT_METL)].temp;
	Tool heat(HeatTool, "HEAT", "", 0, 0, 0, "DEFAULT_TOOL_HEAT");
	Brush dot({0, 0});
	// Radius 0 in both directions makes a brush of a single pixel, so the neighbours show whether
	// an action spread too far.
	dot.SetRadius({0, 0});
	// Looks up the particle in row 100 through the position map, so it needs a column where metal
	// stands: 100 to 120.
	auto tempAt = [&](int x) { return sim->parts[ID(sim->pmap[100][x])].temp; };

	heat.Draw(sim.get(), &dot, {100, 100});
	EXPECT_GT(tempAt(100), start);
	EXPECT_FLOAT_EQ(tempAt(101), start);

	// The line covers x 105 to 107; 106 shows that points between the ends are heated, and 108
	// that it stops at its end.
	heat.DrawLine(sim.get(), &dot, {105, 100}, {107, 100}, true);
	EXPECT_GT(tempAt(106), start);
	EXPECT_FLOAT_EQ(tempAt(108), start);

	// The box is three rows high, but just row 100 holds metal. Columns 115 and 116 warm up and
	// 117 lies outside.
	heat.DrawRect(sim.get(), &dot, {115, 99}, {116, 101});
	EXPECT_GT(tempAt(115), start);
	EXPECT_GT(tempAt(116), start);
	EXPECT_FLOAT_EQ(tempAt(117), start);

	float before = tempAt(120);
	// Neither a fill nor a click does anything for a simulation tool, so the temperature stays
	// exactly as it was.
	heat.DrawFill(sim.get(), &dot, {120, 100});
	heat.Click(sim.get(), &dot, {120, 100});
	EXPECT_FLOAT_EQ(tempAt(120), before);
}

TEST(ElementTool, CreatesAtAPointAlongALineOverABoxAndByFlood)
{
	auto sim = NewWorld();
	ElementTool dust = ElementOf(PT_DUST);
	EllipseBrush brush({1, 1});

	// An elliptic brush of radius 1 is a plus of five pixels: the centre and its four neighbours.
	dust.Draw(sim.get(), &brush, {50, 50});
	EXPECT_EQ(CountOf(*sim, PT_DUST), 5);

	dust.DrawLine(sim.get(), &brush, {100, 50}, {110, 50}, true);
	EXPECT_EQ(TypeAt(*sim, 105, 49), PT_DUST);
	EXPECT_EQ(TypeAt(*sim, 105, 51), PT_DUST);

	// A box ignores the brush: 4 x 2 pixels give exactly 8 particles, with no border added by the
	// radius.
	dust.DrawRect(sim.get(), &brush, {200, 200}, {203, 201});
	// The plus-shaped brush swept along 11 points: 13 on the middle row, 11 above and below.
	EXPECT_EQ(CountOf(*sim, PT_DUST), 5 + (13 + 2 * 11) + 8);

	// A closed box of metal, then a flood inside it fills only the inside.
	auto boxed = NewWorld();
	// The four blocks close the box without a gap. Inside lie columns 301 to 309 and rows 301 to
	// 305, which is where the 9 x 5 comes from.
	Block(*boxed, PT_METL, 300, 300, 310, 300);
	Block(*boxed, PT_METL, 300, 306, 310, 306);
	Block(*boxed, PT_METL, 300, 301, 300, 305);
	Block(*boxed, PT_METL, 310, 301, 310, 305);
	ElementOf(PT_WATR).DrawFill(boxed.get(), &brush, {305, 303});
	EXPECT_EQ(CountOf(*boxed, PT_WATR), 9 * 5);
}

TEST(ElementTool, LifeToolCarriesItsTypeAsTheValue)
{
	auto sim = NewWorld();
	Brush dot({0, 0});
	dot.SetRadius({0, 0});
	// The id packs two values: the element type in the part below 512 and an extra value in the
	// multiples of 512. PT_LIFE + 512 * 5 thus creates a PT_LIFE particle with ctype 5.
	ElementTool life(PT_LIFE + 512 * 5, "AMOE", "", 0, 0, 0, "DEFAULT_PT_LIFE_AMOE");
	life.Draw(sim.get(), &dot, {60, 60});
	int i = ID(sim->pmap[60][60]);
	EXPECT_EQ(sim->parts[i].type, PT_LIFE);
	EXPECT_EQ(sim->parts[i].ctype, 5);
}

TEST(Element_LIGH_Tool, HeldStrokeAsksForABoltAtTheSegmentStartOnly)
{
	auto sim = NewWorld();
	EllipseBrush brush({4, 4});
	Element_LIGH_Tool lightning(PT_LIGH, "LIGH", "", 0, 0, 0, "DEFAULT_PT_LIGH");

	// The last argument tells a stroke still held (true) from a finished line (false). The
	// finished line, box, fill and click all create nothing, so the count of one below comes from
	// the held stroke alone.
	lightning.DrawLine(sim.get(), &brush, {100, 100}, {200, 100}, false);
	lightning.DrawRect(sim.get(), &brush, {100, 100}, {120, 120});
	lightning.DrawFill(sim.get(), &brush, {100, 100});
	lightning.Click(sim.get(), &brush, {100, 100});
	EXPECT_EQ(CountOf(*sim, PT_LIGH), 0);

	lightning.DrawLine(sim.get(), &brush, {100, 100}, {200, 100}, true);
	ASSERT_EQ(CountOf(*sim, PT_LIGH), 1);
	// The bolt stands at the segment's start; the far end at (200, 100) adds none.
	EXPECT_EQ(TypeAt(*sim, 100, 100), PT_LIGH);
}

TEST(Element_TESC_Tool, BoxAndFillCarryTheBrushSizeAsValue)
{
	auto sim = NewWorld();
	EllipseBrush brush({4, 4});
	Element_TESC_Tool tesla(PT_TESC, "TESC", "", 0, 0, 0, "DEFAULT_PT_TESC");
	tesla.DrawRect(sim.get(), &brush, {100, 100}, {101, 101});
	ASSERT_EQ(CountOf(*sim, PT_TESC), 4);
	// The value grows with both brush radii as 4 * (rx + ry) + 7: radii 4 and 4 give 39, and radii
	// 1 and 0 further down give 11.
	EXPECT_EQ(sim->parts[FirstOf(*sim, PT_TESC)].tmp, 39);

	auto filled = NewWorld();
	Block(*filled, PT_DUST, 50, 50, 52, 50);
	// The fill starts on a pixel already taken by dust, so it creates no coil at all.
	tesla.DrawFill(filled.get(), &brush, {51, 50});
	EXPECT_EQ(CountOf(*filled, PT_TESC), 0);
	EllipseBrush small({1, 0});
	auto empty = NewWorld();
	// A closed metal box around the three pixels x 11 to 13 in row 11. It bounds the flood, so the
	// number of coils is known.
	Block(*empty, PT_METL, 10, 10, 14, 10);
	Block(*empty, PT_METL, 10, 12, 14, 12);
	Block(*empty, PT_METL, 10, 11, 10, 11);
	Block(*empty, PT_METL, 14, 11, 14, 11);
	tesla.DrawFill(empty.get(), &small, {12, 11});
	ASSERT_EQ(CountOf(*empty, PT_TESC), 3);
	EXPECT_EQ(empty->parts[FirstOf(*empty, PT_TESC)].tmp, 4 * 1 + 7);
}

TEST(PlopTool, CreatesOneFigureOnReleaseAndNothingWhileDrawing)
{
	auto sim = NewWorld();
	EllipseBrush brush({4, 4});
	PlopTool figure(PT_FIGH, "FIGH", "", 0, 0, 0, "DEFAULT_PT_FIGH");
	// The four ways of drawing must leave nothing behind; a figure comes from the click alone, so
	// a drag does not leave a trail of them.
	figure.Draw(sim.get(), &brush, {100, 100});
	figure.DrawLine(sim.get(), &brush, {100, 100}, {150, 100}, true);
	figure.DrawRect(sim.get(), &brush, {100, 100}, {150, 150});
	figure.DrawFill(sim.get(), &brush, {100, 100});
	EXPECT_EQ(CountOf(*sim, PT_FIGH), 0);
	figure.Click(sim.get(), &brush, {100, 100});
	EXPECT_EQ(CountOf(*sim, PT_FIGH), 1);
}

TEST(WallTool, DrawsAtAPointAlongALineAndOverABox)
{
	auto sim = NewWorld();
	Brush dot({0, 0});
	dot.SetRadius({0, 0});
	WallTool wall = Wall(WL_WALL);
	wall.Draw(sim.get(), &dot, {40, 40});
	// Pixel (40, 40) divided by the cell size of 4 gives cell (10, 10).
	EXPECT_EQ(sim->wallMap[10][10], WL_WALL);
	wall.DrawRect(sim.get(), &dot, {100, 100}, {111, 103});
	// Pixels 100 to 111 cover cells 25 to 27, so 27 is the last one set and 28, which starts at
	// pixel 112, stays empty.
	EXPECT_EQ(sim->wallMap[25][27], WL_WALL);
	EXPECT_EQ(sim->wallMap[25][28], 0);
	wall.DrawLine(sim.get(), &dot, {200, 200}, {240, 200}, true);
	// The line runs along row 50 from cell 50 to cell 60; column 55 is its middle.
	EXPECT_EQ(sim->wallMap[50][55], WL_WALL);
}

TEST(WallTool, LineModeFromAFanSetsTheWholeFansDirection)
{
	auto sim = NewWorld();
	Brush dot({0, 0});
	dot.SetRadius({0, 0});
	WallTool fan = Wall(WL_FAN);
	fan.DrawRect(sim.get(), &dot, {40, 40}, {51, 43});  // 3 x 1 cells
	fan.DrawRect(sim.get(), &dot, {100, 100}, {103, 103});  // a separate fan
	ASSERT_EQ(Walls(*sim, WL_FAN), 4);

	// A strength other than 1 shows that the tool's strength enters the fan's velocity.
	fan.strength = 2.0f;
	// The line starts inside the first fan and is 100 pixels right and 20 up. Times 0.005 and
	// strength 2 this gives a velocity of (1.0, -0.2), and no wall is drawn along it.
	fan.DrawLine(sim.get(), &dot, {41, 41}, {141, 21}, false);
	EXPECT_EQ(Walls(*sim, WL_FAN), 4);
	// All three connected cells take the velocity although the line starts in just one of them.
	for (int x = 10; x <= 12; x++)
	{
		EXPECT_FLOAT_EQ(sim->fanVelocityX[10][x], 100 * 0.005f * 2.0f);
		EXPECT_FLOAT_EQ(sim->fanVelocityY[10][x], -20 * 0.005f * 2.0f);
	}
	// The second fan is not connected to the first and keeps its zero velocity.
	EXPECT_FLOAT_EQ(sim->fanVelocityX[25][25], 0.0f);

	// A line of length zero stops the fan.
	fan.DrawLine(sim.get(), &dot, {45, 41}, {45, 41}, false);
	EXPECT_FLOAT_EQ(sim->fanVelocityX[10][11], 0.0f);
	EXPECT_FLOAT_EQ(sim->fanVelocityY[10][11], 0.0f);
}

TEST(WallTool, FanLineDrawsWallsFromEmptySpaceOrWhenHeld)
{
	auto sim = NewWorld();
	Brush dot({0, 0});
	dot.SetRadius({0, 0});
	WallTool fan = Wall(WL_FAN);
	// The line starts on an empty cell, so there is no fan to aim and it draws walls instead: x
	// 200 to 211 covers cells 50 to 52.
	fan.DrawLine(sim.get(), &dot, {200, 200}, {211, 200}, false);
	EXPECT_EQ(Walls(*sim, WL_FAN), 3);
	// This one starts on a fan cell but is held, so it draws as well. Of its three cells one
	// exists already, which makes 3 + 2 = 5.
	fan.DrawLine(sim.get(), &dot, {200, 200}, {200, 211}, true);
	EXPECT_EQ(Walls(*sim, WL_FAN), 5);
	// A start off the field draws (clipped) instead of reading outside the wall map.
	fan.DrawLine(sim.get(), &dot, {-8, -8}, {3, 3}, false);
	EXPECT_EQ(sim->wallMap[0][0], WL_FAN);
}

TEST(WallTool, FloodFillsTheEnclosedSpaceExceptWithTheStreamline)
{
	auto sim = NewWorld();
	Brush dot({0, 0});
	dot.SetRadius({0, 0});
	// A ring of wall cells (columns and rows 10 to 13) around 2 x 2 empty cells.
	for (int i = 10; i <= 13; i++)
	{
		sim->wallMap[10][i] = sim->wallMap[13][i] = WL_WALL;
		sim->wallMap[i][10] = sim->wallMap[i][13] = WL_WALL;
	}
	// The streamline goes first, while the space is still empty, so its count of zero cannot come
	// from cells already filled.
	Wall(WL_STREAM).DrawFill(sim.get(), &dot, {46, 46});
	EXPECT_EQ(Walls(*sim, WL_STREAM), 0);
	Wall(WL_ALLOWAIR).DrawFill(sim.get(), &dot, {46, 46});
	// Pixel (46, 46) lies in cell (11, 11). The flood takes the four inner cells, and the ring
	// keeps its 16 - 4 = 12 walls.
	EXPECT_EQ(Walls(*sim, WL_ALLOWAIR), 4);
	EXPECT_EQ(sim->wallMap[12][12], WL_ALLOWAIR);
	EXPECT_EQ(Walls(*sim, WL_WALL), 12);
}

TEST(WindTool, AddsAirVelocityUnderTheBrushOncePerPixel)
{
	auto sim = NewWorld();
	Brush square({1, 1});
	square.SetRadius({1, 1});
	WindTool wind(0, "WIND", "Creates air movement.", 64, 64, 64, "DEFAULT_UI_WIND");
	// A point, a box and a fill have no direction to push in, so they leave the air alone. The
	// zero below also gives the line a clean start.
	wind.Draw(sim.get(), &square, {41, 41});
	wind.DrawRect(sim.get(), &square, {41, 41}, {60, 60});
	wind.DrawFill(sim.get(), &square, {41, 41});
	EXPECT_FLOAT_EQ(sim->velocityX[10][10], 0.0f);

	// The 3 x 3 brush around (41, 41) lies in cell (10, 10) only: nine additions.
	wind.DrawLine(sim.get(), &square, {41, 41}, {51, 36}, true);
	// The line is 10 right and 5 up. Each pixel under the brush adds 0.01 of that, so nine pixels
	// give 0.9 across and -0.45 down.
	EXPECT_FLOAT_EQ(sim->velocityX[10][10], 9 * (0.01f * 10));
	EXPECT_FLOAT_EQ(sim->velocityY[10][10], 9 * (0.01f * -5));
	// The line runs on to x 51, but air is pushed at its start alone, so the next cell gets
	// nothing.
	EXPECT_FLOAT_EQ(sim->velocityX[10][11], 0.0f);

	// A finished line pushes a fifth as hard; strength scales it.
	auto other = NewWorld();
	wind.strength = 10.0f;
	wind.DrawLine(other.get(), &square, {41, 41}, {42, 41}, false);
	EXPECT_FLOAT_EQ(other->velocityX[10][10], 9 * (0.002f * 10.0f * 1));

	// Pixels off the field are skipped.
	auto edge = NewWorld();
	wind.strength = 1.0f;
	wind.DrawLine(edge.get(), &square, {0, 0}, {10, 0}, true);
	// Around the corner pixel (0, 0) four of the brush's nine pixels are on the field, which gives
	// 4 * 0.1 = 0.4.
	EXPECT_FLOAT_EQ(edge->velocityX[0][0], 4 * (0.01f * 10));
}

TEST(DecorationTool, PaintsAtAPointAlongALineAndOverABox)
{
	auto sim = NewWorld();
	Block(*sim, PT_DUST, 10, 10, 30, 12);
	Brush dot({0, 0});
	dot.SetRadius({0, 0});
	DecorationTool set(nullptr, 0, "SET", "", 0, 0, 0, "DEFAULT_DECOR_SET");
	// A new decoration tool has all four channels at zero, so a test has to set alpha as well as a
	// colour.
	EXPECT_EQ(set.Red + set.Green + set.Blue + set.Alpha, 0);
	set.Red = 255;
	set.Alpha = 255;
	// Reads a particle's decoration through the position map. The value has alpha in the top byte,
	// then red, green and blue, so opaque red is 0xFFFF0000.
	auto colourAt = [&](int x, int y) { return sim->parts[ID(sim->pmap[y][x])].dcolour; };
	set.Draw(sim.get(), &dot, {10, 10});
	EXPECT_EQ(colourAt(10, 10), 0xFFFF0000u);
	EXPECT_EQ(colourAt(11, 10), 0u);
	set.DrawLine(sim.get(), &dot, {12, 11}, {14, 11}, true);
	EXPECT_EQ(colourAt(13, 11), 0xFFFF0000u);
	set.DrawRect(sim.get(), &dot, {20, 10}, {21, 12});
	EXPECT_EQ(colourAt(21, 12), 0xFFFF0000u);
	EXPECT_EQ(colourAt(22, 12), 0u);
}

TEST(DecorationTool, FillFollowsTheRenderedColourUnderThePoint)
{
	auto sim = NewWorld();
	Block(*sim, PT_DUST, 10, 10, 19, 19);
	Block(*sim, PT_WATR, 20, 10, 29, 19);
	Graphics graphics;
	Renderer renderer(&graphics, sim.get());
	// The fill compares rendered colours, so a frame has to be rendered before it can tell dust
	// from water.
	renderer.RenderBegin();
	Brush dot({0, 0});
	DecorationTool set(&renderer, 0, "SET", "", 0, 0, 0, "DEFAULT_DECOR_SET");
	set.Green = 255;
	set.Alpha = 255;
	set.DrawFill(sim.get(), &dot, {15, 15});
	EXPECT_EQ(sim->parts[ID(sim->pmap[12][12])].dcolour, 0xFF00FF00u);
	// The water touches the dust but is drawn in another colour, so the fill stops at the border
	// between them.
	EXPECT_EQ(sim->parts[ID(sim->pmap[12][25])].dcolour, 0u);

	// The dust has just turned green. Rendering again brings the picture up to date before the
	// next fill reads it.
	renderer.RenderBegin();
	DecorationTool clear(&renderer, 1, "CLR", "", 0, 0, 0, "DEFAULT_DECOR_CLR");
	// Every channel is set to the maximum to show that mode 1 ignores the colour and writes zero.
	clear.Red = clear.Green = clear.Blue = clear.Alpha = 255;
	clear.DrawFill(sim.get(), &dot, {15, 15});
	EXPECT_EQ(sim->parts[ID(sim->pmap[12][12])].dcolour, 0u);
	// Off the field, or without a renderer, nothing happens.
	clear.DrawFill(sim.get(), &dot, {700, 15});
	set.renderer = nullptr;
	set.DrawFill(sim.get(), &dot, {15, 15});
	EXPECT_EQ(sim->parts[ID(sim->pmap[12][12])].dcolour, 0u);
}

TEST(DecorationTool, IconsShowTheModeInTheToolsColour)
{
	// Icon pixels are stored as the buffer stores them: each channel times alpha, over 256.
	auto stored = [](int r, int g, int b, int a) { return PixRGB(r * a >> 8, g * a >> 8, b * a >> 8); };
	DecorationTool tool(nullptr, 0, "SET", "", 0, 0, 0, "DEFAULT_DECOR_SET");
	tool.Red = 200;
	tool.Green = 100;
	tool.Blue = 0;
	tool.Alpha = 128;
	// The first argument picks the mode to draw, so one tool with id 0 can give the icons of
	// several modes. The colour still comes from the tool's own channels.
	std::unique_ptr<VideoBuffer> set(tool.GetIcon(0, 26, 14));
	EXPECT_EQ(set->pixels[0], stored(200, 100, 0, 128));
	// The last pixel matches the first: 200 and 100 at alpha 128 are stored as 100 and 50.
	EXPECT_EQ(set->pixels[26 * 14 - 1], stored(200, 100, 0, 128));

	std::unique_ptr<VideoBuffer> clear(tool.GetIcon(1, 26, 14));
	// The cross in the opposite colour: row 3 holds columns 9, 10, 16 and 17.
	pixel opposite = stored((200 + 127) % 256, (100 + 127) % 256, 127, 255);
	EXPECT_EQ(clear->pixels[3 * 26 + 9], opposite);
	EXPECT_EQ(clear->pixels[3 * 26 + 10], opposite);
	EXPECT_EQ(clear->pixels[3 * 26 + 16], opposite);
	EXPECT_EQ(clear->pixels[3 * 26 + 17], opposite);
	// Column 11 lies between the arms of the cross in that row and still shows the tool's colour.
	EXPECT_EQ(clear->pixels[3 * 26 + 11], stored(200, 100, 0, 128));
	EXPECT_EQ(clear->pixels[10 * 26 + 16], opposite);

	std::unique_ptr<VideoBuffer> add(tool.GetIcon(2, 26, 14));
	// The corner of this icon is a fixed grey that takes nothing from the tool's colour, unlike
	// the set icon.
	EXPECT_EQ(add->pixels[0], stored(50, 50, 50, 255));

	std::unique_ptr<VideoBuffer> smudge(tool.GetIcon(6, 26, 14));
	EXPECT_EQ(smudge->pixels[0], stored(0, 255, 0, 255));
	// Column 25 ends the first row. It differs from column 0, so the colour changes across the
	// icon, and again it does not come from the tool.
	EXPECT_EQ(smudge->pixels[25], stored(0, 130, 125, 255));
}

TEST(ToolIcons, SampleAndSignIconsHaveAGreyFrameAndTheirGlyph)
{
	// Both generators are plain static functions, so they can be tested in one loop without
	// building a tool.
	for (ToolTextureGen generator : {&SampleTool::GetIcon, &SignTool::GetIcon})
	{
		std::unique_ptr<VideoBuffer> icon(generator(0, 26, 14));
		ASSERT_EQ(icon->width, 26);
		ASSERT_EQ(icon->height, 14);
		// The buffer stores an opaque channel slightly darker: 159 * 255 >> 8 is 158.
		const pixel grey = PixRGB(159 * 255 >> 8, 159 * 255 >> 8, 159 * 255 >> 8);
		for (int x = 0; x < 26; x++)
		{
			EXPECT_EQ(icon->pixels[x], grey);
			EXPECT_EQ(icon->pixels[13 * 26 + x], grey);
		}
		// Rows 0 and 13 are checked above, corners included, so the side columns need just the
		// rows between them.
		for (int y = 1; y < 13; y++)
		{
			EXPECT_EQ(icon->pixels[y * 26], grey);
			EXPECT_EQ(icon->pixels[y * 26 + 25], grey);
		}
		// Inside: black left of the glyph at (8, 2), something drawn from there on.
		int drawn = 0;
		for (int y = 1; y < 13; y++)
			for (int x = 1; x < 25; x++)
			{
				if (x < 8)
				{
					EXPECT_EQ(icon->pixels[y * 26 + x], 0u) << x << "," << y;
				}
				drawn += icon->pixels[y * 26 + x] != 0;
			}
		EXPECT_GT(drawn, 0);
	}
	// A second icon is made because the one in the loop is freed at the end of each pass.
	std::unique_ptr<VideoBuffer> sample(SampleTool::GetIcon(0, 26, 14));
	// One pixel of the sample glyph, in row 9 and column 10, pins down its colour; after scaling,
	// the channels are 99, 179 and 254.
	EXPECT_EQ(sample->pixels[9 * 26 + 10], PixRGB(100 * 255 >> 8, 180 * 255 >> 8, 255 * 255 >> 8));
}

TEST(InterfaceTools, FixTheirOwnNamesAndIdentifiers)
{
	PropertyTool property;
	EXPECT_EQ(property.GetIdentifier(), "DEFAULT_UI_PROPERTY");
	EXPECT_EQ(property.GetName(), "PROP");
	// Packs the three channels into one number so that a single comparison covers them: 254, 169
	// and 0.
	EXPECT_EQ(property.colRed * 65536 + property.colGreen * 256 + property.colBlue, 0xFEA900);
	// Names, identifiers and icons need no game model, so null is enough for the constructor here.
	SignTool sign(nullptr);
	EXPECT_EQ(sign.GetIdentifier(), "DEFAULT_UI_SIGN");
	EXPECT_EQ(sign.GetName(), "SIGN");
	std::unique_ptr<VideoBuffer> signIcon(sign.GetTexture(26, 14));
	EXPECT_NE(signIcon, nullptr);
	SampleTool sample(nullptr);
	EXPECT_EQ(sample.GetIdentifier(), "DEFAULT_UI_SAMPLE");
	EXPECT_EQ(sample.GetName(), "SMPL");
	EXPECT_EQ(sample.GetDescription(), "Sample an element on the screen.");
}
