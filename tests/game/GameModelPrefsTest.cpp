// The game model's construction: the preferences it reads with their defaults and conversions,
// what it writes back when it goes, the brush list with custom brush files, the colour presets
// and the logged-in user it starts with.
#include "GameModelFixture.h"

#include "client/User.h"
#include "game/BitmapBrush.h"
#include "game/Brush.h"
#include "game/EllipseBrush.h"
#include "game/Menu.h"
#include "game/Tool.h"
#include "game/TriangleBrush.h"
#include "graphics/Renderer.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"

namespace
{
// The list expected both when no render modes are stored and when the stored list is empty. The
// comparison includes the order.
const std::vector<unsigned> DefaultRenderModes = {0x0003F380, 0xFF00F270, 0x0400F381};
}

TEST_F(GameModelTest, WithoutPreferencesEverythingTakesItsDefault)
{
	GameModel &m = Build();
	EXPECT_EQ(m.GetColourSelectorColour(), ui::Colour(200, 100, 50, 255));
	EXPECT_EQ(m.GetUndoHistoryLimit(), 5u);
	EXPECT_EQ(m.GetEdgeMode(), 0);
	// The model and the simulation each hold an edge mode and the two can differ, so both are
	// checked.
	EXPECT_EQ(m.GetSimulation()->edgeMode, 0);
	EXPECT_TRUE(m.GetDecoration());
	EXPECT_FALSE(m.GetGravityGrid());
	EXPECT_FALSE(m.GetAHeatEnable());
	EXPECT_FALSE(m.GetNewtonianGrvity());
	EXPECT_EQ(m.GetSimulation()->sandEffect, 0);
	EXPECT_EQ(m.GetRenderer()->GetRenderMode(), DefaultRenderModes);
	EXPECT_TRUE(m.GetRenderer()->GetDisplayMode().empty());
	EXPECT_EQ(m.GetRenderer()->GetColourMode(), 0u);
	EXPECT_FALSE(m.GetColourSelectorVisibility());
	EXPECT_EQ(m.GetToolStrength(), 1.0f);
	EXPECT_EQ(m.GetBrushID(), 0);
	EXPECT_EQ(m.GetUser().UserID, 0);
	EXPECT_EQ(m.GetSave(), nullptr);
	EXPECT_EQ(m.GetSaveFile(), nullptr);
	EXPECT_EQ(m.GetClipboard(), nullptr);
	EXPECT_EQ(m.GetPlaceSave(), nullptr);
	EXPECT_TRUE(m.GetLog().empty());
	EXPECT_TRUE(m.GetNotifications().empty());
	EXPECT_EQ(m.GetInfoTip(), "");
	EXPECT_EQ(m.GetToolTip(), "");
	EXPECT_TRUE(m.GetHistory().empty());
	// With nothing to redo this is a null pointer, whereas the undo history is an empty container.
	EXPECT_EQ(m.GetRedoHistory(), nullptr);
	EXPECT_EQ(m.GetHistoryPosition(), 0u);
	// The largest size_t stands for no active preset, as it can never be a valid index.
	EXPECT_EQ(m.GetActiveColourPreset(), (size_t)-1);
	// The decoration tools paint with the selector's colour from the start.
	for (Tool *tool : m.GetMenuList()[15]->GetToolList())
	{
		// Each decoration tool has colour fields of its own, so the model must hand the selector's
		// colour to them while it is being built, before anybody changes it.
		DecorationTool *deco = dynamic_cast<DecorationTool *>(tool);
		EXPECT_EQ(ui::Colour(deco->Red, deco->Green, deco->Blue, deco->Alpha), ui::Colour(200, 100, 50, 255));
	}
}

// Stores a value other than the default for each setting, so that a preference that is not read
// shows up. They are set before Build because the model reads them as it is constructed.
TEST_F(GameModelTest, StoredPreferencesAreReadIntoTheWorldAndRenderer)
{
	Client &c = Prefs();
	c.SetPref("Renderer.ColourMode", Json::Value(4u));
	c.SetPref("Renderer.DisplayModes", std::vector<Json::Value>{Json::Value(2u)});
	c.SetPref("Renderer.RenderModes", std::vector<Json::Value>{Json::Value(0x00000FFFu), Json::Value(0x00001000u)});
	c.SetPref("Renderer.GravityField", Json::Value(true));
	c.SetPref("Renderer.Decorations", Json::Value(false));
	c.SetPref("Simulation.EdgeMode", Json::Value(1));
	// The simulation switches are stored as the integers 0 and 1, unlike the renderer's switches
	// above, which are booleans.
	c.SetPref("Simulation.NewtonianGravity", Json::Value(1));
	c.SetPref("Simulation.AmbientHeat", Json::Value(1));
	c.SetPref("Simulation.PrettyZovuzi", Json::Value(1));
	// Four different numbers, so that two swapped channels would be noticed.
	c.SetPref("Decoration.Red", Json::Value(1));
	c.SetPref("Decoration.Green", Json::Value(2));
	c.SetPref("Decoration.Blue", Json::Value(3));
	c.SetPref("Decoration.Alpha", Json::Value(4));
	c.SetPref("Simulation.UndoHistoryLimit", Json::Value(12));

	GameModel &m = Build();
	Renderer *r = m.GetRenderer();
	Simulation *sim = m.GetSimulation();
	EXPECT_EQ(r->GetColourMode(), 4u);
	EXPECT_EQ(r->GetDisplayMode(), std::vector<unsigned>{2u});
	EXPECT_EQ(r->GetRenderMode(), (std::vector<unsigned>{0x00000FFFu, 0x00001000u}));
	EXPECT_TRUE(r->gravityFieldEnabled);
	EXPECT_EQ(r->decorationsEnabled, 0);
	EXPECT_EQ(m.GetEdgeMode(), 1);
	EXPECT_EQ(sim->edgeMode, 1);
	// Storing the mode is not enough: the edge must also have been drawn into the wall map by the
	// time the model is built.
	EXPECT_EQ(sim->wallMap[0][0], 8);  // the solid edge is a ring of basic wall
	EXPECT_EQ(sim->grav->enabled, 1);
	EXPECT_EQ(sim->aheatEnable, 1);
	EXPECT_EQ(sim->sandEffect, 1);
	EXPECT_EQ(m.GetColourSelectorColour(), ui::Colour(1, 2, 3, 4));
	EXPECT_EQ(m.GetUndoHistoryLimit(), 12u);
}

TEST_F(GameModelTest, EmptyOrMistypedPreferencesKeepTheDefaults)
{
	Client &c = Prefs();
	// An empty list of render modes counts as no preference and gives the three defaults, while an
	// empty list of display modes is a valid result.
	c.SetPref("Renderer.RenderModes", std::vector<Json::Value>{});
	c.SetPref("Renderer.DisplayModes", Json::Value("velocity"));
	c.SetPref("Renderer.Decorations", Json::Value("yes"));
	c.SetPref("Decoration.Red", Json::Value("red"));
	// An object cannot be read as a number, so the limit falls back to 5 instead of becoming 0.
	c.SetPref("Simulation.UndoHistoryLimit", Json::Value(Json::objectValue));
	GameModel &m = Build();
	EXPECT_EQ(m.GetRenderer()->GetRenderMode(), DefaultRenderModes);
	EXPECT_TRUE(m.GetRenderer()->GetDisplayMode().empty());
	EXPECT_TRUE(m.GetDecoration());
	EXPECT_EQ(m.GetColourSelectorColour().Red, 200);
	EXPECT_EQ(m.GetUndoHistoryLimit(), 5u);
}

TEST_F(GameModelTest, UndoLimitAndColourChannelsAreCapped)
{
	struct Case
	{
		// The same number is stored for both preferences, so each row shows how the two
		// conversions treat it.
		int stored;
		unsigned limit;
		unsigned char red;
	};
	// A limit above 200 taken as unsigned is 200, so a negative one too; a channel of 255 or
	// more is 255 and a negative one keeps its low byte.
	const Case cases[] = {{500, 200, 255}, {-1, 200, 255}, {0, 0, 0}, {200, 200, 200}, {256, 200, 255},
		{300, 200, 255}, {-2, 200, 254}, {77, 77, 77}};
	// Taken as unsigned, -2 is 4294967294 and the limit becomes 200, while its low byte gives the
	// channel 254. The channel is capped and not cut: 300 gives 255, where its low byte would be
	// 44. A limit of 0 is kept and does not turn into the default.
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.stored);
		Prefs().SetPref("Simulation.UndoHistoryLimit", Json::Value(c.stored));
		Prefs().SetPref("Decoration.Red", Json::Value(c.stored));
		GameModel &m = Build(false);
		EXPECT_EQ(m.GetUndoHistoryLimit(), c.limit);
		EXPECT_EQ(m.GetColourSelectorColour().Red, c.red);
		// Must happen before the next round stores its values. A model writes its preferences when
		// it goes, and Build deletes the old model first, so one left alive would overwrite the
		// newly stored numbers with its own.
		Destroy();
	}
}

// Changes settings through the model, the renderer and the simulation, deletes the model and reads
// the preferences directly, then lets a second model load them.
TEST_F(GameModelTest, DestructionWritesEveryPreferenceBack)
{
	GameModel &m = Build();
	m.GetRenderer()->SetColourMode(2);
	m.GetRenderer()->SetRenderMode({0x11u, 0x22u});
	m.GetRenderer()->SetDisplayMode({});
	m.ShowGravityGrid(true);
	m.SetDecoration(false);
	m.GetRenderer()->debugMode = true;
	m.SetEdgeMode(2);
	m.SetAHeatEnable(true);
	m.GetSimulation()->sandEffect = 1;
	m.SetColourSelectorColour(ui::Colour(9, 8, 7, 6));
	m.SetUndoHistoryLimit(33);
	// The preferences are written on destruction, so the checks below would find nothing new while
	// the model is alive.
	Destroy();

	// The fallbacks differ from the expected values, 99 for numbers and the opposite for booleans,
	// so a key that was never written fails the check instead of passing by accident.
	Client &c = Prefs();
	EXPECT_EQ(c.GetPrefUInteger("Renderer.ColourMode", 99), 2u);
	EXPECT_EQ(c.GetPrefUIntegerArray("Renderer.RenderModes"), (std::vector<unsigned>{0x11u, 0x22u}));
	EXPECT_TRUE(c.GetPrefUIntegerArray("Renderer.DisplayModes").empty());
	EXPECT_TRUE(c.GetPrefBool("Renderer.GravityField", false));
	EXPECT_FALSE(c.GetPrefBool("Renderer.Decorations", true));
	EXPECT_TRUE(c.GetPrefBool("Renderer.DebugMode", false));
	EXPECT_EQ(c.GetPrefInteger("Simulation.EdgeMode", 99), 2);
	// Nothing in this test touched gravity, yet the key must exist: unchanged settings are written
	// as well.
	EXPECT_EQ(c.GetPrefInteger("Simulation.NewtonianGravity", 99), 0);
	EXPECT_EQ(c.GetPrefInteger("Simulation.AmbientHeat", 99), 1);
	EXPECT_EQ(c.GetPrefInteger("Simulation.PrettyZovuzi", 99), 1);
	EXPECT_EQ(c.GetPrefInteger("Decoration.Red", 99), 9);
	EXPECT_EQ(c.GetPrefInteger("Decoration.Green", 99), 8);
	EXPECT_EQ(c.GetPrefInteger("Decoration.Blue", 99), 7);
	EXPECT_EQ(c.GetPrefInteger("Decoration.Alpha", 99), 6);
	EXPECT_EQ(c.GetPrefUInteger("Simulation.UndoHistoryLimit", 99), 33u);

	// A new model reads the same settings back.
	GameModel &again = Build();
	EXPECT_EQ(again.GetRenderer()->GetColourMode(), 2u);
	EXPECT_TRUE(again.GetGravityGrid());
	EXPECT_FALSE(again.GetDecoration());
	EXPECT_EQ(again.GetEdgeMode(), 2);
	EXPECT_TRUE(again.GetAHeatEnable());
	EXPECT_EQ(again.GetColourSelectorColour(), ui::Colour(9, 8, 7, 6));
	EXPECT_EQ(again.GetUndoHistoryLimit(), 33u);
}

// The model remembers the mode chosen through SetEdgeMode apart from the one the simulation is
// running with. Writing the simulation's value would make a save's 2 replace the user's 1.
TEST_F(GameModelTest, ALoadedSavesEdgeModeIsNotRemembered)
{
	GameModel &m = Build();
	m.SetEdgeMode(1);
	m.GetSimulation()->edgeMode = 2;  // as a loaded save leaves it
	Destroy();
	EXPECT_EQ(Prefs().GetPrefInteger("Simulation.EdgeMode", 99), 1);
}

TEST_F(GameModelTest, NewtonianGravityPreferenceSurvivesARestart)
{
	GameModel &m = Build();
	m.SetNewtonianGravity(true);
	Destroy();
	EXPECT_EQ(Prefs().GetPrefInteger("Simulation.NewtonianGravity", 0), 1);
	// Build returns a new model, which has only the stored preference to learn the setting from.
	EXPECT_TRUE(Build().GetNewtonianGrvity());
}

TEST_F(GameModelTest, TheBuiltInBrushesComeFirst)
{
	GameModel &m = Build();
	std::vector<Brush *> brushes = m.GetBrushList();
	ASSERT_EQ(brushes.size(), 3u);
	EXPECT_NE(dynamic_cast<EllipseBrush *>(brushes[0]), nullptr);
	// The middle brush is identified by exclusion, being neither an ellipse nor a triangle.
	EXPECT_EQ(dynamic_cast<EllipseBrush *>(brushes[1]), nullptr);
	EXPECT_EQ(dynamic_cast<TriangleBrush *>(brushes[1]), nullptr);
	EXPECT_NE(dynamic_cast<TriangleBrush *>(brushes[2]), nullptr);
	for (Brush *brush : brushes)
	{
		// A radius of 4 gives a size of 2 * 4 + 1 = 9, the extra one being the centre.
		EXPECT_EQ(brush->radius, ui::Point(4, 4));
		EXPECT_EQ(brush->size, ui::Point(9, 9));
	}
	EXPECT_EQ(m.GetBrush(), brushes[0]);
}

TEST_F(GameModelTest, ChangingTheBrushCyclesThroughTheList)
{
	GameModel &m = Build();
	std::vector<std::string> seen;
	for (int step = 0; step < 4; step++)
	{
		// Asks for one past the current brush without checking the end of the list. With three
		// brushes the third step asks for 3 and must get 0.
		m.SetBrushID(m.GetBrushID() + 1);
		seen.push_back(std::to_string(m.GetBrushID()));
	}
	EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "0", "1"}));
	// The step that wraps notifies just like the others.
	EXPECT_EQ(observer.calls, (std::vector<std::string>{"Brush", "Brush", "Brush", "Brush"}));
	EXPECT_EQ(m.GetBrush(), m.GetBrushList()[1]);
}

TEST_F(GameModelTest, SquareCustomBrushFilesBecomeBrushesAndOthersAreSkipped)
{
	// The folder lists files in its own order, so only one usable file is made.
	WriteSaveDirFile("Vellisand/Brushes/five.vlb", std::string(25, '\xff'));
	// 24 bytes cannot form a square, while the 25 of the usable file make 5 by 5.
	WriteSaveDirFile("Vellisand/Brushes/bad.vlb", std::string(24, '\xff'));
	WriteSaveDirFile("Vellisand/Brushes/empty.vlb", "");
	// 16 bytes would make a 4 by 4 brush, so only the extension keeps this file out.
	WriteSaveDirFile("Vellisand/Brushes/other.txt", std::string(16, '\xff'));

	// The messages are printed while the model is built, so the capture has to enclose exactly
	// that call.
	testing::internal::CaptureStdout();
	GameModel &m = Build();
	std::string printed = testing::internal::GetCapturedStdout();

	std::vector<Brush *> brushes = m.GetBrushList();
	ASSERT_EQ(brushes.size(), 4u);
	BitmapBrush *custom = dynamic_cast<BitmapBrush *>(brushes[3]);
	ASSERT_NE(custom, nullptr);
	EXPECT_EQ(custom->size, ui::Point(5, 5));
	std::string folder = saveDir + "/Vellisand/Brushes/";
	EXPECT_NE(printed.find("Brushes: Skipping " + folder + "bad.vlb. Invalid bitmap size\n"), std::string::npos)
		<< printed;
	// An empty file is reported as one that could not be opened, not as one of invalid size.
	EXPECT_NE(printed.find("Brushes: Skipping " + folder + "empty.vlb. Could not open\n"), std::string::npos)
		<< printed;
	// A file with another extension is passed over without a message.
	EXPECT_EQ(printed.find("other.txt"), std::string::npos);

	// Four brushes: the fifth step wraps to the ellipse.
	m.SetBrushID(4);
	EXPECT_EQ(m.GetBrushID(), 0);
}

TEST_F(GameModelTest, WithoutASaveDirectoryNoBrushFolderIsRead)
{
	// Takes away the directory that SetUp provided. This must come before Build, since the brush
	// folder is read during construction.
	SetSaveDirSource(nullptr);
	testing::internal::CaptureStdout();
	GameModel &m = Build();
	testing::internal::GetCapturedStdout();
	EXPECT_EQ(m.GetBrushList().size(), 3u);
}

TEST_F(GameModelTest, TheLoggedInUserIsCopiedAtStart)
{
	User user(42, "someone");
	user.SessionID = "session";
	user.SessionKey = "key";
	user.UserElevation = User::ElevationMod;
	Prefs().SetAuthUser(user);
	GameModel &m = Build();
	// Logs the client out after the model is built. The model must still have the old user, which
	// proves a copy, and the client, which outlives this test, is left without a user for the
	// tests that expect none.
	Prefs().SetAuthUser(User());
	User copy = m.GetUser();
	EXPECT_EQ(copy.UserID, 42);
	EXPECT_EQ(copy.Username, "someone");
	EXPECT_EQ(copy.SessionID, "session");
	EXPECT_EQ(copy.SessionKey, "key");
	EXPECT_EQ(copy.UserElevation, User::ElevationMod);
}

TEST_F(GameModelTest, ColourPresetsStartWithTheEightColoursAndNoneActive)
{
	GameModel &m = Build();
	EXPECT_EQ(m.GetColourPresets(),
		(std::vector<ui::Colour>{ui::Colour(255, 255, 255, 255), ui::Colour(0, 255, 255, 255),
			ui::Colour(255, 0, 255, 255), ui::Colour(255, 255, 0, 255), ui::Colour(255, 0, 0, 255),
			ui::Colour(0, 255, 0, 255), ui::Colour(0, 0, 255, 255), ui::Colour(0, 0, 0, 255)}));

	// With no preset active there is nothing to recolour, so the call must change nothing and send
	// nothing.
	m.SetPresetColour(ui::Colour(1, 1, 1, 1));
	EXPECT_TRUE(observer.calls.empty());
	EXPECT_EQ(m.GetColourPresets()[0], ui::Colour(255, 255, 255, 255));
}

TEST_F(GameModelTest, ChoosingAPresetMakesItTheOneRecoloured)
{
	GameModel &m = Build();
	m.SetActiveColourPreset(3);
	EXPECT_EQ(m.GetActiveColourPreset(), 3u);
	// The call takes no index: it recolours whichever preset was made active before it, so the
	// order of the two calls matters.
	m.SetPresetColour(ui::Colour(10, 20, 30, 40));
	EXPECT_EQ(m.GetColourPresets()[3], ui::Colour(10, 20, 30, 40));
	EXPECT_EQ(observer.calls, (std::vector<std::string>{"ColourActivePreset", "ColourPresets"}));
}

TEST_F(GameModelTest, ChoosingTheActivePresetAgainReturnsToPlainDecoration)
{
	GameModel &m = Build();
	// The decoration menu must be open first, so that slot 0 below belongs to the decoration set.
	m.SetActiveMenu(15);
	// ADD is put in place so that the return to SET can be seen, as SET is the slot's default.
	m.SetActiveTool(0, m.GetToolFromIdentifier("DEFAULT_DECOR_ADD"));
	m.SetActiveColourPreset(2);
	observer.calls.clear();

	// Repeating the index does not deselect the preset. It puts SET back into slot 0, announces
	// the slots first and then the preset, which is still 2.
	m.SetActiveColourPreset(2);
	EXPECT_EQ(m.GetActiveTool(0), m.GetToolFromIdentifier("DEFAULT_DECOR_SET"));
	EXPECT_EQ(m.GetActiveColourPreset(), 2u);
	EXPECT_EQ(observer.calls, (std::vector<std::string>{"ActiveTools", "ColourActivePreset"}));
}
