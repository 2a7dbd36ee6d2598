// The property window: its layout, the preferences it starts from and stores, OK, Escape, the
// arrow keys, and the error dialog of a refused value.
#include <gtest/gtest.h>

#include <json/json.h>

#include "client/Client.h"
#include "common/Singleton.h"
#include "game/PropertyWindow.h"
#include "game/Tool.h"
#include "simulation/Simulation.h"
#include "simulation/TestWorld.h"
#include "ui/DropDown.h"
#include "ui/ErrorMessage.h"
#include "ui/Label.h"
#include "ui/Textbox.h"
#include "ui/UiTestSupport.h"

namespace
{
// Opens the property window through the tool, works it with key presses, and checks what ends up
// in the tool, in the stored preferences and on the engine's window. The window starts from two
// preferences, Prop.Type for the field's place in the list and Prop.Value for the text. Since the
// client holding them is a singleton, each test writes both through Prefs() before it opens the
// window.
constexpr int KeyEnter = 13, KeyEscape = 27, KeyUp = 273, KeyDown = 274;

class PropertyWindowTest : public UiTest
{
protected:
	std::unique_ptr<Simulation> sim = NewWorld();
	PropertyTool tool;
	Client &client = Singleton<Client>::Ref();

	void Prefs(int type, const std::string &value)
	{
		client.SetPref("Prop.Type", Json::Value(type));
		client.SetPref("Prop.Value", Json::Value(value));
	}

	// Gives null when the window on top is not a property window.
	PropertyWindow *Open()
	{
		tool.OpenWindow(sim.get());
		return dynamic_cast<PropertyWindow *>(engine.GetWindow());
	}
};
}

TEST_F(PropertyWindowTest, OpensCentredWithTheLastFieldAndText)
{
	Prefs(7, "25C");
	PropertyWindow *window = Open();
	ASSERT_NE(window, nullptr);
	// Centred on the 629 by 424 screen with whole number division, which puts it at (214, 168).
	EXPECT_EQ(window->Position, ui::Point((629 - 200) / 2, (424 - 87) / 2));
	EXPECT_EQ(window->Size, ui::Point(200, 87));
	// An option pairs the field's name with its place in the list, and that place is the number
	// kept in Prop.Type.
	EXPECT_EQ(window->property->GetOption(), std::make_pair(std::string("temp"), 7));
	ASSERT_EQ(window->property->options.size(), 14u);
	EXPECT_EQ(window->property->options[0].first, "type");
	EXPECT_EQ(window->property->options[13].first, "pavg1");
	EXPECT_EQ(window->textField->GetText(), "25C");
	EXPECT_EQ(window->textField->GetPlaceholder(), "[value]");
	EXPECT_TRUE(window->IsFocused(window->textField));
	auto *title = dynamic_cast<ui::Label *>(window->GetComponent(0));
	ASSERT_NE(title, nullptr);
	EXPECT_EQ(title->GetText(), "Edit property");
	Key(KeyEscape);
}

TEST_F(PropertyWindowTest, EnterSetsTheToolAndStoresTheChoice)
{
	Prefs(0, "");
	PropertyWindow *window = Open();
	// Two steps down from place 0 lead to place 2, the number stored below.
	Key(KeyDown);
	Key(KeyDown);  // ctype
	window->textField->SetText("#1F");
	Key(KeyEnter);
	EXPECT_EQ(engine.GetWindow(), nullptr);
	EXPECT_TRUE(tool.propertySet);
	EXPECT_EQ(tool.propValue.Integer, 31);
	EXPECT_EQ(tool.propOffset, offsetof(Particle, ctype));
	EXPECT_EQ(tool.propType, StructProperty::ParticleType);
	EXPECT_EQ(client.GetPrefInteger("Prop.Type", -1), 2);
	// The text is stored as typed, not as the 31 it was read as.
	EXPECT_EQ(client.GetPrefString("Prop.Value", ""), "#1F");

	// The tool now writes the field.
	int i = Place(*sim, PT_DUST, 50, 50);
	tool.SetProperty(sim.get(), {50, 50});
	EXPECT_EQ(sim->parts[i].ctype, 31);
}

TEST_F(PropertyWindowTest, ArrowKeysStopAtTheEndsOfTheList)
{
	Prefs(0, "");
	PropertyWindow *window = Open();
	Key(KeyUp);
	EXPECT_EQ(window->property->GetOption().second, 0);
	// Thirteen presses reach the last place from the first and the other seven have to do nothing.
	// The single Up afterwards lands on 12, so the extra presses were not counted either.
	for (int k = 0; k < 20; k++)
		Key(KeyDown);
	EXPECT_EQ(window->property->GetOption().second, 13);
	Key(KeyUp);
	EXPECT_EQ(window->property->GetOption().second, 12);
	Key(KeyEscape);
}

TEST_F(PropertyWindowTest, EscapeAndEmptyTextCloseWithoutSettingAnything)
{
	Prefs(9, "12");
	Open();
	Key(KeyEscape);
	EXPECT_EQ(engine.GetWindow(), nullptr);
	EXPECT_FALSE(tool.propertySet);

	PropertyWindow *window = Open();
	// The box opens with the stored "12", so it has to be emptied by hand. Enter then closes the
	// window, leaving both the tool and the stored text alone.
	window->textField->SetText("");
	Key(KeyEnter);
	EXPECT_EQ(engine.GetWindow(), nullptr);
	EXPECT_FALSE(tool.propertySet);
	EXPECT_EQ(client.GetPrefString("Prop.Value", ""), "12");
}

TEST_F(PropertyWindowTest, ChoosingAFieldFocusesTheTextBox)
{
	Prefs(0, "");
	PropertyWindow *window = Open();
	// Opening the window already focuses the text box. Taking the focus away first makes sure that
	// the callback is what brings it back.
	window->FocusComponent(nullptr);
	window->property->callback->OptionChanged(window->property, window->property->options[3]);
	EXPECT_TRUE(window->IsFocused(window->textField));
	Key(KeyEscape);
}

TEST_F(PropertyWindowTest, RefusedValueShowsAnErrorAndKeepsTheTool)
{
	struct Case
	{
		int field;
		const char *text, *error;
	} cases[] = {
		{0, "999", "Invalid particle type"},
		{9, "lots", "Invalid value provided"},
	};
	for (const Case &c : cases)
	{
		Prefs(c.field, c.text);
		Open();
		Key(KeyEnter);
		// After a refusal the error dialog is the window on top, in place of the property window.
		auto *error = dynamic_cast<ErrorMessage *>(engine.GetWindow());
		ASSERT_NE(error, nullptr) << c.text;
		auto *title = dynamic_cast<ui::Label *>(error->GetComponent(0));
		auto *message = dynamic_cast<ui::Label *>(error->GetComponent(1));
		ASSERT_TRUE(title && message);
		EXPECT_EQ(title->GetText(), "Could not set property");
		EXPECT_EQ(message->GetText(), c.error);
		EXPECT_FALSE(tool.propertySet);
		EXPECT_EQ(client.GetPrefString("Prop.Value", ""), c.text);
		Key(KeyEnter);  // dismissed
		// Dismissing the error leaves no window at all, so the property window does not come back.
		EXPECT_EQ(engine.GetWindow(), nullptr);
	}
}
