// The tag editor's model: the server calls of a tag change and the views' notification.
#include "screens/online/tags/TagsModel.h"

#include <list>
#include <memory>

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "common/Singleton.h"
#include "screens/online/tags/TagsModelException.h"
#include "screens/online/tags/TagsView.h"

TagsModel::TagsModel() : save(nullptr) {}

TagsModel::~TagsModel() = default;

void TagsModel::SetSave(SaveInfo *newSave)
{
	save = newSave;
	notifyTagsChanged();
}

void TagsModel::AddObserver(TagsView *view)
{
	observers.push_back(view);
	view->NotifyTagsChanged(this);
}

namespace
{
using TagEdit = std::list<std::string> *(Client::*)(int, std::string);

// The server answers a change with the save's whole new tag list, which replaces ours.
void ApplyTagEdit(SaveInfo *save, TagEdit edit, const std::string &tag)
{
	Client &client = Singleton<Client>::Ref();
	std::unique_ptr<std::list<std::string>> tags((client.*edit)(save->GetID(), tag));
	if (!tags)
		throw TagsModelException(client.GetLastError());
	save->SetTags(*tags);
}
}

void TagsModel::AddTag(std::string tag)
{
	if (!save)
		return;
	ApplyTagEdit(save, &Client::AddTag, tag);
	notifyTagsChanged();
}

void TagsModel::RemoveTag(std::string tag)
{
	if (!save)
		return;
	ApplyTagEdit(save, &Client::RemoveTag, tag);
	notifyTagsChanged();
}

void TagsModel::notifyTagsChanged()
{
	for (TagsView *view : observers)
		view->NotifyTagsChanged(this);
}
