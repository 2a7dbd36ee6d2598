// The tag editor's window: its layout, the rows of the current tags, adding and removing tags
// with their error dialogs, and its frame.
#include "screens/online/tags/TagsView.h"

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "client/ServerRecords.h"
#include "common/Singleton.h"
#include "graphics/Graphics.h"
#include "screens/online/tags/TagsController.h"
#include "screens/online/tags/TagsModel.h"
#include "screens/online/tags/TagsModelException.h"
#include "ui/Button.h"
#include "ui/ErrorMessage.h"
#include "ui/Label.h"
#include "ui/Textbox.h"

namespace
{
// Rebuilds the tag rows from the model's save on each notification instead of editing them in
// place. Adding or removing a tag goes through the controller to the model, which calls the server
// and, on success, notifies this view again. A refusal arrives as a TagsModelException, which is
// caught here and shown in a dialog. The controller has to be attached before an action runs,
// because the actions use it without a null check.
class CloseAction : public ui::ButtonAction
{
	TagsView *view;

public:
	explicit CloseAction(TagsView *view) : view(view) {}
	void ActionCallback(ui::Button *) override { view->GetController()->Exit(); }
};

class AddTagAction : public ui::ButtonAction
{
	TagsView *view;

public:
	explicit AddTagAction(TagsView *view) : view(view) {}
	void ActionCallback(ui::Button *) override { view->addTag(); }
};

class DeleteTagAction : public ui::ButtonAction
{
	TagsView *view;
	std::string tag;

public:
	DeleteTagAction(TagsView *view, std::string tag) : view(view), tag(std::move(tag)) {}
	void ActionCallback(ui::Button *) override
	{
		try
		{
			// A refusal is thrown before the model notifies its views, so the rows stay as they
			// were.
			view->GetController()->RemoveTag(tag);
		}
		catch (const TagsModelException &e)
		{
			new ErrorMessage("Could not remove tag", e.message, nullptr);
		}
	}
};

void AlignMiddleLeft(ui::Component *component)
{
	component->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	component->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
}

// Authors manage the tags of their own saves, administrators and moderators those of anyone;
// the server checks again.
bool MayRemoveTags(const SaveInfo &save)
{
	// A zero UserID means nobody is logged in, so a matching name alone is not enough.
	User user = Singleton<Client>::Ref().GetAuthUser();
	if (user.UserID && user.Username == save.GetSaveUserName())
		return true;
	return user.UserElevation == User::ElevationAdmin || user.UserElevation == User::ElevationMod;
}
}

TagsView::TagsView() : ui::Window(ui::Point(-1, -1), ui::Point(195, 250)), controller(nullptr)
{
	closeButton = new ui::Button(ui::Point(0, Size.Y - 16), ui::Point(195, 16), "Close");
	AlignMiddleLeft(closeButton);
	closeButton->SetActionCallback(new CloseAction(this));
	AddComponent(closeButton);
	CancelButton = closeButton;

	titleLabel = new ui::Label(ui::Point(5, 5), ui::Point(185, 28),
		"Manage tags:    \bgTags are only to \nbe used to improve search results");
	titleLabel->Appearance.VerticalAlign = ui::Appearance::AlignTop;
	titleLabel->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	titleLabel->SetMultiline(true);
	AddComponent(titleLabel);

	tagInput = new ui::Textbox(ui::Point(8, Size.Y - 40), ui::Point(Size.X - 60, 16), "", "[new tag]");
	tagInput->Appearance.icon = IconTag;
	AlignMiddleLeft(tagInput);
	AddComponent(tagInput);

	// The input line spans x = 8 to 143 in the 195-pixel window, so this button starts at 147 and
	// ends at 187, leaving the same 8-pixel margin on the right as on the left.
	addButton = new ui::Button(ui::Point(tagInput->Position.X + tagInput->Size.X + 4, tagInput->Position.Y),
		ui::Point(40, 16), "Add");
	addButton->SetIcon(IconAdd);
	AlignMiddleLeft(addButton);
	addButton->SetActionCallback(new AddTagAction(this));
	// Only a logged-in user can add tags; the check is made once, when the editor opens.
	if (!Singleton<Client>::Ref().GetAuthUser().UserID)
		addButton->Enabled = false;
	AddComponent(addButton);
}

void TagsView::NotifyTagsChanged(TagsModel *model)
{
	for (ui::Component *row : tagRows)
	{
		// The window has to let go of a row before it is deleted, or it would keep a dangling
		// pointer.
		RemoveComponent(row);
		delete row;
	}
	tagRows.clear();

	SaveInfo *save = model->GetSave();
	// The notification sent by AddObserver ends here when no save is set yet. The old rows are
	// already gone by then, so a missing save shows an empty list.
	if (!save)
		return;
	bool mayRemove = MayRemoveTags(*save);
	int i = 0;
	// Rows are 16 pixels apart: the third tag, i = 2, has its label at y = 67 and its button at y
	// = 69, which centres the 12-pixel button on the 16-pixel label.
	for (const std::string &tag : save->GetTags())
	{
		// Shown as the preview shows server texts; the remove button keeps the tag as it is.
		ui::Label *label = new ui::Label(ui::Point(35, 35 + 16 * i), ui::Point(120, 16), serverrecord::ShownText(tag));
		AlignMiddleLeft(label);
		tagRows.push_back(label);
		AddComponent(label);
		if (mayRemove)
		{
			ui::Button *remove = new ui::Button(ui::Point(15, 37 + 16 * i), ui::Point(11, 12));
			remove->Appearance.Border = ui::Border(0);
			remove->Appearance.Inset.Top += 2;
			remove->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
			remove->Appearance.HorizontalAlign = ui::Appearance::AlignCentre;
			remove->SetIcon(IconDelete);
			// The action keeps its own copy of the tag, because a successful change replaces the
			// list this loop reads.
			remove->SetActionCallback(new DeleteTagAction(this, tag));
			tagRows.push_back(remove);
			AddComponent(remove);
		}
		i++;
	}
}

void TagsView::addTag()
{
	// Shorter tags are refused here, before anything is sent.
	if (tagInput->GetText().size() <= 3)
	{
		// The typed text stays in the box on this path, so it can be extended: "sun" stops here,
		// while "sand" is sent.
		new ErrorMessage("Tag not long enough", "Must be at least 4 letters", nullptr);
		return;
	}
	try
	{
		controller->AddTag(tagInput->GetText());
	}
	catch (const TagsModelException &e)
	{
		new ErrorMessage("Could not add tag", e.message, nullptr);
	}
	// Reached after a refusal as well as after a success, so the box is emptied in both cases.
	tagInput->SetText("");
}

void TagsView::OnDraw()
{
	Graphics *g = GetGraphics();
	// The cleared area begins two pixels outside the window to set it off from what lies behind,
	// and it has to come before the frame, which it would otherwise wipe out.
	g->clearrect(Position.X - 2, Position.Y - 2, Size.X + 3, Size.Y + 3);
	g->drawrect(Position.X, Position.Y, Size.X, Size.Y, 255, 255, 255, 255);
}

void TagsView::OnKeyPress(int key, unsigned short, bool, bool, bool)
{
	if ((key == 13 || key == 271) && IsFocused(tagInput))
		addTag();
}
