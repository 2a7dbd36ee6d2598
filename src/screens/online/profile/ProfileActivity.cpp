// The user profile window: loading, showing, editing and saving one user's profile.
#include "screens/online/profile/ProfileActivity.h"

#include "client/Client.h"
#include "client/ServerRecords.h"
#include "client/requestbroker/RequestBroker.h"
#include "common/Format.h"
#include "common/Platform.h"
#include "graphics/Graphics.h"
#include "ui/AvatarButton.h"
#include "ui/Button.h"
#include "ui/ErrorMessage.h"
#include "ui/Label.h"
#include "ui/ScrollPanel.h"
#include "ui/Textbox.h"

namespace
{
constexpr int W = ProfileActivity::Width;
constexpr int H = ProfileActivity::Height;
const char *const NotProvided = "\bgNot Provided";

// Returns a label owned by nobody yet; the callers below pass it on to the scroll panel with
// AddChild.
ui::Label *LeftLabel(ui::Point position, ui::Point size, const std::string &text)
{
	ui::Label *label = new ui::Label(position, size, text);
	label->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	return label;
}

ui::Label *Caption(ui::Point position, ui::Point size, const std::string &text)
{
	ui::Label *label = LeftLabel(position, size, text);
	label->SetTextColour(ui::Colour(180, 180, 180));
	return label;
}
}

class ProfileActivity::CloseAction : public ui::ButtonAction
{
	ProfileActivity *a;

public:
	explicit CloseAction(ProfileActivity *a) : a(a) {}
	void ActionCallback(ui::Button *) override { a->Exit(); }
};

// Being nested in ProfileActivity is what lets this action call the private save().
class ProfileActivity::SaveAction : public ui::ButtonAction
{
	ProfileActivity *a;

public:
	explicit SaveAction(ProfileActivity *a) : a(a) {}
	void ActionCallback(ui::Button *) override { a->save(); }
};

class ProfileActivity::EditAvatarAction : public ui::ButtonAction
{
public:
	void ActionCallback(ui::Button *) override
	{
		Platform::OpenURI("http://" + Client::Ref().SaveServerHost() + "/Profile/Avatar.html");
	}
};

// Passes each edit of the biography box on to ResizeArea, so the scrollable height follows the
// text.
class ProfileActivity::BioChangedAction : public ui::TextboxAction
{
	ProfileActivity *a;

public:
	explicit BioChangedAction(ProfileActivity *a) : a(a) {}
	void TextChangedCallback(ui::Textbox *) override { a->ResizeArea(); }
};

ProfileActivity::ProfileActivity(std::string userName) :
	WindowActivity(ui::Point(-1, -1), ui::Point(W, H)), scrollPanel(nullptr), locationField(nullptr),
	bioField(nullptr), info(0, 0, "", "", "", "", 0, 0, 0, 0, 0, 0), editable(false), loading(false), saving(false),
	doError(false), saveButton(nullptr), saved(false)
{
	User user = Client::Ref().GetAuthUser();
	// The name must match the logged-in user's exactly, and a user ID of 0 (nobody logged in)
	// never makes the profile editable. The flag is fixed here, before the profile arrives, and
	// later decides between text boxes and plain labels.
	editable = user.UserID != 0 && user.Username == userName;

	ui::Button *closeButton = new ui::Button(ui::Point(0, H - 15), ui::Point(W, 15), "Close");
	closeButton->SetActionCallback(new CloseAction(this));
	if (editable)
	{
		// The two buttons share the bottom row: with W = 236, Close covers x 0 to 118 and Save
		// starts at 118, so they overlap by one pixel column.
		closeButton->Size.X = W / 2 + 1;
		saveButton = new ui::Button(ui::Point(W / 2, H - 15), ui::Point(W / 2, 15), "Save");
		saveButton->SetActionCallback(new SaveAction(this));
		AddComponent(saveButton);
	}
	AddComponent(closeButton);

	// Set before the request starts, because OnResponseReady and OnResponseFailed tell a load from
	// a save by these flags; both requests use identifier 0.
	loading = true;
	RequestBroker::Ref().Start(Client::Ref().GetUserInfoAsync(userName), this, 0);
}

ProfileActivity::~ProfileActivity()
{
	// A request may still be running when the window closes; detaching keeps its answer from being
	// delivered to a deleted listener.
	RequestBroker::Ref().DetachRequestListener(this);
}

// Builds the whole scrolling content from the record. It expects to run once per window, since
// each call creates a new panel and new fields without removing earlier ones.
void ProfileActivity::setUserInfo(UserInfo newInfo)
{
	info = newInfo;
	// Server texts are drawn without the control bytes they may carry.
	info.Username = serverrecord::ShownText(info.Username);
	info.Biography = serverrecord::ShownText(info.Biography);
	info.Location = serverrecord::ShownText(info.Location);
	info.Website = serverrecord::ShownText(info.Website);
	// The placeholders go into these copies, never into info, which save() later sends back as a
	// whole.
	std::string biography = info.Biography, location = info.Location, website = info.Website;
	// On an editable profile empty texts stay empty: a placeholder put into a text box would be
	// read back by save() and stored as the user's own text.
	if (!editable)
	{
		if (biography.empty())
			biography = NotProvided;
		if (location.empty())
			location = NotProvided;
	}
	if (website.empty())
		website = NotProvided;

	scrollPanel = new ui::ScrollPanel(ui::Point(1, 1), ui::Point(W - 2, H - 16));
	AddComponent(scrollPanel);

	scrollPanel->AddChild(LeftLabel(ui::Point(4, 5), ui::Point(W - 131, 15), info.Username));
	// The avatar button gets the name as received, not the filtered one shown in the label.
	scrollPanel->AddChild(new ui::AvatarButton(ui::Point(W - 48, 5), ui::Point(40, 40), newInfo.Username));
	if (editable)
	{
		ui::Button *editAvatar = new ui::Button(ui::Point(W - 131, 5), ui::Point(75, 15), "Edit Avatar");
		editAvatar->SetActionCallback(new EditAvatarAction());
		scrollPanel->AddChild(editAvatar);
	}

	scrollPanel->AddChild(Caption(ui::Point(4, 28), ui::Point(18, 15), "Age:"));
	// An age of 0 counts as not given.
	scrollPanel->AddChild(LeftLabel(ui::Point(26, 28), ui::Point(40, 15),
	                                info.Age ? format::NumberToString(info.Age) : NotProvided));

	scrollPanel->AddChild(Caption(ui::Point(4, 45), ui::Point(45, 15), "Location:"));
	if (editable)
	{
		ui::Textbox *box = new ui::Textbox(ui::Point(53, 45), ui::Point(175, 17), location, "");
		box->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
		// The text box is kept through a Label pointer, so save() reads the field through the same
		// member whichever kind was made.
		locationField = box;
	}
	else
		locationField = LeftLabel(ui::Point(49, 45), ui::Point(177, 17), location);
	scrollPanel->AddChild(locationField);

	scrollPanel->AddChild(Caption(ui::Point(4, 64), ui::Point(38, 15), "Website:"));
	scrollPanel->AddChild(LeftLabel(ui::Point(46, 64), ui::Point(182, 15), website));

	scrollPanel->AddChild(Caption(ui::Point(4, 81), ui::Point(35, 15), "Saves:"));
	scrollPanel->AddChild(Caption(ui::Point(12, 96), ui::Point(30, 15), "Count:"));
	scrollPanel->AddChild(LeftLabel(ui::Point(42, 96), ui::Point(190, 15), format::NumberToString(info.SaveCount)));
	scrollPanel->AddChild(Caption(ui::Point(12, 111), ui::Point(70, 15), "Average Score:"));
	scrollPanel->AddChild(
		LeftLabel(ui::Point(82, 111), ui::Point(150, 15), format::NumberToString<float>(info.AverageScore)));
	scrollPanel->AddChild(Caption(ui::Point(12, 126), ui::Point(69, 15), "Highest Score:"));
	scrollPanel->AddChild(LeftLabel(ui::Point(81, 126), ui::Point(151, 15), format::NumberToString(info.HighestScore)));

	scrollPanel->AddChild(Caption(ui::Point(4, 143), ui::Point(50, 15), "Biography:"));
	if (editable)
	{
		ui::Textbox *box = new ui::Textbox(ui::Point(4, 160), ui::Point(W - 12, -1), "", "");
		box->SetInputType(ui::Textbox::Multiline);
		box->SetLimit(20000);
		box->SetActionCallback(new BioChangedAction(this));
		bioField = box;
	}
	else
		bioField = new ui::Label(ui::Point(4, 160), ui::Point(W - 12, -1), "");
	bioField->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	bioField->Appearance.VerticalAlign = ui::Appearance::AlignTop;
	bioField->SetMultiline(true);
	// The text is set before the panel's inner size is computed below, because that size depends
	// on the field's height.
	bioField->SetText(biography);
	scrollPanel->AddChild(bioField);
	scrollPanel->InnerSize = ui::Point(W, bioField->Position.Y + bioField->Size.Y + 10);
}

void ProfileActivity::ResizeArea()
{
	// Both are null until the profile has arrived.
	if (!scrollPanel || !bioField)
		return;
	// Must be worked out before InnerSize changes. The viewport offset is negative when scrolled
	// down: with content 370 high in the 284 high panel, the end is at -86, as 370 - 86 = 284. If
	// the content then grows to 382, the panel scrolls to 382 - 284 = 98.
	bool atEnd = scrollPanel->InnerSize.Y + scrollPanel->ViewportPosition.Y == scrollPanel->Size.Y;
	scrollPanel->InnerSize = ui::Point(W, bioField->Position.Y + bioField->Size.Y + 10);
	if (atEnd)
		scrollPanel->SetScrollPosition(scrollPanel->InnerSize.Y - scrollPanel->Size.Y);
}

void ProfileActivity::save()
{
	// While loading, the fields do not exist yet. The loading flag also stays set after a failed
	// load, so nothing can be sent from a window that never received its profile.
	if (loading || saving || !editable || !saveButton)
		return;
	saveButton->Enabled = false;
	saveButton->SetText("Saving...");
	saving = true;
	// Only these two members take the user's edits; the rest of the record goes back as
	// setUserInfo left it.
	info.Location = locationField->GetText();
	info.Biography = bioField->GetText();
	RequestBroker::Ref().Start(Client::Ref().SaveUserInfoAsync(info), this, 0);
}

void ProfileActivity::saveFailed()
{
	saving = false;
	saveButton->Enabled = true;
	saveButton->SetText("Save");
}

void ProfileActivity::OnResponseReady(void *result, int)
{
	// At most one of the two flags is set, since save() refuses while loading.
	if (loading)
	{
		// Cleared first, so the window no longer counts as loading while its content is built.
		loading = false;
		UserInfo *received = static_cast<UserInfo *>(result);
		setUserInfo(*received);
		// The loaded record belongs to this listener, and setUserInfo worked on a copy.
		delete received;
	}
	else if (saving)
	{
		// The result only says that the server took the edits; it owns nothing. Results
		// arrive outside the window's events, so the window closes on its own next tick.
		saving = false;
		saved = true;
	}
}

void ProfileActivity::OnResponseFailed(int)
{
	if (loading)
		errorText = "Could not load user info: " + Client::Ref().GetLastError();
	else if (saving)
		errorText = "Could not save user info: " + Client::Ref().GetLastError();
	else
		return;
	// Only records the failure; OnTick shows the message. The loading or saving flag stays set, so
	// OnTick can still tell which request failed and Save stays blocked until the message is
	// dismissed.
	doError = true;
}

void ProfileActivity::OnTick(float)
{
	if (saved)
	{
		// Exiting can delete the window, so no member may be touched after this call.
		Exit();
		return;
	}
	if (!doError)
		return;
	// Cleared before the message opens, so later ticks do not open it again.
	doError = false;
	if (saving)
	{
		// A refused save keeps the window and the edits, so the user can try again.
		ErrorMessage::Blocking("Error", errorText, [this] { saveFailed(); });
		return;
	}
	// The dismissal comes in the message's own event, not one of this window's, so the
	// window is taken off the screen and deleted here rather than at the end of an event.
	ErrorMessage::Blocking("Error", errorText, [this] {
		Hide();
		delete this;
	});
}

void ProfileActivity::OnDraw()
{
	Graphics *g = GetGraphics();
	g->clearrect(Position.X - 2, Position.Y - 2, W + 3, H + 3);
	g->drawrect(Position.X, Position.Y, W, H, 255, 255, 255, 255);
}

// Every way of leaving closes the window alike, without asking about edits that were not saved.
void ProfileActivity::OnTryExit(ExitMethod)
{
	Exit();
}
