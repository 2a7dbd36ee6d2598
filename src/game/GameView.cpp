// The game view's construction, its bottom bar and split buttons, the model's notifications
// that concern them, the notification buttons, the log, the save to place and the quit prompt.
#include "common/Singleton.h"
#include "game/GameView.h"

#include <algorithm>

#include "client/Client.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "client/ServerRecords.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "game/Notification.h"
#include "game/Tool.h"
#include "game/ToolButton.h"
#include "graphics/Graphics.h"
#include "graphics/Renderer.h"
#include "graphics/SaveRenderer.h"
#include "graphics/VideoBuffer.h"
#include "ui/ConfirmPrompt.h"
#include "ui/Engine.h"
#include "ui/Style.h"

namespace
{
// The window is 17 wider and 40 taller than the 612 x 384 field, which leaves room for the
// right-hand column and for the strip holding the scroll bar and the bottom bar.
constexpr int WindowWidth = 629, WindowHeight = 424;
constexpr int BarY = WindowHeight - 16; // 408: the bottom bar's row
// NotifyLogChanged drops the oldest line once this count is passed.
constexpr int LogCapacity = 20;
constexpr int LogLineTicks = 600;
// NotifySaveChanged uses these for vote buttons in their disabled state: once a vote is cast both
// buttons are disabled, so the vote can only show through the disabled background.
const ui::Colour VotedUp(0, 108, 10), VotedDown(108, 0, 10), NoVote(0, 0, 0), DisabledVoteBorder(100, 100, 100);

// Actions of the bottom bar: each holds the view and calls its controller.
template<class Fn>
class ViewAction : public ui::ButtonAction
{
	GameView *view;
	Fn fn;

public:
	ViewAction(GameView *view, Fn fn) : view(view), fn(fn) {}
	void ActionCallback(ui::Button *sender) override { fn(view, sender); }
};

// Deduces Fn from the argument, since a lambda's type can't be written out by the caller. The
// controller is looked up when the button is clicked, so an action may be made before
// AttachController has run.
template<class Fn>
ui::ButtonAction *Action(GameView *view, Fn fn)
{
	return new ViewAction<Fn>(view, fn);
}

// Needs its own class because ViewAction overrides only the main click, and this button also has
// an alternate click that opens the save preview.
class ReloadAction : public ui::ButtonAction
{
	GameView *view;

public:
	explicit ReloadAction(GameView *view) : view(view) {}
	void ActionCallback(ui::Button *) override { view->GetController()->ReloadSim(); }
	void AltActionCallback(ui::Button *) override { view->GetController()->OpenSavePreview(); }
};

// Both halves decide between disk and server at the moment of the click, so a login or a Ctrl
// press after construction counts. Disk is chosen when Ctrl is held or nobody is signed in. The
// flag to OpenLocalSaveWindow is true for the left half, whose tooltip promises an overwrite, and
// false for the right. SetSaveButtonTooltips tests the same two conditions, so change them
// together.
class SaveSimulationAction : public SplitButtonAction
{
	GameView *view;

public:
	explicit SaveSimulationAction(GameView *view) : view(view) {}
	void ActionCallbackLeft(ui::Button *) override
	{
		GameController *c = view->GetController();
		if (view->CtrlHeld() || !Client::Ref().GetAuthUser().UserID)
			c->OpenLocalSaveWindow(true);
		else
			c->SaveAsCurrent();
	}
	void ActionCallbackRight(ui::Button *) override
	{
		GameController *c = view->GetController();
		if (view->CtrlHeld() || !Client::Ref().GetAuthUser().UserID)
			c->OpenLocalSaveWindow(false);
		else
			c->OpenSaveWindow();
	}
};

class LoginAction : public SplitButtonAction
{
	GameView *view;

public:
	explicit LoginAction(GameView *view) : view(view) {}
	void ActionCallbackLeft(ui::Button *) override { view->GetController()->OpenLogin(); }
	void ActionCallbackRight(ui::Button *) override { view->GetController()->OpenProfile(); }
};

// Borrows the notification from the model's list and never deletes it. NotifyNotificationsChanged
// makes new buttons, with new actions, whenever the list changes.
class NotificationButtonAction : public ui::ButtonAction
{
	Notification *notification;

public:
	explicit NotificationButtonAction(Notification *n) : notification(n) {}
	void ActionCallback(ui::Button *) override { notification->Action(); }
};

// Both kinds of click dismiss the notification. Removing it can rebuild the notification buttons
// while this callback is still running on one of them, which is why they are discarded and not
// deleted on the spot.
class CloseNotificationButtonAction : public ui::ButtonAction
{
	GameView *view;
	Notification *notification;

public:
	CloseNotificationButtonAction(GameView *view, Notification *n) : view(view), notification(n) {}
	void ActionCallback(ui::Button *) override { view->GetController()->RemoveNotification(notification); }
	void AltActionCallback(ui::Button *) override { view->GetController()->RemoveNotification(notification); }
};

class ExitConfirmation : public ConfirmDialogueCallback
{
public:
	void ConfirmCallback(ConfirmPrompt::DialogueResult result) override
	{
		// Any other result leaves the game running; the prompt needs no further handling here.
		if (result == ConfirmPrompt::Accepted)
			Singleton<ui::Engine>::Ref().Exit();
	}
};

// Fixes the row and the height of 15, so callers choose only x and width. The button isn't on the
// window until the caller passes it to AddComponent.
ui::Button *BarButton(int x, int width, std::string text, std::string toolTip, Icon icon)
{
	auto *button = new ui::Button(ui::Point(x, BarY), ui::Point(width, 15), text, toolTip);
	button->SetIcon(icon);
	return button;
}
}

// The base button keeps the left half's tooltip and this class the right half's. The split is an
// offset from the button's left edge, not a window coordinate.
SplitButton::SplitButton(ui::Point position, ui::Point size, std::string text, std::string toolTip, std::string toolTip2, int split) :
	ui::Button(position, size, text, toolTip), splitPosition(split), toolTip2(toolTip2)
{
}

SplitButton::~SplitButton()
{
	delete splitAction;
}

void SplitButton::SetSplitActionCallback(SplitButtonAction *action)
{
	// Without this test, setting the action already in place would delete it and then store the
	// dangling pointer. Null is accepted: it removes the action, and OnMouseUnclick checks for it.
	if (action == splitAction)
		return;
	delete splitAction;
	splitAction = action;
}

void SplitButton::TextPosition(std::string text)
{
	ui::Button::TextPosition(text);
	// The shift has to follow the base call, which works out the position being adjusted.
	textPosition.X += 3;
}

void SplitButton::Draw(const ui::Point &screenPos)
{
	ui::Button::Draw(screenPos);
	// The divider stops one pixel short of the top and bottom edges. For the save button (x 37, y
	// 408, height 15, split 19) it runs at x 56 from y 409 to 421.
	if (showSplit)
		GetGraphics()->draw_line(screenPos.X + splitPosition, screenPos.Y + 1, screenPos.X + splitPosition,
			screenPos.Y + Size.Y - 2, 180, 180, 180, 255);
}

void SplitButton::OnMouseClick(int x, int y, unsigned button)
{
	ui::Button::OnMouseClick(x, y, button);
	// The half is fixed at the press and from x alone, whether or not the split is shown. Both
	// flags are cleared first so that a half armed by an earlier press can't fire on this release.
	rightArmed = leftArmed = false;
	if (x < splitPosition)
		leftArmed = true;
	else
		rightArmed = true;
}

void SplitButton::OnMouseUnclick(int x, int y, unsigned button)
{
	// Uses the half that was armed by the press, even if the pointer has since crossed the split.
	// The base handler runs last, so isButtonDown is read before that handler can change it.
	if (isButtonDown)
	{
		if (leftArmed && Enabled && splitAction)
			splitAction->ActionCallbackLeft(this);
		else if (rightArmed && Enabled && splitAction)
			splitAction->ActionCallbackRight(this);
	}
	ui::Button::OnMouseUnclick(x, y, button);
}

void SplitButton::OnMouseEnter(int x, int y)
{
	// The base handler isn't called here, so the inside flag has to be set by hand.
	isMouseInside = true;
	if (Enabled)
		SetToolTip(x, y);
}

void SplitButton::OnMouseHover(int x, int y)
{
	SetToolTip(x, y);
}

void SplitButton::SetToolTip(int x, int)
{
	// With the split hidden, the right tooltip serves the whole button. At split 19, x 10 gives
	// the left text while the split shows and the right text when it doesn't; code that hides the
	// split must therefore put the full description in the right tooltip.
	std::string text = x < splitPosition && showSplit ? toolTip : toolTip2;
	if (text.empty() || !GetParentWindow())
		return;
	GetParentWindow()->ToolTip(Position, text);
}

// A hex escape swallows every hex digit after it, so a colour letter from a to f directly behind
// \x08 would need the string literal to be broken between them.
std::string GameView::IntroText()
{
	// \x08 and a letter pick a colour of the built-in font; \x7F draws a rule segment.
	return "\x08lVellisand (LibRetro) - Version 92.5 - https://vellisand.org, #vellisand on the project's chat\n"
	       "\x7F\x7F\x7F\x7F\x7F\x7F\x7F\x7F\x7F\x7F\x7F\x7F\x7F\x7F\x7F\x7F\x7F\x7F\x7F\n"
	       "\n"
	       "\x08gControl+C/V/X are Copy, Paste and cut respectively.\n"
	       "\x08gTo choose a material, hover over one of the icons on the right, it will show a selection of elements in that group.\n"
	       "\x08gPick your material from the menu using mouse left/right buttons.\n"
	       "Draw freeform lines by dragging your mouse left/right button across the drawing area.\n"
	       "Shift+drag will create straight lines of particles.\n"
	       "Ctrl+drag will result in filled rectangles.\n"
	       "Ctrl+Shift+click will flood-fill a closed area.\n"
	       "Use the mouse scroll wheel, or '[' and ']', to change the tool size for particles.\n"
	       "Middle click or Alt+Click to \"sample\" the particles.\n"
	       "Ctrl+Z will act as Undo.\n"
	       "\n"
	       "\x08oUse 'Z' for a zoom tool. Click to make the drawable zoom window stay around. Use the wheel to change the zoom strength.\n"
	       "The spacebar can be used to pause physics. Use 'F' to step ahead by one frame.\n"
	       "Use 'S' to save parts of the window as 'stamps'. 'L' loads the most recent stamp, 'K' shows a library of stamps you saved.\n"
	       "Use 'P' to take a screenshot and save it into the current directory.\n"
	       "Use 'H' to toggle the HUD. Use 'D' to toggle debug mode in the HUD.\n"
	       "\n"
	       "Contributors: \x08gThe Vellisand developers, who wrote the simulation, the elements and the interface\n"
	       "\x08gThanks to everyone who tried the early builds and reported what broke\n"
	       "\x08gand to the players who share their saves\n"
	       "\n"
	       "\x08gTo use online features such as saving, you need to register at: \x08rthe save server's registration page\n"
	       "\n"
	       "\x08t92.5.336 LIN32 LibRetro";
}

// Runs before a controller is attached or the model has reported anything, so the labels set here
// are placeholders until the first notifications arrive.
GameView::GameView() : ui::Window(ui::Point(0, 0), ui::Point(WindowWidth, WindowHeight)), introMessage(IntroText())
{
	// Sits in the gap between the field, which ends at 384, and the bottom bar at 408. The full
	// field width is only a starting value; updateToolButtonScroll sizes it later.
	scrollBar = new ui::Button(ui::Point(0, 405), ui::Point(FieldWidth, 2), "", "");
	scrollBar->Appearance.BorderHover = ui::Colour(200, 200, 200);
	scrollBar->Appearance.BorderActive = ui::Colour(200, 200, 200);
	scrollBar->Appearance.HorizontalAlign = ui::Appearance::AlignCentre;
	scrollBar->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	AddComponent(scrollBar);

	searchButton = BarButton(1, 17, "", "Find & open a simulation. Hold Ctrl to load offline saves.", IconOpen);
	searchButton->SetTogglable(false);
	searchButton->SetActionCallback(Action(this, [](GameView *v, ui::Button *) {
		if (v->CtrlHeld())
			v->GetController()->OpenLocalBrowse();
		else
			v->GetController()->OpenSearch("");
	}));
	AddComponent(searchButton);

	reloadButton = BarButton(19, 17, "", "Reload the simulation", IconReload);
	reloadButton->Appearance.Inset.Left += 2;
	reloadButton->SetActionCallback(new ReloadAction(this));
	AddComponent(reloadButton);

	// The tooltips are left empty because SetSaveButtonTooltips picks them by login and Ctrl
	// state. It dereferences saveButton, so it can be called only once this is assigned.
	saveButton = new SplitButton(ui::Point(37, BarY), ui::Point(150, 15), "[untitled simulation]", "", "", 19);
	saveButton->SetIcon(IconSave);
	saveButton->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	saveButton->SetSplitActionCallback(new SaveSimulationAction(this));
	AddComponent(saveButton);
	SetSaveButtonTooltips();

	// Covers x 188 to 226, so its last column is also the first column of the dislike button and
	// the pair reads as one control.
	upVoteButton = BarButton(188, 39, "", "Like this save", IconVoteUp);
	upVoteButton->Appearance.Inset.Top += 2;
	upVoteButton->Appearance.Inset.Left += 2;
	upVoteButton->SetActionCallback(Action(this, [](GameView *v, ui::Button *) { v->GetController()->Vote(1); }));
	AddComponent(upVoteButton);

	downVoteButton = BarButton(226, 15, "", "Dislike this save", IconVoteDown);
	downVoteButton->Appearance.Inset.Bottom += 2;
	downVoteButton->Appearance.Inset.Left += 2;
	downVoteButton->SetActionCallback(Action(this, [](GameView *v, ui::Button *) { v->GetController()->Vote(-1); }));
	AddComponent(downVoteButton);

	tagSimulationButton = BarButton(242, 227, "[no tags set]", "Add simulation tags", IconTag);
	tagSimulationButton->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	tagSimulationButton->SetActionCallback(Action(this, [](GameView *v, ui::Button *) { v->GetController()->OpenTags(); }));
	AddComponent(tagSimulationButton);

	// From here on buttons are placed from the window's right edge. This one starts at 629 - 159 =
	// 470, one pixel after the tag button ends (242 + 227 = 469).
	clearSimButton = BarButton(WindowWidth - 159, 17, "", "Erase everything", IconNew);
	clearSimButton->Appearance.Inset.Left += 2;
	clearSimButton->SetActionCallback(Action(this, [](GameView *v, ui::Button *) { v->GetController()->ClearSim(); }));
	AddComponent(clearSimButton);

	loginButton = new SplitButton(ui::Point(WindowWidth - 141, BarY), ui::Point(92, 15), "[sign in]",
		"Sign into simulation server", "Edit Profile", 19);
	loginButton->SetIcon(IconLogin);
	loginButton->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	loginButton->SetSplitActionCallback(new LoginAction(this));
	AddComponent(loginButton);

	simulationOptionButton = BarButton(WindowWidth - 48, 15, "", "Simulation options", IconSimulationSettings);
	simulationOptionButton->Appearance.Inset.Left += 2;
	simulationOptionButton->SetActionCallback(Action(this, [](GameView *v, ui::Button *) { v->GetController()->OpenOptions(); }));
	AddComponent(simulationOptionButton);

	displayModeButton = BarButton(WindowWidth - 32, 15, "", "Renderer options", IconRenderSettings);
	displayModeButton->Appearance.Inset.Left += 2;
	displayModeButton->SetActionCallback(Action(this, [](GameView *v, ui::Button *) { v->GetController()->OpenRenderOptions(); }));
	AddComponent(displayModeButton);

	pauseButton = BarButton(WindowWidth - 16, 15, "", "Pause/Resume the simulation", IconPause);
	pauseButton->SetTogglable(true);
	// Passes on the button's own toggle state. NotifyPausedChanged writes the model's state back,
	// so the button also follows a pause made by other means.
	pauseButton->SetActionCallback(Action(this, [](GameView *v, ui::Button *b) { v->GetController()->SetPaused(b->GetToggleState()); }));
	AddComponent(pauseButton);

	// The destructor dereferences colourPickerButton without a null test, so this call has to
	// create it.
	BuildColumnAndPickerButtons();
}

GameView::~GameView()
{
	// Discarded buttons are off the window and normally wait for the next tick, which won't come
	// any more.
	DeleteDiscardedButtons();
	// The decoration buttons belong to the window only while they are shown.
	if (!colourPickerButton->GetParentWindow())
		delete colourPickerButton;
	for (ToolButton *button : colourPresetButtons)
		if (!button->GetParentWindow())
			delete button;
	delete placeThumbnail;
}

void GameView::SetDebugHUD(bool on)
{
	debugHud = on;
	// Until NotifyRendererChanged has supplied a renderer, only the view's own flag is stored.
	if (renderer)
		renderer->debugMode = on;
}

void GameView::BeginStampSelection()
{
	selectMode = SelectStamp;
	// A point outside the field stands for no corner chosen yet. Clearing mouseDown along with it
	// keeps a press made before this mode from counting as part of the selection.
	selectStart = selectEnd = ui::Point(-1, -1);
	mouseDown = false;
	// The literal is split after \x10 because the C of "Click" is a hex digit and would otherwise
	// be read as part of the escape.
	buttonTipText = "\x0F\xEF\xEF\x10"
	                "Click-and-drag to specify an area to create a stamp (right click = cancel)";
	buttonTipLevel = 120;
}

void GameView::ExitPrompt()
{
	new ConfirmPrompt("You are about to quit", "Are you sure you want to exit the game?", new ExitConfirmation());
}

void GameView::NotifyRendererChanged(GameModel *sender)
{
	// The pointer is borrowed, so it must be refreshed by this notification whenever the model
	// swaps its renderer. The brush below follows the same rule.
	renderer = sender->GetRenderer();
}

// The view keeps no pointer to the simulation, so there is nothing to refresh.
void GameView::NotifySimulationChanged(GameModel *)
{
}

void GameView::NotifyPausedChanged(GameModel *sender)
{
	pauseButton->SetToggleState(sender->GetPaused());
}

void GameView::NotifyBrushChanged(GameModel *sender)
{
	brush = sender->GetBrush();
}

void GameView::NotifyZoomChanged(GameModel *sender)
{
	zoomOn = sender->GetZoomEnabled();
}

void GameView::NotifyLastToolChanged(GameModel *sender)
{
	// There may be no last tool, in which case both flags become false. The prefix is accepted
	// anywhere in the identifier, not just at its start.
	Tool *last = sender->GetLastTool();
	lastToolIsWall = last && last->blocky;
	lastToolIsTool = last && last->GetIdentifier().find("DEFAULT_TOOL_") != std::string::npos;
}

void GameView::NotifyUserChanged(GameModel *sender)
{
	User user = sender->GetUser();
	if (user.UserID)
	{
		loginButton->SetText(user.Username);
		// Signed out, the split is hidden and the right tooltip covers the whole button, hence the
		// sign-in text goes there.
		loginButton->SetShowSplit(true);
		loginButton->SetRightToolTip("Edit profile");
	}
	else
	{
		loginButton->SetText("[sign in]");
		loginButton->SetShowSplit(false);
		loginButton->SetRightToolTip("Sign in to simulation server");
	}
	// Set for signed-out users too: it marks that the user state has been reported once. It has to
	// precede NotifySaveChanged, which reads it and is run again because votes, split and tooltips
	// all depend on the user.
	saveButtonEnabled = true;
	NotifySaveChanged(sender);
}

void GameView::NotifySaveChanged(GameModel *sender)
{
	// Shared by the two cases without a server record. It also resets the colours and tags that a
	// previously shown save may have left behind.
	auto noVotes = [this] {
		upVoteButton->Enabled = downVoteButton->Enabled = false;
		upVoteButton->Appearance.BackgroundDisabled = downVoteButton->Appearance.BackgroundDisabled = NoVote;
		upVoteButton->Appearance.BorderDisabled = downVoteButton->Appearance.BorderDisabled = DisabledVoteBorder;
		tagSimulationButton->Enabled = false;
		tagSimulationButton->SetText("[no tags set]");
	};
	User user = sender->GetUser();
	// A save record takes precedence over a local file; the file is looked at only when there is
	// no record.
	if (SaveInfo *save = sender->GetSave())
	{
		// Shortens the intro but never prolongs it: 2048 ticks become 50, while 30 stay 30.
		introTicks = std::min(introTicks, 50);
		saveButton->SetText(save->GetName());
		saveButton->SetShowSplit(save->GetSaveUserName() == user.Username);
		reloadButton->Enabled = true;
		// Voting needs a save with a nonzero ID and a signed-in user. With a vote of 1 already
		// cast, both buttons are disabled, the like button turns green and the dislike button
		// stays black.
		bool known = save->GetID() && user.UserID;
		upVoteButton->Enabled = downVoteButton->Enabled = known && save->GetVote() == 0;
		upVoteButton->Appearance.BackgroundDisabled = known && save->GetVote() == 1 ? VotedUp : NoVote;
		downVoteButton->Appearance.BackgroundDisabled = known && save->GetVote() == -1 ? VotedDown : NoVote;
		// For a signed-in user a disabled button keeps its normal border, so a cast vote doesn't
		// look greyed out.
		if (user.UserID)
		{
			upVoteButton->Appearance.BorderDisabled = upVoteButton->Appearance.BorderInactive;
			downVoteButton->Appearance.BorderDisabled = downVoteButton->Appearance.BorderInactive;
		}
		else
			upVoteButton->Appearance.BorderDisabled = downVoteButton->Appearance.BorderDisabled = DisabledVoteBorder;
		tagSimulationButton->Enabled = save->GetID() != 0;
		std::string tags;
		// The separator is added only once some text exists, so two tags "a" and "b" give "a b"
		// with no leading space.
		for (const std::string &tag : save->GetTags())
			tags += (tags.empty() ? "" : " ") + serverrecord::ShownText(tag);
		tagSimulationButton->SetText(save->GetID() && !tags.empty() ? tags : "[no tags set]");
		// Records what is open: 1 for a save record, 2 for a local file, 0 for neither.
		saveKind = 1;
	}
	else if (SaveFile *file = sender->GetSaveFile())
	{
		// A local file has a separate overwrite half only while Ctrl is held.
		saveButton->SetShowSplit(ctrlHeld);
		saveButton->SetText(file->GetDisplayName());
		reloadButton->Enabled = true;
		noVotes();
		saveKind = 2;
	}
	else
	{
		saveButton->SetShowSplit(false);
		saveButton->SetText("[untitled simulation]");
		reloadButton->Enabled = false;
		noVotes();
		saveKind = 0;
	}
	// Ctrl enables the button even before the first user notification, since saving to disk needs
	// no login. The tooltips come last because they depend on the split state set above.
	saveButton->Enabled = saveButtonEnabled || ctrlHeld;
	SetSaveButtonTooltips();
}

void GameView::SetSaveButtonTooltips()
{
	// Asks the client and not the model, because the constructor calls this before any model has
	// reported. Signed out comes first, so Ctrl makes no difference to the text then.
	if (!Client::Ref().GetAuthUser().UserID)
		saveButton->SetToolTips("Overwrite the open simulation on your hard drive.",
			"Save the simulation to your hard drive. Login to save online.");
	else if (ctrlHeld)
		saveButton->SetToolTips("Overwrite the open simulation on your hard drive.", "Save the simulation to your hard drive.");
	else if (saveButton->GetShowSplit())
		saveButton->SetToolTips("Re-upload the current simulation", "Modify simulation properties");
	else
		saveButton->SetToolTips("Re-upload the current simulation", "Upload a new simulation. Hold Ctrl to save offline.");
}

void GameView::NotifyNotificationsChanged(GameModel *sender)
{
	// The old buttons must go through DiscardButton, as one of them may be handling the click that
	// led here.
	for (ui::Component *button : notificationButtons)
		DiscardButton(button);
	notificationButtons.clear();
	// The first notification is lowest and later ones stack upwards at 361, 344, 327 and so on: 15
	// for the button and 2 for the gap.
	int y = 361;
	for (Notification *notification : sender->GetNotifications())
	{
		int width = Graphics::textwidth(notification->Message.c_str());
		// Right-aligned for any text width: a width of 100 gives x 482 and size 108, ending at
		// 590, two pixels before the close button.
		auto *message = new ui::Button(ui::Point(582 - width, y), ui::Point(width + 8, 15), notification->Message, "");
		message->SetActionCallback(new NotificationButtonAction(notification));
		auto *close = new ui::Button(ui::Point(592, y), ui::Point(15, 15), "\xAA", "");
		close->Appearance.Inset.Left -= 1;
		close->Appearance.Inset.Top -= 1;
		close->SetActionCallback(new CloseNotificationButtonAction(this, notification));
		for (ui::Button *button : {message, close})
		{
			button->Appearance.BorderHover = ui::Colour(255, 175, 0);
			button->Appearance.TextHover = ui::Colour(255, 175, 0);
			button->Appearance.BorderInactive = style::Colour::WarningTitle;
			button->Appearance.TextInactive = style::Colour::WarningTitle;
			AddComponent(button);
			notificationButtons.push_back(button);
		}
		y -= 17;
	}
}

void GameView::NotifyLogChanged(GameModel *, std::string entry)
{
	// New lines go in front, so when a 21st arrives the one dropped from the back is the oldest.
	logLines.push_front({entry, LogLineTicks});
	if ((int)logLines.size() > LogCapacity)
		logLines.pop_back();
}

void GameView::NotifyToolTipChanged(GameModel *sender)
{
	toolTipText = sender->GetToolTip();
}

void GameView::NotifyInfoTipChanged(GameModel *sender)
{
	infoTipText = sender->GetInfoTip();
	// The countdown restarts on every notification, even if the text is the same as before.
	infoTipTicks = 120;
}

void GameView::NotifyPlaceSaveChanged(GameModel *sender)
{
	delete placeThumbnail;
	// Cleared at once because the early return below would otherwise leave a dangling pointer for
	// the destructor to delete again. The offset is reset too, as it belonged to the previous
	// save.
	placeThumbnail = nullptr;
	placeOffset = ui::Point(0, 0);
	if (!sender->GetPlaceSave())
	{
		// Ends whichever selection mode was active, not just placing.
		selectMode = SelectNone;
		return;
	}
	placeThumbnail = SaveRenderer::Ref().Render(sender->GetPlaceSave(), true, true);
	selectMode = SelectPlace;
	// Puts the preview at the pointer's current field position, so it doesn't have to wait for the
	// next mouse move.
	selectEnd = cursorField;
}
