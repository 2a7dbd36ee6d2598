// The game model's state and its notifications: what a new observer is told, saves and local
// files loaded into the world, pausing, the switches with their status texts, zoom, clipboard
// and place save, undo storage, the log, notifications, tips, the user and voting.
#include "GameModelFixture.h"

#include "client/GameSave.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "game/GameModelException.h"
#include "game/Notification.h"
#include "graphics/Renderer.h"
#include "simulation/Air.h"
#include "simulation/ElementIds.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"
#include "simulation/Snapshot.h"

namespace
{
// A save of a whole field with one dust particle at (100, 50), with its options set as given.
std::unique_ptr<GameSave> DustSave(bool paused = false)
{
	// The simulation is temporary and goes when the function returns. The save it hands out
	// belongs to the caller, so it goes straight into a unique_ptr; tests that pass it on to a
	// record or the clipboard call release().
	auto sim = std::make_unique<Simulation>();
	sim->create_part(-1, 100, 50, PT_DUST);
	std::unique_ptr<GameSave> save(sim->Save(true));
	// Written after saving, so the flag in the save is the one asked for whatever the temporary
	// simulation's own pause state was.
	save->paused = paused;
	return save;
}

// Looks the particle map up row first, so y is the outer index. The mask 0x1FF keeps the low nine
// bits, which carry the element type, and the other bits are ignored. The position is not range
// checked, so it must lie in the field.
bool HasDustAt(Simulation *sim, int x, int y)
{
	return (sim->pmap[y][x] & 0x1FF) == PT_DUST;
}

// A notification that counts its deletions.
class CountedNotification : public Notification
{
public:
	int *deleted;
	// In the initialiser the outer name is the member and the inner one the parameter; both point
	// at the test's counter.
	CountedNotification(int *deleted) : Notification("message"), deleted(deleted) {}
	// Increments the counter, not the pointer. The override makes deletion through a Notification
	// pointer count too, which is how the model deletes one.
	~CountedNotification() override { ++*deleted; }
};
}

// Build(false) leaves the fixture's observer unattached, so the test can add it itself and see
// everything that registration sends. After the plain Build() the other tests start with an empty
// call list.
TEST_F(GameModelTest, ANewObserverIsBroughtUpToDateInOrder)
{
	GameModel &m = Build(false);
	// Starts as true although false is expected below, so the check passes only if the refresh
	// really reached the listener and wrote the value.
	bool shown = true;
	int refreshes = 0;
	// Has to be registered before the observer is added, because the refresh it counts happens
	// during AddObserver.
	m.GetQuickOptions()[0]->AddListener(new RecordingOptionListener(&refreshes, &shown));
	m.AddObserver(&observer);
	EXPECT_EQ(observer.calls,
		(std::vector<std::string>{"Simulation", "Renderer", "Paused", "Save", "Brush", "MenuList", "ToolList", "User",
			"Zoom", "ColourSelectorVisibility", "ColourSelectorColour", "ColourPresets", "ColourActivePreset",
			"QuickOptions", "LastTool"}));
	// Then the quick options are refreshed.
	EXPECT_EQ(refreshes, 1);
	EXPECT_FALSE(shown);
}

TEST_F(GameModelTest, ObserversAreToldInRegistrationOrder)
{
	GameModel &m = Build();
	RecordingObserver second;
	m.AddObserver(&second);
	// Registration has just filled this list with the initial calls; they have to go before the
	// two lists can be compared.
	second.calls.clear();
	m.SetInfoTip("hello");
	m.SetToolTip("tip");
	// An exact match: adding the second observer has sent nothing to the first one, which has
	// heard just the two tips.
	EXPECT_EQ(observer.calls, (std::vector<std::string>{"InfoTip", "ToolTip"}));
	EXPECT_EQ(second.calls, observer.calls);
	EXPECT_EQ(m.GetInfoTip(), "hello");
	EXPECT_EQ(m.GetToolTip(), "tip");
}

TEST_F(GameModelTest, TheLogKeepsTheNewestHundredMessages)
{
	GameModel &m = Build();
	for (int i = 0; i < 101; i++)
		m.Log("line " + std::to_string(i), false);
	std::deque<std::string> log = m.GetLog();
	ASSERT_EQ(log.size(), 100u);
	EXPECT_EQ(log.front(), "line 100");
	EXPECT_EQ(log.back(), "line 1");
	// Observers hear of each message as it is logged, the dropped one included, and so in the
	// opposite order to the stored log.
	EXPECT_EQ(observer.calls.size(), 101u);
	EXPECT_EQ(observer.calls.front(), "Log: line 0");
	EXPECT_EQ(observer.calls.back(), "Log: line 100");
}

TEST_F(GameModelTest, LoggingCanAlsoPrintTheMessage)
{
	GameModel &m = Build();
	// Starts redirecting standard output; GetCapturedStdout below ends the redirection and returns
	// the text, so the two calls belong together.
	testing::internal::CaptureStdout();
	m.Log("printed", true);
	m.Log("quiet", false);
	// The whole output is compared, which shows both that a newline is added and that the message
	// logged with false is not printed.
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "printed\n");
}

TEST_F(GameModelTest, SwitchesSetTheirStatusTexts)
{
	GameModel &m = Build();
	m.SetAHeatEnable(true);
	EXPECT_EQ(m.GetInfoTip(), "Ambient Heat: On");
	m.SetAHeatEnable(true);  // no change, still said
	EXPECT_EQ(m.GetInfoTip(), "Ambient Heat: On");
	EXPECT_TRUE(m.GetAHeatEnable());
	m.SetAHeatEnable(false);
	EXPECT_EQ(m.GetInfoTip(), "Ambient Heat: Off");

	m.ShowGravityGrid(true);
	EXPECT_EQ(m.GetInfoTip(), "Gravity Grid: On");
	EXPECT_TRUE(m.GetGravityGrid());
	m.ShowGravityGrid(false);
	EXPECT_EQ(m.GetInfoTip(), "Gravity Grid: Off");

	m.SetNewtonianGravity(true);
	EXPECT_EQ(m.GetInfoTip(), "Newtonian Gravity: On");
	EXPECT_TRUE(m.GetNewtonianGrvity());
	m.SetNewtonianGravity(false);
	EXPECT_EQ(m.GetInfoTip(), "Newtonian Gravity: Off");
	EXPECT_FALSE(m.GetNewtonianGrvity());

	// Decorations start shown, and setting the state they already have changes nothing, so they
	// are switched off first; otherwise the later "On" text would not be set.
	m.SetDecoration(false);
	EXPECT_EQ(m.GetInfoTip(), "Decorations Layer: Off");
	m.SetDecoration(true);
	EXPECT_EQ(m.GetInfoTip(), "Decorations Layer: On");
}

TEST_F(GameModelTest, DecorationsAlreadyShownChangeNothing)
{
	GameModel &m = Build();
	// A marker text that no switch produces. Setting it notifies the observer, hence the clearing
	// before the call under test.
	m.SetInfoTip("before");
	observer.calls.clear();
	m.SetDecoration(true);
	EXPECT_TRUE(observer.calls.empty());
	EXPECT_EQ(m.GetInfoTip(), "before");
}

TEST_F(GameModelTest, EdgeModeGoesIntoTheWorld)
{
	GameModel &m = Build();
	m.SetEdgeMode(1);
	EXPECT_EQ(m.GetEdgeMode(), 1);
	EXPECT_EQ(m.GetSimulation()->edgeMode, 1);
	// The wall map is indexed by row, then column. With 4 pixel cells the 612 x 384 field has 153
	// x 96 of them, so [95][152] is the bottom right cell, the far end of the border that edge
	// mode 1 writes.
	EXPECT_EQ(m.GetSimulation()->wallMap[95][152], 8);
	m.SetEdgeMode(0);
	EXPECT_EQ(m.GetSimulation()->wallMap[95][152], 0);
}

TEST_F(GameModelTest, PausingAndSingleSteps)
{
	GameModel &m = Build();
	EXPECT_FALSE(m.GetPaused());
	m.SetPaused(true);
	EXPECT_TRUE(m.GetPaused());
	EXPECT_EQ(m.GetSimulation()->paused, 1);
	m.FrameStep(1);
	m.FrameStep(2);
	// Steps asked for while paused add up instead of replacing each other: 1 + 2 = 3.
	EXPECT_EQ(m.GetSimulation()->frameStep, 3);
	m.SetPaused(false);
	// Pausing and unpausing each notify once; the two frame steps between them notify nobody.
	EXPECT_EQ(observer.calls, (std::vector<std::string>{"Paused", "Paused"}));
}

TEST_F(GameModelTest, UnpausingFinishesAPartialParticlePass)
{
	GameModel &m = Build();
	Simulation *sim = m.GetSimulation();
	m.SetPaused(true);
	// Puts the world in the state of a particle pass stopped at index 1000, the state in which
	// unpausing has work left to do.
	sim->debugCurrentParticle = 1000;
	observer.calls.clear();
	m.SetPaused(false);
	EXPECT_EQ(sim->debugCurrentParticle, 0);
	EXPECT_FALSE(m.GetPaused());
	// Asserted, not just expected, because calling front() on an empty log is undefined.
	ASSERT_FALSE(m.GetLog().empty());
	EXPECT_EQ(m.GetLog().front(), "Updated particles from #1000 to end due to unpause");
	// The message comes before the pause notification and quotes the index as it was before the
	// reset to 0, so the old value has to be read first.
	EXPECT_EQ(observer.calls,
		(std::vector<std::string>{"Log: Updated particles from #1000 to end due to unpause", "Paused"}));

	// Pausing leaves a pending pass alone.
	sim->debugCurrentParticle = 5;
	m.SetPaused(true);
	EXPECT_EQ(sim->debugCurrentParticle, 5);
}

TEST_F(GameModelTest, ColourSelectorNotifiesOnlyOnChange)
{
	GameModel &m = Build();
	// The selector starts hidden, so hiding it is no change and the list stays empty.
	m.SetColourSelectorVisibility(false);
	EXPECT_TRUE(observer.calls.empty());
	m.SetColourSelectorVisibility(true);
	EXPECT_TRUE(m.GetColourSelectorVisibility());
	m.SetColourSelectorColour(ui::Colour(1, 2, 3, 4));
	EXPECT_EQ(observer.calls, (std::vector<std::string>{"ColourSelectorVisibility", "ColourSelectorColour"}));
	EXPECT_EQ(m.GetColourSelectorColour(), ui::Colour(1, 2, 3, 4));
}

TEST_F(GameModelTest, ZoomValuesLiveInTheRenderer)
{
	GameModel &m = Build();
	m.SetZoomEnabled(true);
	m.SetZoomPosition(ui::Point(10, 20));
	m.SetZoomWindowPosition(ui::Point(300, 0));
	m.SetZoomSize(16);
	m.SetZoomFactor(4);
	Renderer *r = m.GetRenderer();
	// The setters write through to the renderer's own fields, so what is drawn and what the
	// model's getters report below come from the same values.
	EXPECT_TRUE(r->zoomEnabled);
	EXPECT_EQ(r->zoomScopePosition, ui::Point(10, 20));
	EXPECT_EQ(r->zoomWindowPosition, ui::Point(300, 0));
	EXPECT_EQ(r->zoomScopeSize, 16);
	EXPECT_EQ(r->zoomFactor, 4);
	EXPECT_EQ(m.GetZoomPosition(), ui::Point(10, 20));
	EXPECT_EQ(m.GetZoomWindowPosition(), ui::Point(300, 0));
	EXPECT_EQ(m.GetZoomSize(), 16);
	EXPECT_EQ(m.GetZoomFactor(), 4);
	// Parentheses make this five copies of "Zoom", one for each setter called above.
	EXPECT_EQ(observer.calls, std::vector<std::string>(5, "Zoom"));
}

TEST_F(GameModelTest, PointsOnTheZoomWindowMapToTheMagnifiedField)
{
	GameModel &m = Build();
	// With factor 8 and size 32 the zoom window is 8 x 32 = 256 pixels wide and high, from (0, 0);
	// it magnifies the part of the field that starts at (100, 50).
	m.SetZoomWindowPosition(ui::Point(0, 0));
	m.SetZoomFactor(8);
	m.SetZoomSize(32);
	m.SetZoomPosition(ui::Point(100, 50));
	// This point lies within the window's area, yet while zoom is off it does not count as inside
	// and coordinates pass through unchanged.
	EXPECT_FALSE(m.MouseInZoom(ui::Point(0, 0)));
	EXPECT_EQ(m.AdjustZoomCoords(ui::Point(10, 10)), ui::Point(10, 10));

	m.SetZoomEnabled(true);
	struct Case
	{
		ui::Point p;
		bool inside;
		ui::Point field;
	};
	// An inside point maps to the scope's corner plus its distance into the window divided by the
	// factor, rounded down: (15, 17) gives 100 + 15 / 8 = 101 and 50 + 17 / 8 = 52. The far edge
	// gives 100 + 256 / 8 = 132. Outside points come back as they were.
	const Case cases[] = {
		{{0, 0}, true, {100, 50}},
		{{256, 256}, true, {132, 82}},  // the far edge counts
		{{257, 0}, false, {257, 0}},
		{{0, 257}, false, {0, 257}},
		{{15, 17}, true, {101, 52}},
		{{-1, 5}, false, {-1, 5}},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(std::to_string(c.p.X) + "," + std::to_string(c.p.Y));
		EXPECT_EQ(m.MouseInZoom(c.p), c.inside);
		EXPECT_EQ(m.AdjustZoomCoords(c.p), c.field);
	}
}

TEST_F(GameModelTest, ThePlaceSaveIsACopyAndAlwaysNotifies)
{
	GameModel &m = Build();
	std::unique_ptr<GameSave> stamp = DustSave();
	m.SetPlaceSave(stamp.get());
	ASSERT_NE(m.GetPlaceSave(), nullptr);
	// The addresses differ because the model made its own copy; the test still owns the original
	// and frees it through the unique_ptr.
	EXPECT_NE(m.GetPlaceSave(), stamp.get());
	EXPECT_EQ(m.GetPlaceSave()->particlesCount, stamp->particlesCount);
	GameSave *kept = m.GetPlaceSave();
	// Passing the model its own pointer is the risky case: freeing the old save before copying the
	// new one would read freed memory.
	m.SetPlaceSave(kept);  // the same one: kept as it is
	EXPECT_EQ(m.GetPlaceSave(), kept);
	m.SetPlaceSave(nullptr);
	EXPECT_EQ(m.GetPlaceSave(), nullptr);
	// Setting a save, setting the same one again and clearing it each notify, so placing can
	// restart even when the pointer does not change.
	EXPECT_EQ(observer.calls, std::vector<std::string>(3, "PlaceSave"));
}

TEST_F(GameModelTest, TheClipboardTakesTheSaveItself)
{
	GameModel &m = Build();
	// release() gives up ownership because the model keeps this very pointer; a unique_ptr still
	// holding it would free the save a second time.
	GameSave *first = DustSave().release();
	m.SetClipboard(first);
	EXPECT_EQ(m.GetClipboard(), first);
	m.SetClipboard(first);  // the same save is not freed
	// Reads through the pointer to show that the save survived being set over itself.
	EXPECT_EQ(m.GetClipboard()->particlesCount, 1);
	GameSave *second = DustSave().release();
	m.SetClipboard(second);  // the first is freed; the model frees the second at the end
	EXPECT_EQ(m.GetClipboard(), second);
	EXPECT_TRUE(observer.calls.empty());
}

TEST_F(GameModelTest, UndoStorageKeepsWhatItIsGiven)
{
	GameModel &m = Build();
	Snapshot *a = m.GetSimulation()->CreateSnapshot();
	Snapshot *b = m.GetSimulation()->CreateSnapshot();
	m.SetHistory({a, b});
	// One past the last of the two snapshots, which is the position when nothing has been undone.
	m.SetHistoryPosition(2);
	EXPECT_EQ(m.GetHistory(), (std::deque<Snapshot *>{a, b}));
	EXPECT_EQ(m.GetHistoryPosition(), 2u);
	// The list is replaced before the dropped snapshot is deleted, so the model at no time holds a
	// pointer to freed memory.
	m.SetHistory({b});  // the dropped snapshot is the caller's to free
	delete a;
	m.SetRedoHistory(m.GetSimulation()->CreateSnapshot());  // freed with the model
	EXPECT_NE(m.GetRedoHistory(), nullptr);
	m.SetUndoHistoryLimit(1000);  // not clamped
	EXPECT_EQ(m.GetUndoHistoryLimit(), 1000u);
	// The model does not free the undo list, so the test does, and then empties it so that no
	// dangling pointers stay behind. The redo snapshot is left out because the model owns that
	// one.
	for (Snapshot *snapshot : m.GetHistory())
		delete snapshot;
	m.SetHistory({});
}

TEST_F(GameModelTest, NotificationsAreKeptAndRemovedOnce)
{
	GameModel &m = Build();
	int deleted = 0;
	Notification *first = new CountedNotification(&deleted);
	Notification *second = new CountedNotification(&deleted);
	m.AddNotification(first);
	m.AddNotification(second);
	EXPECT_EQ(m.GetNotifications(), (std::vector<Notification *>{first, second}));

	// Lives on the stack, so deleting it would be undefined behaviour: removal has to look the
	// pointer up in the list before freeing it.
	CountedNotification stranger(&deleted);
	m.RemoveNotification(&stranger);  // not listed: nothing is deleted
	EXPECT_EQ(deleted, 0);
	EXPECT_EQ(m.GetNotifications().size(), 2u);

	m.RemoveNotification(first);
	EXPECT_EQ(deleted, 1);
	EXPECT_EQ(m.GetNotifications(), std::vector<Notification *>{second});
	// Two additions and two removals: the removal that found nothing still notifies.
	EXPECT_EQ(observer.calls, std::vector<std::string>(4, "Notifications"));
	// The fixture frees the rest as the controller does.
}

TEST_F(GameModelTest, TheUserIsReplacedAndAnnounced)
{
	GameModel &m = Build();
	User user(7, "name");
	user.SessionID = "id";
	user.SessionKey = "key";
	user.UserElevation = User::ElevationAdmin;
	m.SetUser(user);
	EXPECT_EQ(m.GetUser().UserID, 7);
	EXPECT_EQ(m.GetUser().Username, "name");
	EXPECT_EQ(m.GetUser().SessionID, "id");
	EXPECT_EQ(m.GetUser().SessionKey, "key");
	EXPECT_EQ(m.GetUser().UserElevation, User::ElevationAdmin);
	EXPECT_EQ(observer.calls, std::vector<std::string>{"User"});
}

TEST_F(GameModelTest, ToolStrengthIsStored)
{
	GameModel &m = Build();
	m.SetToolStrength(0.1f);
	// Exact comparison of floats is fine here, since the value is stored and read back without
	// arithmetic.
	EXPECT_EQ(m.GetToolStrength(), 0.1f);
}

TEST_F(GameModelTest, LoadingASaveFileFillsTheWorldAndNeverUnpauses)
{
	GameModel &m = Build();
	SaveFile file("local.vsc");
	// The file takes ownership of the save, hence release(). The test's file and the model's copy
	// each have their own lifetime.
	file.SetGameSave(DustSave(true).release());
	file.GetGameSave()->authors["type"] = "localsave";
	m.SetSaveFile(&file);

	ASSERT_NE(m.GetSaveFile(), nullptr);
	EXPECT_NE(m.GetSaveFile(), &file);
	EXPECT_EQ(m.GetSaveFile()->GetName(), "local.vsc");
	EXPECT_TRUE(HasDustAt(m.GetSimulation(), 100, 50));
	EXPECT_TRUE(m.GetPaused());  // the save was stored paused
	// Loading also carries the save's author record over into the client's state, where later
	// saves can find their origin.
	EXPECT_EQ(Prefs().authors["type"].asString(), "localsave");

	// A running save loaded while paused keeps the game paused.
	SaveFile running("running.vsc");
	running.SetGameSave(DustSave(false).release());
	m.SetSaveFile(&running);
	// Loading can set the pause but does not lift it: the stored flag is false here and the game
	// stays paused.
	EXPECT_TRUE(m.GetPaused());
}

TEST_F(GameModelTest, AnAdoptedSaveFileIsKeptItselfAndLoadedLikeACopy)
{
	GameModel &m = Build();
	auto file = std::make_unique<SaveFile>("state");
	file->SetGameSave(DustSave(true).release());
	// Remembered before the move, since the unique_ptr is empty afterwards. The address then tells
	// adoption from copying.
	SaveFile *given = file.get();
	m.AdoptSaveFile(std::move(file));

	EXPECT_EQ(m.GetSaveFile(), given);
	EXPECT_TRUE(HasDustAt(m.GetSimulation(), 100, 50));
	EXPECT_TRUE(m.GetPaused());
	m.AdoptSaveFile(nullptr);
	EXPECT_EQ(m.GetSaveFile(), nullptr);
}

TEST_F(GameModelTest, LoadingAStoredPausedSavePausesARunningGame)
{
	GameModel &m = Build();
	SaveInfo info(5, 0, 0, 0, 0, "author", "name");
	info.SetGameSave(DustSave(true).release());
	m.SetSave(&info);
	EXPECT_TRUE(m.GetPaused());
	// Loading may notify of other things first, so only the last two calls are compared: the pause
	// is settled before the save is announced.
	std::vector<std::string> tail(observer.calls.end() - 2, observer.calls.end());
	EXPECT_EQ(tail, (std::vector<std::string>{"Paused", "Save"}));
}

TEST_F(GameModelTest, SaveModesOutsideTheirRangesBecomeZero)
{
	struct Case
	{
		int gravity, air, edge;
		int wantGravity, wantAir, wantEdge;
	};
	// Valid ranges are 0 to 2 for gravity, 0 to 4 for air and 0 to 2 for the edge. The rows take
	// the upper limits, one above, one below zero, and middle values. The row of 3, 5, 3 follows
	// one that left 2, 4, 2 in the same world, so zeros must really be written.
	const Case cases[] = {{2, 4, 2, 2, 4, 2}, {3, 5, 3, 0, 0, 0}, {-1, -1, -1, 0, 0, 0}, {1, 3, 1, 1, 3, 1}};
	GameModel &m = Build();
	for (const Case &c : cases)
	{
		SCOPED_TRACE(std::to_string(c.gravity) + " " + std::to_string(c.air) + " " + std::to_string(c.edge));
		SaveFile file("modes.vsc");
		file.SetGameSave(DustSave().release());
		file.GetGameSave()->gravityMode = c.gravity;
		file.GetGameSave()->airMode = c.air;
		file.GetGameSave()->edgeMode = c.edge;
		m.SetSaveFile(&file);
		EXPECT_EQ(m.GetSimulation()->gravityMode, c.wantGravity);
		EXPECT_EQ(m.GetSimulation()->air->airMode, c.wantAir);
		EXPECT_EQ(m.GetSimulation()->edgeMode, c.wantEdge);
		EXPECT_EQ(m.GetEdgeMode(), 0);  // the options' edge mode is not the save's
	}
}

TEST_F(GameModelTest, ASavesSwitchesGoIntoTheWorld)
{
	GameModel &m = Build();
	SaveFile file("switches.vsc");
	file.SetGameSave(DustSave().release());
	// Points into the test's own file. The model copied that file, so the change further down
	// takes effect only once the file is set again.
	GameSave *save = file.GetGameSave();
	save->legacyEnable = true;
	save->waterEEnabled = true;
	save->aheat_enable = true;
	save->gravityEnable = true;
	m.SetSaveFile(&file);
	Simulation *sim = m.GetSimulation();
	EXPECT_EQ(sim->legacyEnable, 1);
	EXPECT_EQ(sim->waterEqualisation, 1);
	EXPECT_EQ(sim->aheatEnable, 1);
	EXPECT_EQ(sim->grav->enabled, 1);

	// Gravity is turned off by a load as well as on; a loader acting on true alone would leave it
	// running here.
	save->gravityEnable = false;
	m.SetSaveFile(&file);
	EXPECT_EQ(sim->grav->enabled, 0);
}

TEST_F(GameModelTest, OnlineSaveAuthorRecordsAreCompleted)
{
	GameModel &m = Build();
	struct Case
	{
		const char *what;
		Json::Value record;
		Json::Value wantId;
	};
	// The base record has a user name and no id. The other three are independent copies with one
	// id added, as copying a Json::Value copies its contents.
	Json::Value withoutId(Json::objectValue);
	withoutId["username"] = "a";
	Json::Value zeroId = withoutId;
	zeroId["id"] = 0;
	Json::Value minusOneId = withoutId;
	minusOneId["id"] = -1;
	Json::Value ownId = withoutId;
	ownId["id"] = 1234;
	// A missing id, 0 and -1 all count as unknown and are replaced by the save's own id, 77; a
	// real id such as 1234 is kept.
	const Case cases[] = {{"missing", withoutId, 77}, {"zero", zeroId, 77}, {"minus one", minusOneId, 77},
		{"own", ownId, 1234}};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.what);
		SaveInfo info(77, 0, 0, 0, 0, "author", "name");
		info.SetGameSave(DustSave().release());
		info.GetGameSave()->authors = c.record;
		m.SetSave(&info);
		// Works on a copy because operator[] on a non-const Json::Value inserts a null for a
		// missing key, which would alter the client's record.
		Json::Value authors = Prefs().authors;
		EXPECT_EQ(authors["id"], c.wantId);
		EXPECT_EQ(authors["username"].asString(), "a");
		EXPECT_EQ(authors.size(), 2u);
	}
}

TEST_F(GameModelTest, AnOnlineSaveWithoutAuthorsIsRecordedAsItself)
{
	GameModel &m = Build();
	SaveInfo info(31, 100, 200, 1, 2, 0, "author", "title", "about", true, {});
	info.SetGameSave(DustSave().release());
	m.SetSave(&info);
	Json::Value authors = Prefs().authors;
	// Counted before the lookups below, since looking up a missing key would add it and change the
	// size.
	EXPECT_EQ(authors.size(), 7u);
	EXPECT_EQ(authors["type"].asString(), "save");
	EXPECT_EQ(authors["id"].asInt(), 31);
	EXPECT_EQ(authors["username"].asString(), "author");
	EXPECT_EQ(authors["title"].asString(), "title");
	EXPECT_EQ(authors["description"].asString(), "about");
	EXPECT_EQ(authors["published"].asInt(), 1);
	// Of the two times given to the constructor, 100 and 200, the second one is recorded.
	EXPECT_EQ(authors["date"].asInt(), 200);
}

TEST_F(GameModelTest, OnlineSaveAndLocalFileExcludeEachOther)
{
	GameModel &m = Build();
	// Has no game save inside, yet it still becomes the current record: the exclusion concerns the
	// records, not what they contain.
	SaveFile file("local.vsc");
	m.SetSaveFile(&file);
	EXPECT_NE(m.GetSaveFile(), nullptr);

	SaveInfo info(9, 0, 0, 0, 0, "author", "name");
	info.SetGameSave(DustSave().release());
	m.SetSave(&info);
	EXPECT_EQ(m.GetSaveFile(), nullptr);
	ASSERT_NE(m.GetSave(), nullptr);
	EXPECT_NE(m.GetSave(), &info);
	EXPECT_EQ(m.GetSave()->GetID(), 9);

	// The current save again: reloaded in place, not copied.
	SaveInfo *current = m.GetSave();
	// Empties the world so that dust found afterwards can only come from the reload.
	m.GetSimulation()->clear_sim();
	m.SetSave(current);
	EXPECT_EQ(m.GetSave(), current);
	EXPECT_TRUE(HasDustAt(m.GetSimulation(), 100, 50));

	m.SetSaveFile(&file);
	EXPECT_EQ(m.GetSave(), nullptr);
	// Clearing the online save leaves no local file behind either, although the file was the
	// current record just before.
	m.SetSave(nullptr);
	EXPECT_EQ(m.GetSave(), nullptr);
	EXPECT_EQ(m.GetSaveFile(), nullptr);
}

TEST_F(GameModelTest, RecordsWithoutAGameSaveLeaveTheWorldAlone)
{
	GameModel &m = Build();
	m.GetSimulation()->create_part(-1, 10, 10, PT_DUST);
	SaveInfo info(3, 0, 0, 0, 0, "author", "name");
	m.SetSave(&info);
	SaveFile file("broken.vsc");
	file.SetLoadingError("could not read");
	m.SetSaveFile(&file);
	// Neither the online record without a game save nor the file that failed to load has cleared
	// the world or replaced its contents.
	EXPECT_TRUE(HasDustAt(m.GetSimulation(), 10, 10));
	EXPECT_EQ(m.GetSaveFile()->GetError(), "could not read");
}

TEST_F(GameModelTest, ClearingTheWorldResetsItsModesButKeepsTheSwitches)
{
	GameModel &m = Build();
	Simulation *sim = m.GetSimulation();
	m.SetEdgeMode(1);
	m.SetAHeatEnable(true);
	sim->sandEffect = 1;
	m.SetPaused(true);
	// These fields are set in the world directly, past the model, so that the world's edge mode
	// (2) differs from the model's own (1) and the check below can tell which one wins.
	sim->air->airMode = 3;
	sim->gravityMode = 2;
	sim->legacyEnable = 1;
	sim->waterEqualisation = 1;
	sim->edgeMode = 2;
	sim->create_part(-1, 10, 10, PT_DUST);
	Prefs().authors["type"] = "save";
	observer.calls.clear();

	m.ClearSimulation();
	EXPECT_EQ(sim->air->airMode, 0);
	EXPECT_EQ(sim->gravityMode, 0);
	EXPECT_EQ(sim->legacyEnable, 0);
	EXPECT_EQ(sim->waterEqualisation, 0);
	// The edge mode goes back to the option stored in the model, not to 0 as the other modes do,
	// and the border wall is put back with it.
	EXPECT_EQ(sim->edgeMode, 1);
	EXPECT_EQ(sim->wallMap[0][0], 8);
	EXPECT_FALSE(HasDustAt(sim, 10, 10));
	EXPECT_TRUE(Prefs().authors.empty());
	EXPECT_TRUE(m.GetAHeatEnable());
	EXPECT_EQ(sim->sandEffect, 1);
	EXPECT_TRUE(m.GetPaused());
	// One notification for the whole reset; the modes put back on the way are not announced.
	EXPECT_EQ(observer.calls, std::vector<std::string>{"Save"});
}

TEST_F(GameModelTest, VotingWithoutASaveDoesNothing)
{
	GameModel &m = Build();
	m.SetVote(1);
	EXPECT_TRUE(observer.calls.empty());
}

TEST_F(GameModelTest, ARefusedVoteThrowsAndChangesNothing)
{
	GameModel &m = Build();
	SaveInfo info(12, 0, 0, 0, 0, "author", "name");
	m.SetSave(&info);
	observer.calls.clear();
	// Nobody is logged in and no server is set: the client refuses.
	try
	{
		m.SetVote(1);
		// FAIL records the failure and leaves the test, so a vote that does not throw cannot pass
		// unnoticed.
		FAIL() << "the vote went through";
	}
	catch (const GameModelException &e)
	{
		EXPECT_EQ(std::string(e.what()), "Could not vote: " + Prefs().GetLastError());
	}
	// The vote is stored in the save only after the client accepts it; a refusal leaves it at 0
	// and tells no observer.
	EXPECT_EQ(m.GetSave()->GetVote(), 0);
	EXPECT_TRUE(observer.calls.empty());
}
