// ui::SaveButton: the tile that stands for one save in a grid: an online save in the save
// browser, a stamp in the stamps browser, a local save in the local save browser. It shows
// the save's thumbnail (asked of RequestBroker on its first tick and delivered through
// Client::Tick) with the name below it and, for online saves, the author, the vote bars, the
// score and an unpublished sign; it can be selected through its tick box or a middle click,
// may carry a context menu, and tells its owner what the user did through an owned
// ui::SaveButtonAction.
#pragma once
#include "client/requestbroker/RequestListener.h"
#include "ui/Component.h"

#include <string>

class SaveFile;
class SaveInfo;
class VideoBuffer;

namespace ui
{

class SaveButton;

class SaveButtonAction
{
public:
	// The tile was opened: clicked, or "Open" chosen.
	virtual void ActionCallback(SaveButton *sender) = 0;
	// The history spot was clicked, or menu item 2 chosen.
	virtual void AltActionCallback(SaveButton *) {}
	// The author line was clicked, or menu item 3 chosen.
	virtual void AltActionCallback2(SaveButton *) {}
	// The selection of a selectable tile changed.
	virtual void SelectedCallback(SaveButton *) {}
	virtual ~SaveButtonAction() = default;
};

class SaveButton : public Component, public RequestListener
{
	SaveFile *fileRecord;  // owned; null for an online tile
	SaveInfo *infoRecord;  // owned; null for a local tile
	VideoBuffer *thumbImage; // owned; null until delivered
	std::string shownName;    // the name, cut with "..." to fit
	std::string shownAuthor;  // the author's name as drawn (server texts lose their control bytes)
	std::string scoreGlyphs;  // the score in the font's digit glyphs
	std::string scoreBoxFill; // glyphs of the filled box behind the score
	std::string scoreBoxEdge; // glyphs of its outline
	int upBarLength;   // -1 or 0 draw nothing
	int downBarLength;
	bool thumbPending; // asked for and not arrived; a failed request stays pending
	bool hoverAuthor;
	bool hoverHistory;
	bool votesVisible;
	bool pressed;
	bool hovered;
	bool isSelected;
	bool canSelect;
	SaveButtonAction *action; // owned

	void setShownName(const std::string &name);

public:
	// Both take ownership of the record, which may be null.
	SaveButton(Point position, Point size, SaveInfo *save);
	SaveButton(Point position, Point size, SaveFile *file);
	~SaveButton() override;

	// 0: the online menu, 1: the local one; other values add none.
	void AddContextMenu(int menuType);
	// Takes ownership; a replaced action is not deleted.
	void SetActionCallback(SaveButtonAction *newAction) { action = newAction; }
	void SetSelectionEnabled(bool enabled) { canSelect = enabled; }
	bool GetSelectionEnabled() const { return canSelect; }
	void SetVotesShown(bool shown) { votesVisible = shown; }
	// No callback runs.
	void SetSelectedState(bool selected) { isSelected = selected; }
	bool GetSelectedState() const { return isSelected; }
	SaveInfo *GetInfoRecord() const { return infoRecord; }
	SaveFile *GetFileRecord() const { return fileRecord; }

	// The thumbnail's size: the field's 612 : 384 shape, 25 pixels of the height kept for texts.
	Point GetThumbnailSize() const;
	// What the tile shows, for its owner and tests.
	std::string GetShownName() const { return shownName; }
	std::string GetShownAuthor() const { return shownAuthor; }
	std::string GetScoreGlyphs() const { return scoreGlyphs; }
	std::string GetScoreBoxFill() const { return scoreBoxFill; }
	std::string GetScoreBoxEdge() const { return scoreBoxEdge; }
	int GetUpBarLength() const { return upBarLength; }
	int GetDownBarLength() const { return downBarLength; }
	bool GetThumbPending() const { return thumbPending; }
	const VideoBuffer *GetThumbnail() const { return thumbImage; }

	void OnContextMenuAction(int item) override;
	void Tick(float dt) override;
	void Draw(const Point &screenPos) override;
	void OnMouseMovedInside(int x, int y, int dx, int dy) override;
	void OnMouseEnter(int x, int y) override;
	void OnMouseLeave(int x, int y) override;
	void OnMouseClick(int x, int y, unsigned button) override;
	void OnMouseUnclick(int x, int y, unsigned button) override;

	void OnResponseReady(void *result, int identifier) override;

	virtual void DoAction();
	virtual void DoAltAction();
	virtual void DoAltAction2();
	virtual void DoSelection();
};

}
