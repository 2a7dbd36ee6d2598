// TagsModel: the tag editor's hold on the open online save (the game model's record, not owned)
// and the server calls that add or remove one of its tags. Each change replaces the record's
// tags with the list the server answers and tells the views. Used by TagsController.
#pragma once

#include <string>
#include <vector>

class SaveInfo;
class TagsView;

class TagsModel
{
	SaveInfo *save;                  // not owned; may be null
	std::vector<TagsView *> observers; // not owned

	void notifyTagsChanged();

public:
	TagsModel();
	virtual ~TagsModel();

	void SetSave(SaveInfo *newSave);
	SaveInfo *GetSave() { return save; }
	// Appends the view and tells it the tags at once.
	void AddObserver(TagsView *view);
	// Both call the server at once; a refusal throws TagsModelException with the client's
	// text and leaves the save as it was. Without a save nothing happens.
	void AddTag(std::string tag);
	void RemoveTag(std::string tag);
};
