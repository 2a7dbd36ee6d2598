// The six quick options: their labels, what each shows and toggles, and which changes refresh
// the buttons' listeners.
#include "GameModelFixture.h"

#include <algorithm>
#include <functional>

#include "game/QuickOptions.h"
#include "graphics/Renderer.h"
#include "simulation/Simulation.h"

namespace
{
// A listener that counts its deletion as well.
class DeletionListener : public QuickOptionListener
{
public:
	// Points at a counter in the test, which has to outlive the option that owns this listener.
	int *deleted;
	explicit DeletionListener(int *deleted) : deleted(deleted) {}
	~DeletionListener() override { ++*deleted; }
	void OnValueChanged(QuickOption *) override {}
};
}

TEST_F(GameModelTest, SixQuickOptionsInOrderWithTheirLabels)
{
	GameModel &m = Build();
	struct Label
	{
		const char *icon, *description;
	};
	// The order matters, because the tests below pick options by index. In "\x08g" the escape ends
	// before the g, which is not a hexadecimal digit, so the text holds the byte 8 followed by a
	// g.
	const Label labels[] = {{"P", "Sand effect"}, {"G", "Draw gravity field \x08g(ctrl+g)"},
		{"D", "Draw decorations \x08g(ctrl+b)"}, {"N", "Newtonian Gravity \x08g(n)"}, {"A", "Ambient heat \x08g(u)"},
		{"C", "Show Console \x08g(~)"}};
	std::vector<QuickOption *> options = m.GetQuickOptions();
	// Stops here on a wrong count, since the loop uses the same index for the labels.
	ASSERT_EQ(options.size(), 6u);
	for (size_t i = 0; i < options.size(); i++)
	{
		SCOPED_TRACE(labels[i].icon);
		EXPECT_EQ(options[i]->GetIcon(), labels[i].icon);
		EXPECT_EQ(options[i]->GetDescription(), labels[i].description);
		EXPECT_EQ(options[i]->GetType(), QuickOption::Toggle);
		EXPECT_EQ(options[i]->GetMutli(), 0);
		EXPECT_EQ(options[i]->GetMultiCount(), 0);
	}
	EXPECT_NE(dynamic_cast<SandEffectOption *>(options[0]), nullptr);
	EXPECT_NE(dynamic_cast<ConsoleShowOption *>(options[5]), nullptr);
}

TEST_F(GameModelTest, WithoutPreferencesOnlyDecorationsShowAsOn)
{
	GameModel &m = Build();
	// Read in the order of the labels, P, G, D, N, A, C, so the one true value is the third, the
	// decorations.
	std::vector<bool> shown;
	for (QuickOption *option : m.GetQuickOptions())
		shown.push_back(option->GetToggle());
	EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, false, false}));
}

TEST_F(GameModelTest, EachToggleFlipsItsSettingAndBack)
{
	GameModel &m = Build();
	Simulation *sim = m.GetSimulation();
	Renderer *r = m.GetRenderer();
	// Pairs an option with a direct look at the setting behind it, so the option's own answer is
	// checked against something other than itself. The console at index 5 is left out, as its
	// toggle does not follow a setting.
	struct Case
	{
		size_t index;
		std::function<bool()> setting;
	};
	const Case cases[] = {
		{0, [&] { return sim->sandEffect != 0; }},
		{1, [&] { return r->gravityFieldEnabled; }},
		{2, [&] { return r->decorationsEnabled != 0; }},
		{3, [&] { return m.GetNewtonianGrvity(); }},
		{4, [&] { return sim->aheatEnable != 0; }},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.index);
		QuickOption *option = m.GetQuickOptions()[c.index];
		bool before = c.setting();
		EXPECT_EQ(option->GetToggle(), before);
		option->perform();
		EXPECT_EQ(c.setting(), !before);
		EXPECT_EQ(option->GetToggle(), !before);
		// The second perform() undoes the first, so each case leaves the model as it found it.
		option->perform();
		EXPECT_EQ(c.setting(), before);
	}
}

TEST_F(GameModelTest, AmbientHeatTwiceSaysOnThenOff)
{
	GameModel &m = Build();
	QuickOption *heat = m.GetQuickOptions()[4];
	heat->perform();
	EXPECT_EQ(m.GetInfoTip(), "Ambient Heat: On");
	heat->perform();
	EXPECT_EQ(m.GetInfoTip(), "Ambient Heat: Off");
	EXPECT_FALSE(m.GetAHeatEnable());
	// Counts the notifications as well as the text: one for each switch.
	int tips = (int)std::count(observer.calls.begin(), observer.calls.end(), "InfoTip");
	EXPECT_EQ(tips, 2);
}

TEST_F(GameModelTest, SettingsChangedThroughTheModelRefreshEveryListener)
{
	GameModel &m = Build();
	std::vector<int> refreshes(6, 0);
	// The listeners need a bool pointer each, which a std::vector<bool> cannot give, as it packs
	// its values into bits. The flags are made one by one instead and deleted at the end.
	std::vector<bool *> shownFlags;
	for (size_t i = 0; i < 6; i++)
	{
		// Starts as true, so that the false read from the console's flag below must have been
		// written by a refresh.
		bool *flag = new bool(true);
		shownFlags.push_back(flag);
		m.GetQuickOptions()[i]->AddListener(new RecordingOptionListener(&refreshes[i], flag));
	}
	m.GetQuickOptions()[4]->perform();  // ambient heat through the model
	// A change to one setting refreshes the listeners of all six options, not just its own.
	EXPECT_EQ(refreshes, std::vector<int>(6, 1));
	EXPECT_TRUE(*shownFlags[4]);
	EXPECT_FALSE(*shownFlags[5]);

	m.GetQuickOptions()[0]->perform();  // the sand effect is written directly
	m.GetQuickOptions()[1]->perform();  // the gravity field leaves the refresh to the controller
	// Neither of these two changes reached a listener, so the counts stay at 1 until
	// UpdateQuickOptions() is called. That call brings them to 2 and lets the flags show both
	// settings as on.
	EXPECT_EQ(refreshes, std::vector<int>(6, 1));

	m.UpdateQuickOptions();
	EXPECT_EQ(refreshes, std::vector<int>(6, 2));
	EXPECT_TRUE(*shownFlags[0]);
	EXPECT_TRUE(*shownFlags[1]);

	// Each of these five model calls refreshes the listeners once, which takes every count from 2
	// to 7.
	for (auto setting : std::vector<std::function<void()>>{[&] { m.SetDecoration(false); },
		     [&] { m.SetNewtonianGravity(true); }, [&] { m.ClearSimulation(); }, [&] { m.SetSave(nullptr); },
		     [&] { m.SetSaveFile(nullptr); }})
		setting();
	EXPECT_EQ(refreshes, std::vector<int>(6, 7));
	for (bool *flag : shownFlags)
		delete flag;
}

TEST_F(GameModelTest, RebuildingTheQuickOptionsReplacesThem)
{
	GameModel &m = Build();
	int deleted = 0;
	QuickOption *old = m.GetQuickOptions()[2];
	old->AddListener(new DeletionListener(&deleted));
	// Drops the calls recorded while building, so the list below holds just what the rebuild
	// sends.
	observer.calls.clear();
	m.BuildQuickOptionMenu(nullptr);
	EXPECT_EQ(deleted, 1);  // the old option went, with its listener
	EXPECT_EQ(m.GetQuickOptions().size(), 6u);
	EXPECT_EQ(observer.calls, std::vector<std::string>{"QuickOptions"});
}

TEST_F(GameModelTest, TheConsoleOptionNeverShowsAsOn)
{
	GameModel &m = Build();
	QuickOption *console = m.GetQuickOptions()[5];
	console->perform();  // without a controller there is no console to show
	EXPECT_FALSE(console->GetToggle());
}
