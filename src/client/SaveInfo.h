// SaveInfo: one online save as the save server describes it, with its GameSave once that has
// been downloaded. A plain value: the copy constructor copies the owned GameSave too.
#pragma once

#include <list>
#include <string>

class GameSave;

class SaveInfo
{
public:
	int id;
	int dateCreated;  // Unix seconds
	int dateUpdated;  // Unix seconds, of the version shown
	int votesUp;
	int votesDown;
	int ownVote;      // the logged-in user's vote: 1, -1 or 0
	bool favourite;
	int commentCount;
	int viewCount;
	int version;      // 0 for the current version; in history results, that version's date
	std::string userName;
	std::string name;
	std::string description;
	bool published;
	std::list<std::string> tags;  // always in ascending byte order
	GameSave *gameSave;           // owned; null until downloaded

	SaveInfo(int id, int dateCreated, int dateUpdated, int votesUp, int votesDown, std::string userName, std::string name);
	SaveInfo(int id, int dateCreated, int dateUpdated, int votesUp, int votesDown, int ownVote, std::string userName,
	         std::string name, std::string description, bool published, std::list<std::string> tags);
	// Copies every field but the favourite flag, which a copy starts without.
	SaveInfo(const SaveInfo &save);
	SaveInfo &operator=(const SaveInfo &) = delete;
	~SaveInfo();

	int GetID() const { return id; }
	void SetID(int value) { id = value; }
	int GetVotesUp() const { return votesUp; }
	void SetVotesUp(int value) { votesUp = value; }
	int GetVotesDown() const { return votesDown; }
	void SetVotesDown(int value) { votesDown = value; }
	int GetVote() const { return ownVote; }
	void SetVote(int value) { ownVote = value; }
	int GetVersion() const { return version; }
	void SetVersion(int value) { version = value; }
	bool GetPublished() const { return published; }
	void SetPublished(bool value) { published = value; }
	std::string GetName() const { return name; }
	void SetName(std::string value) { name = value; }
	std::string GetDescription() const { return description; }
	void SetDescription(std::string value) { description = value; }
	std::string GetSaveUserName() const { return userName; }
	void SetUserName(std::string value) { userName = value; }

	std::list<std::string> GetTags() const { return tags; }
	void SetTags(std::list<std::string> tags);

	GameSave *GetGameSave() const { return gameSave; }
	// Deletes the save held so far and takes ownership of save (null allowed).
	void SetGameSave(GameSave *save);
};
