// The save preview's window: its components, what the model's notifications put into them,
// the comment box with its warnings, drawing and input.
#include "screens/online/preview/PreviewView.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "client/Client.h"
#include "client/CommentEntry.h"
#include "client/SaveInfo.h"
#include "client/ServerRecords.h"
#include "common/Format.h"
#include "graphics/Graphics.h"
#include "graphics/SaveRenderer.h"
#include "graphics/VideoBuffer.h"
#include "screens/online/preview/PreviewController.h"
#include "screens/online/preview/PreviewModel.h"
#include "screens/online/profile/ProfileActivity.h"
#include "ui/AvatarButton.h"
#include "ui/Button.h"
#include "ui/CopyTextButton.h"
#include "ui/ErrorMessage.h"
#include "ui/Label.h"
#include "ui/ScrollPanel.h"
#include "ui/Style.h"
#include "ui/TextPrompt.h"
#include "ui/Textbox.h"

namespace
{
// Component positions are measured from the window's corner, so H - 19 = 323 is the top of the
// bottom row of buttons, and values above H, such as H + 5, lie below the window's edge. Drawing
// code adds the window's own Position to them.
constexpr int W = PreviewView::Width;
constexpr int H = PreviewView::Height;
// The save's picture fills the top-left quarter.
constexpr int PictureWidth = 306;
constexpr int PictureHeight = 192;

// Buttons made before AttachController reach the controller through the view's field.
template<typename Call>
class ControllerAction : public ui::ButtonAction
{
	// Holds the address of the view's field, not its value: the constructor builds its buttons
	// while that field is still null, and a copied null would stay null after AttachController.
	// The address is read at each click instead.
	PreviewController *const *controller;
	Call call;

public:
	ControllerAction(PreviewController *const *controller, Call call) : controller(controller), call(call) {}
	void ActionCallback(ui::Button *) override
	{
		if (*controller)
			call(*controller);
	}
};

// A function template so that Call is deduced from the argument; the type of a lambda cannot be
// written out by the callers.
template<typename Call>
ui::ButtonAction *OnController(PreviewController *const *controller, Call call)
{
	return new ControllerAction<Call>(controller, call);
}

// Made at the moment Report is clicked, when ControllerAction has already found a controller, so
// it can keep the plain pointer. Closing the prompt with any result but Accepted sends nothing.
class ReportPromptCallback : public TextDialogueCallback
{
	PreviewController *controller;

public:
	explicit ReportPromptCallback(PreviewController *controller) : controller(controller) {}
	void TextCallback(TextPrompt::DialogueResult result, std::string text) override
	{
		if (result == TextPrompt::Accepted)
			controller->Report(text);
	}
};

ui::Button *BottomButton(ui::Point position, ui::Point size, const std::string &text, Icon icon)
{
	ui::Button *button = new ui::Button(position, size, text);
	button->SetIcon(icon);
	button->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	button->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	return button;
}

ui::Label *LeftLabel(ui::Point position, ui::Point size, int vertical)
{
	ui::Label *label = new ui::Label(position, size, "");
	label->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	label->Appearance.VerticalAlign = vertical;
	return label;
}

// User ID 0 stands for nobody being logged in.
bool LoggedIn()
{
	return Client::Ref().GetAuthUser().UserID != 0;
}

// One step of the comment box's animation toward a target.
int StepToward(int value, int target)
{
	// A distance above 4 shrinks by a fifth, cut to a whole number: from 323 toward 300 the
	// difference is -23, so the step is -4 and the result 319. For 4 or less that division would
	// give 0 and the box would stop short, hence the single-pixel steps. The target is reached
	// exactly and never passed.
	int difference = target - value;
	if (difference > 4 || difference < -4)
		return value + difference / 5;
	if (difference)
		return value + (difference > 0 ? 1 : -1);
	return value;
}
}

// Any avatar, the author's or a commenter's, opens that user's profile.
class PreviewView::AvatarAction : public ui::AvatarButtonAction
{
	PreviewView *v;

public:
	explicit AvatarAction(PreviewView *v) : v(v) {}
	void ActionCallback(ui::AvatarButton *sender) override { v->openProfile(sender->GetUserName()); }
};

class PreviewView::AutoCommentSizeAction : public ui::TextboxAction
{
	PreviewView *v;

public:
	explicit AutoCommentSizeAction(PreviewView *v) : v(v) {}
	void TextChangedCallback(ui::Textbox *) override
	{
		// CheckComment has to run first: it sets commentWarningShown, which commentBoxAutoHeight
		// reads to choose between the one-line and the grown layout. In the other order the layout
		// would lag one edit behind the warning.
		v->CheckComment();
		v->commentBoxAutoHeight();
	}
};

class PreviewView::SubmitCommentAction : public ui::ButtonAction
{
	PreviewView *v;

public:
	explicit SubmitCommentAction(PreviewView *v) : v(v) {}
	void ActionCallback(ui::Button *) override { v->submitComment(); }
};

class PreviewView::LoginAction : public ui::ButtonAction
{
	PreviewView *v;

public:
	explicit LoginAction(PreviewView *v) : v(v) {}
	void ActionCallback(ui::Button *) override { v->controller->ShowLogin(); }
};

// Builds what needs neither the controller nor the save. The save-ID strip follows in
// AttachController, and the comment box or login button in NotifyCommentBoxEnabledChanged, so
// those pointers start as null and are tested before use. The avatar preference is read once here,
// because the layout of the author lines and of every comment must agree with whether authorAvatar
// exists.
PreviewView::PreviewView() :
	ui::Window(ui::Point(-1, -1), ui::Point(W, H)), controller(nullptr), renderedSave(nullptr),
	commentActionButton(nullptr), commentBox(nullptr), commentWarning(nullptr), authorAvatar(nullptr),
	copyHintLabel(nullptr), saveIdCaption(nullptr), saveIdButton(nullptr), votesUp(0), votesDown(0),
	viewerIsAuthor(false), loadFailed(false), avatarsShown(Client::Ref().GetPrefBool("ShowAvatars", true)),
	scrollToEnd(false), commentAreaHeight(20), commentBoxTarget{ 310, H - 19, W - 354, 17 },
	commentWarningShown(false)
{
	bool loggedIn = LoggedIn();
	// Open, Fav and Report are 51 wide but placed 50 apart, so neighbours overlap by one pixel and
	// share a border.
	favouriteButton = BottomButton(ui::Point(50, H - 19), ui::Point(51, 19), "Fav", IconFavourite);
	favouriteButton->Enabled = loggedIn;
	favouriteButton->SetActionCallback(OnController(&controller, [](PreviewController *c) { c->FavouriteSave(); }));
	AddComponent(favouriteButton);

	reportButton = BottomButton(ui::Point(100, H - 19), ui::Point(51, 19), "Report", IconReport);
	reportButton->Enabled = loggedIn;
	reportButton->SetActionCallback(OnController(&controller, [](PreviewController *c) {
		new TextPrompt("Report Save",
		               "Things to consider when reporting:\n"
		               "\bw1)\bg When reporting stolen saves, please include the ID of the original save.\n"
		               "\bw2)\bg Do not ask for saves to be removed from front page unless they break the rules.\n"
		               "\bw3)\bg You may report saves for comments or tags too (including your own saves)",
		               "", "[reason]", true, new ReportPromptCallback(c));
	}));
	AddComponent(reportButton);

	openButton = BottomButton(ui::Point(0, H - 19), ui::Point(51, 19), "Open", IconOpen);
	openButton->SetActionCallback(OnController(&controller, [](PreviewController *c) { c->DoOpen(); }));
	AddComponent(openButton);

	browserButton = BottomButton(ui::Point(199, H - 19), ui::Point(108, 19), "Open in browser", IconOpen);
	browserButton->SetActionCallback(OnController(&controller, [](PreviewController *c) { c->OpenInBrowser(); }));
	AddComponent(browserButton);

	// The avatar covers x 4 to 38, so text beside it starts at 39; without avatars it starts at
	// the margin of 5.
	int textX = avatarsShown ? 39 : 5;
	titleLabel = LeftLabel(ui::Point(textX, 196), ui::Point(100, 16), ui::Appearance::AlignMiddle);
	AddComponent(titleLabel);

	// Both variants end at y 321 (232 + 89 or 230 + 91), just above the bottom buttons at 323.
	// Change the start and the height together.
	descriptionLabel = avatarsShown ? LeftLabel(ui::Point(5, 232), ui::Point(296, H - 253), ui::Appearance::AlignTop)
	                                : LeftLabel(ui::Point(5, 230), ui::Point(296, H - 251), ui::Appearance::AlignTop);
	descriptionLabel->SetMultiline(true);
	descriptionLabel->SetTextColour(ui::Colour(180, 180, 180));
	AddComponent(descriptionLabel);

	authorLabel = LeftLabel(ui::Point(textX, 211), ui::Point(avatarsShown ? 180 : 200, 16), ui::Appearance::AlignMiddle);
	AddComponent(authorLabel);

	if (avatarsShown)
	{
		// The name stays empty until NotifySaveChanged sets it, and openProfile ignores an empty
		// name, so an early click does nothing.
		authorAvatar = new ui::AvatarButton(ui::Point(4, 196), ui::Point(34, 34), "");
		authorAvatar->SetActionCallback(new AvatarAction(this));
		AddComponent(authorAvatar);
	}

	viewsLabel = new ui::Label(ui::Point(226, 211), ui::Point(80, 16), "");
	viewsLabel->Appearance.HorizontalAlign = ui::Appearance::AlignRight;
	viewsLabel->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	AddComponent(viewsLabel);

	pageLabel = new ui::Label(ui::Point(391, H + 1), ui::Point(70, 16), "Page 1 of 1");
	AddComponent(pageLabel);

	// The panel spans y 1 to 323, down to the bottom row. Once a comment box exists,
	// animateCommentBox sets this height on every tick.
	commentPanel = new ui::ScrollPanel(ui::Point(307, 1), ui::Point(W - 308, H - commentAreaHeight));
	AddComponent(commentPanel);

	// Words that make the comment box warn about language. Two need a word boundary on one
	// side, so that harmless words containing them pass.
	blockedWords = { "fuck", "shit", "cunt", "bitch", "whore", "asshole", "bastard", "dick ", " cock" };
}

PreviewView::~PreviewView()
{
	if (commentBox)
	{
		// Taken out of the window before the delete, so that the window keeps no pointer to a
		// destroyed component.
		RemoveComponent(commentBox);
		delete commentBox;
	}
	if (commentActionButton)
	{
		RemoveComponent(commentActionButton);
		delete commentActionButton;
	}
	delete renderedSave;
}

// Must run before the first tick, since OnTick uses the controller unchecked. It adds the
// components that need the save ID, and calling it twice would add them twice.
void PreviewView::AttachController(PreviewController *newController)
{
	controller = newController;
	std::string hint = "Click the box below to copy the save ID";
	int t = Graphics::textwidth(hint.c_str());
	copyHintLabel = new ui::Label(ui::Point((W - t - 20) / 2, H + 5), ui::Point(t + 20, 16), hint);
	copyHintLabel->SetTextColour(ui::Colour(150, 150, 150));
	AddComponent(copyHintLabel);

	std::string id = format::NumberToString(controller->GetSaveId());
	int i = Graphics::textwidth(id.c_str());
	// Caption and button are both placed from the measured ID, so they stay together whatever its
	// length. With an ID 40 pixels wide the caption spans 191 to 231 and the button 233 to 283,
	// centred in the window.
	saveIdCaption = new ui::Label(ui::Point((W - i - 20) / 2 - 37, H + 22), ui::Point(40, 16), "Save ID:");
	AddComponent(saveIdCaption);

	saveIdButton = new ui::CopyTextButton(ui::Point((W - i - 10) / 2, H + 20), ui::Point(i + 10, 18), id, copyHintLabel);
	AddComponent(saveIdButton);
}

void PreviewView::openProfile(const std::string &userName)
{
	if (!userName.empty())
		new ProfileActivity(userName);
}

// Can run several times for one save: with no record, with a record that has no GameSave yet, and
// with both. Each run therefore rebuilds the picture and sets the texts afresh.
void PreviewView::NotifySaveChanged(PreviewModel *sender)
{
	delete renderedSave;
	// Cleared at once because the function may return or skip rendering below, and OnDraw would
	// then draw the deleted picture.
	renderedSave = nullptr;
	SaveInfo *save = sender->GetSaveInfo();
	if (!save)
	{
		votesUp = votesDown = 0;
		titleLabel->SetText("");
		authorLabel->SetText("");
		descriptionLabel->SetText("");
		favouriteButton->Enabled = false;
		if (!sender->GetCanOpen())
			openButton->Enabled = false;
		return;
	}
	votesUp = save->GetVotesUp();
	votesDown = save->GetVotesDown();
	titleLabel->SetText(save->GetName());

	// This form is for display only. The avatar and the comparison with the viewer use the name as
	// the record holds it.
	std::string author = serverrecord::ShownText(save->GetSaveUserName());
	// Only the word depends on the comparison; the date shown is dateUpdated in both cases, which
	// for a save never updated equals the creation date.
	std::string dateWord = save->dateCreated == save->dateUpdated ? "Created:" : "Updated:";
	std::string date = format::UnixtimeToDateMini(save->dateUpdated);
	std::string dated = " \bg" + dateWord + " \bw" + date;
	if (avatarsShown)
	{
		authorAvatar->SetUserName(save->GetSaveUserName());
		authorLabel->SetText("\bw" + author + dated);
	}
	else
		authorLabel->SetText("\bgAuthor:\bw " + author + dated);

	User user = Client::Ref().GetAuthUser();
	// The ID test keeps a logged-out viewer with an empty name from matching a record with an
	// empty author. CheckComment uses the result to choose its warnings.
	viewerIsAuthor = user.UserID && user.Username == save->GetSaveUserName();
	viewsLabel->SetText("\bgViews:\bw " + format::NumberToString(save->viewCount));
	descriptionLabel->SetText(save->GetDescription());

	// The button names what a click will do, not the present state. The check for a missing save
	// has to stay after this block, as both branches set Enabled.
	if (save->favourite)
	{
		favouriteButton->Enabled = true;
		favouriteButton->SetText("Unfav");
	}
	else
	{
		favouriteButton->SetText("Fav");
		favouriteButton->Enabled = user.UserID != 0;
	}
	// The record of a missing save stands for nothing one could favour or report.
	if (sender->GetSaveNotFound())
		favouriteButton->Enabled = reportButton->Enabled = false;

	if (GameSave *gameSave = save->GetGameSave())
	{
		renderedSave = Singleton<SaveRenderer>::Ref().Render(gameSave, false, true);
		if (renderedSave && renderedSave->width > 0 && renderedSave->height > 0 &&
		    (renderedSave->width != PictureWidth || renderedSave->height != PictureHeight))
		{
			// The smaller ratio makes both sides fit and keeps the proportions. A 612 x 768
			// picture gives min(0.25, 0.5) = 0.25 and becomes 153 x 192; a 153 x 96 one is
			// enlarged to 306 x 192. OnDraw centres whatever is left over.
			float f = std::min(PictureHeight / (float)renderedSave->height, PictureWidth / (float)renderedSave->width);
			int width = (int)(renderedSave->width * f), height = (int)(renderedSave->height * f);
			if (pixel *scaled = Graphics::resample_img(renderedSave->pixels, renderedSave->width, renderedSave->height,
			                                           width, height))
			{
				// Pixels and dimensions are replaced together, because drawing reads the buffer by
				// width and height. When resampling returns null, the picture keeps its old buffer
				// and size.
				delete[] renderedSave->pixels;
				renderedSave->pixels = scaled;
				renderedSave->width = width;
				renderedSave->height = height;
			}
		}
	}
	else if (!sender->GetCanOpen())
		openButton->Enabled = false;
}

// Rebuilds the whole list from the model's current page. The panel is emptied first, each item
// being removed before its delete so that the panel holds no dangling child.
void PreviewView::NotifyCommentsChanged(PreviewModel *sender)
{
	for (ui::Component *item : commentItems)
	{
		commentPanel->RemoveChild(item);
		delete item;
	}
	commentItems.clear();
	// These labels are also in commentItems and have just been deleted; DoDraw walks this vector
	// and must not find them.
	commentTextLabels.clear();
	commentPanel->InnerSize.X = 0;

	std::vector<CommentEntry *> *comments = sender->GetComments();
	// With no comments loaded the list stays empty, and scrollToEnd is left set for the page still
	// to come.
	if (!comments)
		return;
	User user = Client::Ref().GetAuthUser();
	SaveInfo *save = sender->GetSaveInfo();
	int x = avatarsShown ? 31 : 5;
	// Both layouts end at x 202 (31 + 171 or 5 + 197). That leaves the last 6 of the panel's 208
	// pixels free, the strip OnMouseUp counts as the scroll bar.
	int width = avatarsShown ? W - 345 : W - 319;
	int y = 0;
	for (CommentEntry *comment : *comments)
	{
		if (avatarsShown)
		{
			ui::AvatarButton *avatar = new ui::AvatarButton(ui::Point(2, y + 7), ui::Point(26, 26), comment->authorName);
			avatar->SetActionCallback(new AvatarAction(this));
			commentPanel->AddChild(avatar);
			commentItems.push_back(avatar);
		}
		ui::Label *name = LeftLabel(ui::Point(x, y + 3), ui::Point(width, 16), ui::Appearance::AlignBottom);
		name->SetText(comment->formattedName);
		// The viewer's own comments are yellow and the save author's red. An author reading their
		// own save sees yellow, because this test comes first.
		if (user.UserID && comment->authorName == user.Username)
			name->SetTextColour(ui::Colour(255, 255, 100));
		else if (save && comment->authorName == save->GetSaveUserName())
			name->SetTextColour(ui::Colour(255, 100, 100));
		commentPanel->AddChild(name);
		commentItems.push_back(name);

		// The height of -1 leaves it to the label to size itself to its text. Size.Y is read
		// further down to place the next comment, so the text must be set before that.
		ui::Label *text = LeftLabel(ui::Point(x, y + 21), ui::Point(width, -1), ui::Appearance::AlignTop);
		text->SetMultiline(true);
		text->SetText(comment->text);
		text->SetTextColour(ui::Colour(180, 180, 180));
		commentPanel->AddChild(text);
		commentItems.push_back(text);
		commentTextLabels.push_back(text);
		// A text 30 pixels high moves the next comment down by 50: the text ends at 51 and the
		// next name starts at 53.
		y += text->Size.Y + 20;
	}
	commentPanel->InnerSize = ui::Point(commentPanel->Size.X, y + 4);
	// Done after InnerSize is set, since where the end lies depends on the content's height. The
	// flag is used up here, so later pages open at their top.
	if (scrollToEnd)
	{
		scrollToEnd = false;
		commentPanel->SetScrollPosition(y);
	}
}

void PreviewView::NotifyCommentsPageChanged(PreviewModel *sender)
{
	pageLabel->SetText("Page " + format::NumberToString(sender->GetCommentsPageNum()) + " of " +
	                   format::NumberToString(sender->GetCommentsPageCount()));
}

// Replaces the controls under the comments whenever the model's setting changes: box, Submit
// button and hidden warning in one case, a single login button in the other. Text typed into the
// old box goes with it.
void PreviewView::NotifyCommentBoxEnabledChanged(PreviewModel *sender)
{
	// Takes the pointer by reference so that the field itself becomes null; the other methods use
	// null to tell that there is no comment box. The auto parameter lets it serve three component
	// types.
	auto drop = [this](auto *&component) {
		if (component)
		{
			RemoveComponent(component);
			delete component;
			component = nullptr;
		}
	};
	drop(commentBox);
	drop(commentActionButton);
	drop(commentWarning);
	if (sender->GetCommentBoxEnabled())
	{
		// Reset along with the new box, or animateCommentBox would move it toward the place of a
		// previous, grown one.
		commentBoxTarget = { 310, H - 19, W - 354, 17 };
		commentBox = new ui::Textbox(ui::Point(310, H - 19), ui::Point(W - 354, 17), "", "Add Comment");
		commentBox->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
		commentBox->SetMultiline(true);
		commentBox->SetActionCallback(new AutoCommentSizeAction(this));
		AddComponent(commentBox);

		commentActionButton = new ui::Button(ui::Point(W - 40, H - 19), ui::Point(40, 19), "Submit");
		commentActionButton->SetActionCallback(new SubmitCommentAction(this));
		AddComponent(commentActionButton);

		// Lies where the one-line box lies, so it may be seen only after the box has grown upward
		// and cleared the spot; commentBoxAutoHeight decides that.
		commentWarning = LeftLabel(ui::Point(310, H - 19), ui::Point(W - 354, 16), ui::Appearance::AlignMiddle);
		commentWarning->SetText("If you see this it is a bug");
		commentWarning->SetTextColour(ui::Colour(255, 0, 0));
		commentWarning->Visible = false;
		AddComponent(commentWarning);
	}
	else
	{
		commentActionButton = new ui::Button(ui::Point(306, H - 19), ui::Point(W - 306, 19), "Login to comment");
		commentActionButton->SetActionCallback(new LoginAction(this));
		AddComponent(commentActionButton);
	}
}

// A further error before the tick replaces the text. OnTick looks at the flag right after polling
// the model, so an error raised by that poll is shown in the same tick.
void PreviewView::SaveLoadingError(std::string errorMessage)
{
	loadFailed = true;
	loadErrorText = errorMessage;
}

// Sets only the target, the area height and the warning's visibility; animateCommentBox does the
// moving.
void PreviewView::commentBoxAutoHeight()
{
	if (!commentBox)
		return;
	int t = Graphics::textwidth(commentBox->GetText().c_str());
	// The one-line box is 162 wide, so text up to 147 pixels stays on one line and 148 makes it
	// grow. A warning makes it grow at any length, as it needs the room below.
	if (!commentWarningShown && t + 15 <= W - 354)
	{
		commentAreaHeight = 20;
		commentBox->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
		commentBoxTarget = { 310, H - 19, W - 354, 17 };
		if (commentWarning && commentWarning->Visible)
			commentWarning->Visible = false;
		return;
	}
	commentBox->Appearance.VerticalAlign = ui::Appearance::AlignTop;
	// The height the text needs at the box's present width; the box itself grows by animation.
	int height = commentBox->Size.Y;
	commentBox->AutoHeight();
	int h = commentBox->Size.Y;
	commentBox->Size.Y = height;
	commentAreaHeight = h + 24;
	// For h = 40 the box goes to y 279 with height 42 and ends at 321, above the warning and
	// Submit at 323. That is why it can be 202 wide instead of 162. The casts are needed because
	// braces reject narrowing a non-constant int to float.
	commentBoxTarget = { 310, (float)(H - 23 - h), W - 314, (float)(h + 2) };
	// Waits until the box has moved away: at rest its bottom is at 340, above the limit of 328,
	// while fully grown it is at 321. Calls from animateCommentBox repeat the test while the width
	// changes.
	if (commentWarning && commentWarningShown && !commentWarning->Visible &&
	    commentBox->Position.Y + commentBox->Size.Y < H - 14)
		commentWarning->Visible = true;
}

// Sets the warning's text and flag but never makes it visible; commentBoxAutoHeight does so once
// there is room. The first matching case wins: votes, then stolen saves, then language.
void PreviewView::CheckComment()
{
	if (!commentWarning)
		return;
	std::string text = commentBox->GetText();
	// The searches below are case-sensitive and use lower-case words. The cast is required because
	// tolower is undefined for negative values, which char can hold for non-ASCII bytes.
	for (char &c : text)
		c = (char)tolower((unsigned char)c);
	// Leaves a warning that is already up alone. CheckComment runs on every edit, and without this
	// the random choice would make the wording flicker while typing.
	auto warn = [this](const char *odd, const char *even) {
		if (commentWarningShown)
			return;
		commentWarning->SetText(rand() % 2 ? odd : even);
		commentWarningShown = true;
	};
	// Matches inside words too, so "votes" and "upvote" count. There is one wording and no random
	// choice, so it can simply replace an earlier warning.
	if (viewerIsAuthor && text.find("vote") != std::string::npos)
	{
		commentWarning->SetText("Do not ask for votes");
		commentWarningShown = true;
		return;
	}
	if (!viewerIsAuthor && (text.find("stolen") != std::string::npos || text.find("copied") != std::string::npos))
	{
		warn("Stolen? Report the save instead", "Please report stolen saves");
		return;
	}
	if (CheckSwearing(text))
		warn("Please do not swear", "Bad language may be deleted");
	else
	{
		commentWarningShown = false;
		commentWarning->Visible = false;
	}
}

// Expects lower-case text, as CheckComment passes it. A space in a blocked word must match as
// well: "peacock" passes because its entry needs a space in front.
bool PreviewView::CheckSwearing(std::string text)
{
	for (const std::string &word : blockedWords)
		if (text.find(word) != std::string::npos)
			return true;
	return false;
}

void PreviewView::submitComment()
{
	if (!commentBox)
		return;
	// Kept aside because the box is emptied before sending; if SubmitComment returns false, the
	// text is put back for another try.
	std::string comment = commentBox->GetText();
	commentActionButton->Enabled = false;
	commentBox->SetText("");
	commentBox->SetPlaceholder("Submitting comment");
	FocusComponent(nullptr);
	if (!controller->SubmitComment(comment))
		commentBox->SetText(comment);
	commentBox->SetPlaceholder("Add comment");
	commentActionButton->Enabled = true;
	// The box now holds either nothing or the restored text, so its layout is worked out again.
	commentBoxAutoHeight();
}

// Moves the box one step per tick and lets the panel follow its upper edge.
void PreviewView::animateCommentBox()
{
	if (!commentBox)
		return;
	ui::Point oldSize = commentBox->Size;
	commentBox->Position.X = StepToward(commentBox->Position.X, (int)commentBoxTarget.x);
	commentBox->Position.Y = StepToward(commentBox->Position.Y, (int)commentBoxTarget.y);
	commentBox->Size.X = StepToward(commentBox->Size.X, (int)commentBoxTarget.width);
	commentBox->Size.Y = StepToward(commentBox->Size.Y, (int)commentBoxTarget.height);
	// A new width wraps the text differently and so changes the height it needs; the target is
	// recomputed while the box is still moving. A change of height alone needs only the refresh.
	if (commentBox->Size.X != oldSize.X)
	{
		commentBox->Refresh();
		commentBoxAutoHeight();
		commentBox->resetCursorPosition();
	}
	if (commentBox->Size.Y != oldSize.Y)
		commentBox->Refresh();
	// The panel starts at y 1, so this height ends it exactly at the box's top: 322 for a box at
	// 323.
	commentPanel->Size.Y = commentBox->Position.Y - 1;
}

void PreviewView::OnTick(float)
{
	animateCommentBox();
	controller->Update();
	// A preview that has already handed its save over shows no more errors.
	if (loadFailed && !controller->HasExited)
	{
		// Cleared before the message is shown, so that one failure gives one message.
		loadFailed = false;
		// A local copy lets the lambda capture the controller alone instead of this, so the
		// callback does not read the view.
		PreviewController *c = controller;
		ErrorMessage::Blocking("Error loading save", loadErrorText, [c] { c->Exit(); });
	}
}

void PreviewView::OnDraw()
{
	Graphics *g = GetGraphics();
	int X = Position.X, Y = Position.Y;
	g->clearrect(X - 2, Y - 2, W + 4, H + 4);
	if (renderedSave && renderedSave->pixels)
		g->draw_image(renderedSave, X + (PictureWidth - renderedSave->width) / 2 + 1,
		              Y + (PictureHeight - renderedSave->height) / 2 + 1, 255);
	g->drawrect(X, Y, PictureWidth + 1, PictureHeight + 1, 255, 255, 255, 100);
	g->draw_line(X + PictureWidth, Y + 1, X + PictureWidth, Y + H - 2, 200, 200, 200, 255);

	if (votesUp || votesDown)
	{
		// The larger count sets the scale for both bars, with a minimum of 10 so that a few votes
		// do not fill one.
		float scale = (float)std::max(std::max(votesUp, votesDown), 10);
		auto bar = [scale](int votes) {
			// Both forms amount to votes * 50 / scale. With 100 up and 20 down the bars are 50 and
			// 10 long; with 3 up and none down the scale is 10 and the bar 15.
			float length = scale > 49 ? votes / (scale / 50) : (50 / scale) * votes;
			return std::min((int)length, 50);
		};
		int up = bar(votesUp), down = bar(votesDown);
		g->fillrect(X + 251, Y + 195, 53, 7, 0, 107, 10, 255);
		g->fillrect(X + 251, Y + 201, 53, 7, 107, 10, 0, 255);
		g->drawrect(X + 251, Y + 195, 53, 7, 128, 128, 128, 255);
		g->drawrect(X + 251, Y + 201, 53, 7, 128, 128, 128, 255);
		// Bars are anchored at x 302 and grow to the left: a length of 15 covers 287 to 302.
		g->fillrect(X + 302 - up, Y + 197, up, 3, 57, 187, 57, 255);
		g->fillrect(X + 302 - down, Y + 203, down, 3, 187, 57, 57, 255);
	}
}

// Whatever must lie on top of the components is drawn after the base class has drawn them:
// separators, then the loading box, then the window's outline.
void PreviewView::DoDraw()
{
	ui::Window::DoDraw();
	Graphics *g = GetGraphics();
	int X = Position.X, Y = Position.Y;
	for (ui::Label *label : commentTextLabels)
	{
		// The lines are drawn straight into the window, not by the panel, so the scroll offset is
		// added here and the next test leaves out those above the window or in the comment box's
		// area.
		int y = label->Position.Y + commentPanel->ViewportPosition.Y + label->Size.Y + 4;
		if (y > 0 && y < H - commentAreaHeight)
			g->draw_line(X + 307, Y + y, X + W - 2, Y + y, 255, 255, 255, 100);
	}
	if (controller && controller->GetDoOpen())
	{
		g->fillrect(X + W / 2 - 101, Y + H / 2 - 26, 202, 52, 0, 0, 0, 210);
		g->drawrect(X + W / 2 - 100, Y + H / 2 - 25, 200, 50, 255, 255, 255, 180);
		const char *loading = "Loading save...";
		ui::Colour title = style::Colour::InformationTitle;
		g->drawtext(X + W / 2 - Graphics::textwidth(loading) / 2, Y + H / 2 - 5, loading, title.Red, title.Green,
		            title.Blue, 255);
	}
	g->drawrect(X, Y, W, H, 255, 255, 255, 255);
}

void PreviewView::OnTryExit(ExitMethod)
{
	controller->Exit();
}

// Scrolling on past either end of the list turns the page; the limit is 1 at the bottom and -1 at
// the top. Going back sets scrollToEnd so that reading continues upward, but only if
// PrevCommentPage returned true; otherwise the flag would wait and affect some later page.
void PreviewView::OnMouseWheel(int, int, int amount)
{
	if (amount < 0 && commentPanel->GetScrollLimit() == 1)
		controller->NextCommentPage();
	if (amount > 0 && commentPanel->GetScrollLimit() == -1 && controller->PrevCommentPage())
		scrollToEnd = true;
}

void PreviewView::OnMouseUp(int x, int, unsigned)
{
	// The scroll bar's edge and everything right of it, at any height.
	if (x <= Position.X + commentPanel->Position.X + commentPanel->Size.X - 6)
		return;
	if (commentPanel->GetScrollLimit() == 1)
		controller->NextCommentPage();
	if (commentPanel->GetScrollLimit() == -1 && controller->PrevCommentPage())
		scrollToEnd = true;
}

// These keys act as a click on Open, except while the comment box has the focus. DoAction is
// called directly, so Enabled is tested here.
void PreviewView::OnKeyPress(int key, unsigned short, bool, bool, bool)
{
	if ((key == 13 || key == 271) && !(commentBox && IsFocused(commentBox)) && openButton->Enabled)
		openButton->DoAction();
}
