// TagsController: the tag editor over the game screen's open online save. The game screen
// makes one per opening, shows its view, and deletes it when it opens the next one or ends;
// the callback hears when the editor closes, so the game screen can show the changed tags.
#pragma once

#include <string>

class ControllerCallback;
class SaveInfo;
class TagsModel;
class TagsView;

class TagsController
{
	ControllerCallback *callback; // owned; may be null
	TagsView *tagsView;           // owned
	TagsModel *tagsModel;         // owned

public:
	bool HasExited;

	// The save stays the caller's and must outlive the editor.
	TagsController(ControllerCallback *callback, SaveInfo *save);
	virtual ~TagsController();
	TagsController(const TagsController &) = delete;
	TagsController &operator=(const TagsController &) = delete;

	TagsView *GetView() { return tagsView; }
	SaveInfo *GetSave();
	// Both let a TagsModelException through to the view.
	void AddTag(std::string tag);
	void RemoveTag(std::string tag);
	void Exit();
};
