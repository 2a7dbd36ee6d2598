// The property window's layout, keys and the setting of the tool from the typed value.
#include "game/PropertyWindow.h"

#include <json/json.h>

#include "client/Client.h"
#include "common/Singleton.h"
#include "game/PropertyParse.h"
#include "game/Tool.h"
#include "graphics/Graphics.h"
#include "simulation/Particle.h"
#include "ui/Button.h"
#include "ui/DialogParts.h"
#include "ui/DropDown.h"
#include "ui/ErrorMessage.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/Textbox.h"

namespace
{
// Lets the player pick a particle field and type a value, then hands both to the property tool.
// The constructor fills the list from Particle::GetProperties and restores the last choice from
// the preferences. OK leads to SetProperty, which parses the text for the chosen field and updates
// the tool and the preferences only on success. The number attached to each list option is an
// index into properties, which the arrow keys and SetProperty both rely on.
constexpr int KeyUp = 273;
constexpr int KeyDown = 274;

class OkayAction : public ui::ButtonAction
{
	PropertyWindow *window;

public:
	explicit OkayAction(PropertyWindow *window) : window(window) {}
	void ActionCallback(ui::Button *) override
	{
		// The window stops being the active one first, so an error dialog made by SetProperty
		// comes after it. SelfDestruct stays last because the text box and the list are still read
		// before it.
		window->CloseActiveWindow();
		if (!window->textField->GetText().empty())
			window->SetProperty();
		window->SelfDestruct();
	}
};

class PropertyChanged : public ui::DropDownAction
{
	PropertyWindow *window;

public:
	explicit PropertyChanged(PropertyWindow *window) : window(window) {}
	// Focus goes back to the text box so that typing can continue after a choice.
	void OptionChanged(ui::DropDown *, std::pair<std::string, int>) override { window->FocusComponent(window->textField); }
};
}

PropertyWindow::PropertyWindow(PropertyTool *tool, Simulation *sim) :
	ui::Window(ui::Point(-1, -1), ui::Point(200, 87)),
	tool(tool),
	sim(sim),
	properties(Particle::GetProperties())
{
	Client &client = Singleton<Client>::Ref();

	ui::Label *title = new ui::Label(ui::Point(4, 5), ui::Point(Size.X - 8, 14), "Edit property");
	title->SetTextColour(style::Colour::InformationTitle);
	title->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	title->Appearance.VerticalAlign = ui::Appearance::AlignTop;
	AddComponent(title);

	ui::Button *okay = new ui::Button(ui::Point(0, Size.Y - 17), ui::Point(Size.X, 17), "OK");
	okay->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	okay->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	okay->SetActionCallback(new OkayAction(this));
	AddComponent(okay);
	OkayButton = okay;

	property = new ui::DropDown(ui::Point(8, 25), ui::Point(Size.X - 16, 17));
	property->SetActionCallback(new PropertyChanged(this));
	AddComponent(property);
	for (size_t i = 0; i < properties.size(); i++)
		property->AddOption(std::pair<std::string, int>(properties[i].Name, (int)i));
	property->SetOption(client.GetPrefInteger("Prop.Type", 0));

	textField = new ui::Textbox(ui::Point(8, 46), ui::Point(Size.X - 16, 16), "", "[value]");
	textField->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	textField->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	textField->SetText(client.GetPrefString("Prop.Value", ""));
	AddComponent(textField);
	FocusComponent(textField);

	MakeActiveWindow();
}

void PropertyWindow::SetProperty()
{
	int index = property->GetOption().second;
	std::string text = textField->GetText();
	// An index outside properties would read past the vector, so such a selection ends here, as
	// does an empty text.
	if (index < 0 || index >= (int)properties.size() || text.empty())
		return;
	const StructProperty &field = properties[index];
	PropertyParseResult parsed = ParsePropertyText(sim, field, text);
	if (!parsed.ok)
	{
		new ErrorMessage("Could not set property", parsed.error, nullptr);
		return;
	}
	// Value, offset and type belong together: the value was parsed for this type and is meant for
	// this offset.
	tool->propValue = parsed.value;
	tool->propOffset = (size_t)field.Offset;
	tool->propType = field.Type;
	tool->propertySet = true;

	Client &client = Singleton<Client>::Ref();
	// The list position is stored, not the field's name, so reordering Particle::GetProperties
	// would make a saved number select another field.
	client.SetPref("Prop.Type", Json::Value(index));
	client.SetPref("Prop.Value", Json::Value(text));
}

void PropertyWindow::OnKeyPress(int key, unsigned short, bool, bool, bool)
{
	// An option past either end is not in the list, so the selection stays.
	if (key == KeyDown)
		property->SetOption(property->GetOption().second + 1);
	else if (key == KeyUp)
		property->SetOption(property->GetOption().second - 1);
}

// Leaving this way skips SetProperty, so the tool and the preferences keep their earlier values.
void PropertyWindow::OnTryExit(ExitMethod)
{
	CloseActiveWindow();
	SelfDestruct();
}

void PropertyWindow::OnDraw()
{
	ui::dialog::DrawFrame(this);
}

void PropertyTool::OpenWindow(Simulation *sim)
{
	new PropertyWindow(this, sim);
}
