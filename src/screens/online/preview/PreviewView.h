// PreviewView: the save preview's window, 516 x 342 and centred: the rendered save with its
// vote bars, name, author, date, views and description, the Open, Fav, Report and browser
// buttons, the comment list with the comment box (or a login button) under it, and below the
// window's edge the page indicator and the save-ID strip. PreviewController owns it; it
// observes PreviewModel, whose notifications fill it, and its buttons and keys call the
// controller.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "ui/Window.h"

class PreviewController;
class PreviewModel;
class VideoBuffer;

namespace ui
{
class AvatarButton;
class Button;
class CopyTextButton;
class Label;
class ScrollPanel;
class Textbox;
}

class PreviewView : public ui::Window
{
	class SubmitCommentAction;
	class LoginAction;
	class AutoCommentSizeAction;
	class AvatarAction;

	PreviewController *controller; // not owned
	VideoBuffer *renderedSave;     // owned; fitted into 306 x 192
	ui::Button *openButton;
	ui::Button *browserButton;
	ui::Button *favouriteButton;
	ui::Button *reportButton;
	ui::Button *commentActionButton; // "Submit" when logged in, "Login to comment" when not
	ui::Textbox *commentBox;         // only when logged in
	ui::Label *commentWarning;       // shown under a grown comment box
	ui::Label *titleLabel;
	ui::Label *authorLabel;
	ui::AvatarButton *authorAvatar; // only when avatars are shown
	ui::Label *pageLabel;
	ui::Label *descriptionLabel;
	ui::Label *viewsLabel;
	ui::Label *copyHintLabel;
	ui::Label *saveIdCaption;
	ui::CopyTextButton *saveIdButton;
	ui::ScrollPanel *commentPanel;
	std::vector<ui::Component *> commentItems; // every component of the comment list
	std::vector<ui::Label *> commentTextLabels; // the comment texts, for the separators
	int votesUp;
	int votesDown;
	bool viewerIsAuthor;
	bool loadFailed; // a loading error waits for the next tick
	std::string loadErrorText;
	bool avatarsShown;
	bool scrollToEnd; // show the end of the next comment page (after going back a page)
	int commentAreaHeight;
	struct
	{
		float x, y, width, height;
	} commentBoxTarget; // where the comment box is animated to
	bool commentWarningShown;
	std::set<std::string> blockedWords;

	void animateCommentBox();
	// Opens the user's profile window.
	void openProfile(const std::string &userName);

public:
	static constexpr int Width = 516;
	static constexpr int Height = 342;

	PreviewView();
	~PreviewView() override;

	void AttachController(PreviewController *controller);

	void NotifySaveChanged(PreviewModel *sender);
	void NotifyCommentsChanged(PreviewModel *sender);
	void NotifyCommentsPageChanged(PreviewModel *sender);
	void NotifyCommentBoxEnabledChanged(PreviewModel *sender);
	// Kept for the next tick, which shows it and closes the preview.
	void SaveLoadingError(std::string errorMessage);

	// Fits the comment box to its text: one line, or grown upward with the warning under it.
	void commentBoxAutoHeight();
	// Picks the warning for what the comment says.
	void CheckComment();
	bool CheckSwearing(std::string text);
	void submitComment();

	// What tests and the opener read.
	ui::Button *GetOpenButton() { return openButton; }
	ui::Button *GetFavouriteButton() { return favouriteButton; }
	ui::Button *GetReportButton() { return reportButton; }
	ui::Button *GetBrowserButton() { return browserButton; }
	ui::Button *GetCommentActionButton() { return commentActionButton; }
	ui::Textbox *GetCommentBox() { return commentBox; }
	ui::Label *GetCommentWarning() { return commentWarning; }
	ui::Label *GetTitleLabel() { return titleLabel; }
	ui::Label *GetAuthorLabel() { return authorLabel; }
	ui::Label *GetDescriptionLabel() { return descriptionLabel; }
	ui::Label *GetViewsLabel() { return viewsLabel; }
	ui::Label *GetPageLabel() { return pageLabel; }
	ui::Label *GetCopyHintLabel() { return copyHintLabel; }
	ui::CopyTextButton *GetSaveIdButton() { return saveIdButton; }
	ui::ScrollPanel *GetCommentPanel() { return commentPanel; }
	const std::vector<ui::Component *> &GetCommentItems() const { return commentItems; }
	const std::vector<ui::Label *> &GetCommentTextLabels() const { return commentTextLabels; }
	const VideoBuffer *GetRenderedSave() const { return renderedSave; }
	int GetCommentAreaHeight() const { return commentAreaHeight; }
	bool GetCommentWarningShown() const { return commentWarningShown; }

	void DoDraw() override;
	void OnTick(float dt) override;
	void OnDraw() override;
	void OnTryExit(ExitMethod method) override;
	void OnMouseUp(int x, int y, unsigned button) override;
	void OnMouseWheel(int x, int y, int amount) override;
	void OnKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;
};
