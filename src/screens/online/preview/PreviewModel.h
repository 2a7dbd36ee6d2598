// PreviewModel: the data of the save preview. It downloads the save file from the static
// content server and the save's information record and one page of its comments from the save
// server, parses them, and tells its views (PreviewView) of every change. PreviewController
// owns it and calls Update once per tick, which polls the three transfers.
//
// The file and the record may arrive in either order; whichever completes the pair attaches
// the parsed GameSave to the record (OnSaveReady). When the record says the save does not
// exist (the server's record with id 404), the placeholder save is fetched in place of the
// file, and favourites, reports and comments of the missing save act on nothing; a failed file
// transfer is therefore reported only once the record is in.
#pragma once

#include <exception>
#include <string>
#include <vector>

class CommentEntry;
class Download;
class PreviewView;
class SaveInfo;

class PreviewModelException : public std::exception
{
public:
	std::string message;
	explicit PreviewModelException(std::string message) : message(message) {}
	const char *what() const noexcept override { return message.c_str(); }
};

class PreviewModel
{
	bool doOpen;
	bool canOpen;
	std::vector<PreviewView *> observers; // not owned
	SaveInfo *saveInfo;                   // owned
	std::vector<char> *saveData;          // owned
	std::vector<CommentEntry *> *comments; // owned, with the entries
	Download *saveDataDownload;           // running transfers; the download worker owns them
	Download *saveInfoDownload;
	Download *commentsDownload;
	int saveId;
	int saveDate;
	bool commentBoxEnabled;
	bool commentsLoaded;
	int commentsTotal;
	int commentsPageNum;
	bool saveNotFound;            // the record is the server's record of a missing save
	bool saveDataFailed;          // the file transfer failed before the record came in
	std::string saveDataFailure;  // its error text, reported once the record is in

	void notifySaveChanged();
	void notifySaveCommentsChanged();
	void notifyCommentsPageChanged();
	void notifyCommentBoxEnabledChanged();
	void notifySaveLoadingError(std::string text);
	void startSaveData(const std::string &path);
	void startComments();
	void saveDataDone();
	void saveInfoDone();
	void commentsDone();

public:
	static constexpr int CommentsPerPage = 20;
	// The save the static server offers in place of one that does not exist.
	static constexpr int PlaceholderSaveID = 2157797;
	// The id of the record the server answers with for a save that does not exist.
	static constexpr int NotFoundRecordID = 404;

	PreviewModel();
	virtual ~PreviewModel();
	PreviewModel(const PreviewModel &) = delete;
	PreviewModel &operator=(const PreviewModel &) = delete;

	void AddObserver(PreviewView *observer);

	// Forgets what was loaded and starts the transfers for this save (no comments for a
	// preview that is to open the save at once).
	void UpdateSave(int saveId, int saveDate);
	// Polls the transfers; once per tick.
	void Update();
	// Starts loading a comment page (counted from 1) unless one is still on its way.
	void UpdateComments(int page);
	void ClearComments();
	// A comment was posted: one more in the record's count and the page count.
	void CommentAdded();
	void OnSaveReady();
	bool ParseSaveInfo(const char *text);
	bool ParseComments(const char *text);
	// Asks the server to add the save to the user's favourites or take it out; throws
	// PreviewModelException when that fails.
	void SetFavourite(bool favourite);

	SaveInfo *GetSaveInfo() const { return saveInfo; }
	std::vector<CommentEntry *> *GetComments() const { return comments; }
	bool GetDoOpen() const { return doOpen; }
	void SetDoOpen(bool value) { doOpen = value; }
	bool GetCanOpen() const { return canOpen; }
	bool GetCommentBoxEnabled() const { return commentBoxEnabled; }
	void SetCommentBoxEnabled(bool enabled);
	int GetCommentsPageNum() const { return commentsPageNum; }
	int GetCommentsPageCount() const;
	bool GetCommentsLoaded() const { return commentsLoaded; }
	// The record is the server's answer for a missing save.
	bool GetSaveNotFound() const { return saveNotFound; }
	int GetSaveID() const { return saveId; }
	int GetSaveDate() const { return saveDate; }
};
