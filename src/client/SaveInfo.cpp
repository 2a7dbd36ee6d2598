/*
 * Keeps two rules for an online save's record: its tags are sorted whenever they are set here, and
 * its GameSave belongs to it alone. Copying therefore duplicates the GameSave, and replacing or
 * destroying the record deletes it.
 */
#include "client/SaveInfo.h"

#include "client/GameSave.h"

// For a save known only in brief: tags start empty, and the description, counts and own vote keep
// neutral values until set.
SaveInfo::SaveInfo(int id, int dateCreated, int dateUpdated, int votesUp, int votesDown, std::string userName, std::string name) :
	id(id),
	dateCreated(dateCreated),
	dateUpdated(dateUpdated),
	votesUp(votesUp),
	votesDown(votesDown),
	ownVote(0),
	favourite(false),
	commentCount(0),
	viewCount(0),
	version(0),
	userName(userName),
	name(name),
	description(""),
	published(false),
	gameSave(nullptr)
{
}

SaveInfo::SaveInfo(int id, int dateCreated, int dateUpdated, int votesUp, int votesDown, int ownVote, std::string userName,
                   std::string name, std::string description, bool published, std::list<std::string> tags) :
	id(id),
	dateCreated(dateCreated),
	dateUpdated(dateUpdated),
	votesUp(votesUp),
	votesDown(votesDown),
	ownVote(ownVote),
	favourite(false),
	commentCount(0),
	viewCount(0),
	version(0),
	userName(userName),
	name(name),
	description(description),
	published(published),
	tags(tags),
	gameSave(nullptr)
{
	// The parameter hides the member of the same name; without this-> only the local copy would be
	// sorted.
	this->tags.sort();
}

SaveInfo::SaveInfo(const SaveInfo &save) :
	id(save.id),
	dateCreated(save.dateCreated),
	dateUpdated(save.dateUpdated),
	votesUp(save.votesUp),
	votesDown(save.votesDown),
	ownVote(save.ownVote),
	favourite(false),
	commentCount(save.commentCount),
	viewCount(save.viewCount),
	version(save.version),
	userName(save.userName),
	name(save.name),
	description(save.description),
	published(save.published),
	tags(save.tags),
	gameSave(nullptr)
{
	tags.sort();
	if (save.gameSave)
		gameSave = new GameSave(*save.gameSave);
}

SaveInfo::~SaveInfo()
{
	delete gameSave;
}

void SaveInfo::SetTags(std::list<std::string> newTags)
{
	tags = newTags;
	tags.sort();
}

void SaveInfo::SetGameSave(GameSave *save)
{
	// Setting the save already held must do nothing, or the delete below would free it and leave
	// the record with a dangling pointer.
	if (save == gameSave)
		return;
	delete gameSave;
	gameSave = save;
}
