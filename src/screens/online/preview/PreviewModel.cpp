// The save preview's downloads, their parsing and the notifications of its views.
#include "screens/online/preview/PreviewModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include <json/json.h>

#include "client/Client.h"
#include "client/CommentEntry.h"
#include "client/GameSave.h"
#include "client/SaveInfo.h"
#include "client/ServerRecords.h"
#include "client/ServerReplies.h"
#include "client/User.h"
#include "client/http/Download.h"
#include "common/Format.h"
#include "screens/online/preview/PreviewView.h"
#include "ui/ErrorMessage.h"

namespace
{
// A null text is parsed as an empty one. The parser's error text is dropped; callers learn only
// whether it worked.
bool ParseJson(const char *text, Json::Value &document)
{
	std::string errors;
	return serverreply::Parse(text ? text : "", document, errors);
}

// Starts a plain GET, with the logged-in user's session headers when asked.
Download *StartDownload(const std::string &url, bool authenticate)
{
	Download *download = new Download(url, false);
	if (authenticate)
	{
		// The headers have to be in place before Start sends the request.
		User user = Client::Ref().GetAuthUser();
		download->AuthHeaders(format::NumberToString(user.UserID), user.SessionID);
	}
	download->Start();
	return download;
}

// Clears the caller's pointer too, so Update no longer polls the transfer. The object is not
// deleted here and must not be used after Cancel.
void CancelDownload(Download *&download)
{
	if (download)
		download->Cancel();
	download = nullptr;
}

// Takes the finished transfer's body: true with the body for a reply of status 200, false
// with the client's text for the status otherwise. The download is gone afterwards.
bool FinishDownload(Download *&download, std::vector<char> &body, std::string &error)
{
	int length = 0, status = 0;
	char *data = download->Finish(&length, &status);
	download = nullptr;
	bool ok = data && status == 200;
	if (ok)
		body.assign(data, data + length);
	// The buffer comes from Finish as a C allocation, hence free and not delete; free accepts the
	// null of a failed transfer.
	free(data);
	if (!ok)
	{
		Client &client = Client::Ref();
		client.ParseServerReturn(nullptr, status, true);
		error = client.GetLastError();
	}
	// Added on failure too, so the body is never empty. A caller that wants raw bytes has to take
	// it off again.
	body.push_back(0); // the parsers read NUL-terminated text
	return ok;
}
}

PreviewModel::PreviewModel() :
	doOpen(false), canOpen(true), saveInfo(nullptr), saveData(nullptr), comments(nullptr),
	saveDataDownload(nullptr), saveInfoDownload(nullptr), commentsDownload(nullptr), saveId(0), saveDate(0),
	commentBoxEnabled(false), commentsLoaded(false), commentsTotal(0), commentsPageNum(1), saveNotFound(false),
	saveDataFailed(false)
{
}

// Downloads are cancelled first; after that only the model's own data is left to free. The
// observers are not owned and are left alone.
PreviewModel::~PreviewModel()
{
	CancelDownload(saveDataDownload);
	CancelDownload(saveInfoDownload);
	CancelDownload(commentsDownload);
	delete saveInfo;
	delete saveData;
	ClearComments();
}

// A new view is told the whole current state at once, so its handlers must cope with a model that
// has no save and no comments yet.
void PreviewModel::AddObserver(PreviewView *observer)
{
	observers.push_back(observer);
	observer->NotifySaveChanged(this);
	observer->NotifyCommentsChanged(this);
	observer->NotifyCommentsPageChanged(this);
	observer->NotifyCommentBoxEnabledChanged(this);
}

// Drops everything belonging to the previous save before the views are notified, so they see null
// and not freed objects. Then up to three downloads run side by side, and Update collects them in
// whatever order they finish.
void PreviewModel::UpdateSave(int saveId, int saveDate)
{
	this->saveId = saveId;
	this->saveDate = saveDate;
	CancelDownload(saveDataDownload);
	CancelDownload(saveInfoDownload);
	CancelDownload(commentsDownload);
	delete saveInfo;
	saveInfo = nullptr;
	delete saveData;
	saveData = nullptr;
	saveNotFound = false;
	saveDataFailed = false;
	ClearComments();
	notifySaveChanged();
	notifySaveCommentsChanged();

	Client &client = Client::Ref();
	if (client.SaveServerHost().empty() || client.StaticServerHost().empty())
	{
		// Nothing to ask: the preview reports it and closes.
		commentsLoaded = true;
		notifySaveLoadingError(Client::NoServerError);
		return;
	}
	std::string id = format::NumberToString(saveId);
	// Save 123 without a date asks for /123.vsc; with the date 456 it asks for /123_456.vsc.
	startSaveData(saveDate ? "/" + id + "_" + format::NumberToString(saveDate) + ".vsc" : "/" + id + ".vsc");
	std::string info = "http://" + client.SaveServerHost() + "/Browse/View.json?ID=" + id;
	if (saveDate)
		info += "&Date=" + format::NumberToString(saveDate);
	saveInfoDownload = StartDownload(info, true);
	// A save that is to be opened at once leaves the preview as soon as it has loaded, so its
	// comments are not fetched.
	if (!doOpen)
		startComments();
}

void PreviewModel::startSaveData(const std::string &path)
{
	saveDataDownload = StartDownload("http://" + Client::Ref().StaticServerHost() + path, false);
}

void PreviewModel::startComments()
{
	std::string host = Client::Ref().SaveServerHost();
	if (host.empty())
	{
		// Counts as loaded although nothing was fetched, so that nobody waits for a download that
		// was never started.
		commentsLoaded = true;
		return;
	}
	commentsLoaded = false;
	// Start is an index from 0 while pages count from 1: page 1 starts at 0, page 2 at
	// CommentsPerPage.
	commentsDownload = StartDownload("http://" + host + "/Browse/Comments.json?ID=" + format::NumberToString(saveId) +
	                                     "&Start=" + format::NumberToString((commentsPageNum - 1) * CommentsPerPage) +
	                                     "&Count=" + format::NumberToString(CommentsPerPage),
	                                 true);
}

// The file is handled before the record. If both end in the same tick, a failed file still finds
// the record pending, is held back, and is settled by saveInfoDone a moment later.
void PreviewModel::Update()
{
	if (saveDataDownload && saveDataDownload->CheckDone())
		saveDataDone();
	if (saveInfoDownload && saveInfoDownload->CheckDone())
		saveInfoDone();
	if (commentsDownload && commentsDownload->CheckDone())
		commentsDone();
}

void PreviewModel::saveDataDone()
{
	std::vector<char> body;
	std::string error;
	if (!FinishDownload(saveDataDownload, body, error))
	{
		// Until the record is in, a missing file may be a missing save, which the record's
		// answer replaces by the placeholder; the failure waits for it.
		if (saveInfoDownload)
		{
			saveDataFailed = true;
			saveDataFailure = error;
		}
		else
			notifySaveLoadingError(error);
		return;
	}
	// Removes the terminator FinishDownload added; the save is binary data and must reach GameSave
	// with its exact length.
	body.pop_back();
	delete saveData;
	saveData = new std::vector<char>(std::move(body));
	// The file and the record may arrive in either order, and whichever comes second calls
	// OnSaveReady. Here the record may still be on its way.
	if (saveInfo)
		OnSaveReady();
}

void PreviewModel::saveInfoDone()
{
	std::vector<char> body;
	std::string error;
	// Remembered and cleared before parsing, so a held failure is settled once with this record.
	// The record's own error takes precedence. For a missing save the held failure is dropped,
	// because the placeholder's file has been requested instead.
	bool held = saveDataFailed;
	saveDataFailed = false;
	if (!FinishDownload(saveInfoDownload, body, error))
		notifySaveLoadingError(error);
	else if (!ParseSaveInfo(body.data()))
		notifySaveLoadingError("Could not parse save info");
	else if (held && !saveNotFound)
		notifySaveLoadingError(saveDataFailure);
	else if (saveData)
		OnSaveReady();
}

void PreviewModel::commentsDone()
{
	std::vector<char> body;
	std::string error;
	bool ok = FinishDownload(commentsDownload, body, error);
	// A failed transfer leaves no list at all. The page still counts as loaded below, as otherwise
	// UpdateComments would refuse every later page change.
	ClearComments();
	// A page that does not parse shows what was read of it.
	if (ok)
		ParseComments(body.data());
	commentsLoaded = true;
	notifySaveCommentsChanged();
	notifyCommentsPageChanged();
}

// On failure saveInfo stays null: the old record is deleted first, and a reader that throws never
// assigns a new one. The caller reports the error.
bool PreviewModel::ParseSaveInfo(const char *text)
{
	delete saveInfo;
	saveInfo = nullptr;
	try
	{
		Json::Value document;
		if (!ParseJson(text, document) || !document.isObject())
			return false;
		saveInfo = serverrecord::ReadSaveInfo(document);
	}
	catch (const std::exception &)
	{
		return false;
	}
	saveInfo->SetName(serverrecord::ShownText(saveInfo->GetName()));
	saveInfo->SetDescription(serverrecord::ShownText(saveInfo->GetDescription()));
	// The server answers for a missing save with a record of another ID, unless that very ID was
	// asked for. The file requested for the missing save is cancelled or thrown away, which leaves
	// saveData null, so saveInfoDone does not call OnSaveReady; saveDataDone does it once the
	// placeholder's file is in.
	if (saveInfo->GetID() == NotFoundRecordID && saveId != NotFoundRecordID)
	{
		saveNotFound = true;
		saveDataFailed = false;
		CancelDownload(saveDataDownload);
		delete saveData;
		saveData = nullptr;
		startSaveData("/" + format::NumberToString(PlaceholderSaveID) + ".vsc");
	}
	return true;
}

// Entries are added one at a time, so if the third of five throws, the first two stay in the list.
// A text that is not an array leaves an empty list, not null.
bool PreviewModel::ParseComments(const char *text)
{
	ClearComments();
	comments = new std::vector<CommentEntry *>();
	try
	{
		Json::Value document;
		if (!ParseJson(text, document) || !document.isArray())
			return false;
		for (Json::ArrayIndex i = 0; i < document.size(); i++)
			comments->push_back(new CommentEntry(serverrecord::ReadCommentEntry(document[i])));
	}
	catch (const std::exception &)
	{
		return false;
	}
	return true;
}

// Needs both the record and the file; its two callers check the one they did not just receive.
void PreviewModel::OnSaveReady()
{
	// The missing save's record counts the placeholder's comments, which are not shown.
	commentsTotal = saveNotFound ? 0 : saveInfo->commentCount;
	try
	{
		// The pointer guards the parsed save until release hands it to the record. If parsing
		// throws, the record is still shown, without a game save, and canOpen turns false.
		std::unique_ptr<GameSave> gameSave(new GameSave(*saveData));
		if (gameSave->fromNewerVersion)
			new ErrorMessage("This save is from a newer version",
			                 "Please update VLS in game or at http://" + Client::Ref().SaveServerHost(), nullptr);
		saveInfo->SetGameSave(gameSave.release());
	}
	catch (const ParseException &e)
	{
		new ErrorMessage("Error", e.what(), nullptr);
		canOpen = false;
	}
	notifySaveChanged();
	notifyCommentsPageChanged();
	// Comments that arrived before the record are announced again now that the save is known;
	// later ones are announced by commentsDone.
	if (commentsLoaded)
		notifySaveCommentsChanged();
}

void PreviewModel::UpdateComments(int page)
{
	// Ignoring requests during a load keeps it to one comments download at a time, so a running
	// one is never overwritten and lost.
	if (!commentsLoaded)
		return;
	commentsLoaded = false;
	// The entries are freed before the views are told, so a view must not keep or use CommentEntry
	// pointers beyond the next notification.
	ClearComments();
	commentsPageNum = page;
	if (!doOpen)
		startComments();
	notifySaveCommentsChanged();
	notifyCommentsPageChanged();
}

void PreviewModel::ClearComments()
{
	// Null means that no list is held, so clearing twice does nothing the second time.
	if (comments)
	{
		for (CommentEntry *comment : *comments)
			delete comment;
		delete comments;
		comments = nullptr;
	}
}

void PreviewModel::CommentAdded()
{
	// The model's total is a copy made in OnSaveReady, so both numbers have to be raised to stay
	// equal.
	if (saveInfo)
		saveInfo->commentCount++;
	commentsTotal++;
}

void PreviewModel::SetFavourite(bool favourite)
{
	if (!saveInfo || saveNotFound)
		return;
	Client &client = Client::Ref();
	// The server is asked first; on refusal the exception leaves before the flag changes, and the
	// views keep showing the true state.
	if (client.FavouriteSave(saveInfo->GetID(), favourite) != 0)
		throw PreviewModelException((favourite ? "Error, could not fav. the save: " : "Error, could not unfav. the save: ") +
		                            client.GetLastError());
	saveInfo->favourite = favourite;
	notifySaveChanged();
}

void PreviewModel::SetCommentBoxEnabled(bool enabled)
{
	if (enabled == commentBoxEnabled)
		return;
	commentBoxEnabled = enabled;
	notifyCommentBoxEnabledChanged();
}

int PreviewModel::GetCommentsPageCount() const
{
	// The float division keeps the fraction that ceil rounds up. If a page held 20, 41 comments
	// would give 2.05 and so 3 pages; no comments would give 0, raised to 1 so that page 1 exists.
	return std::max(1, (int)std::ceil(commentsTotal / (float)CommentsPerPage));
}

void PreviewModel::notifySaveChanged()
{
	for (PreviewView *observer : observers)
		observer->NotifySaveChanged(this);
}

void PreviewModel::notifySaveCommentsChanged()
{
	for (PreviewView *observer : observers)
		observer->NotifyCommentsChanged(this);
}

void PreviewModel::notifyCommentsPageChanged()
{
	for (PreviewView *observer : observers)
		observer->NotifyCommentsPageChanged(this);
}

void PreviewModel::notifyCommentBoxEnabledChanged()
{
	for (PreviewView *observer : observers)
		observer->NotifyCommentBoxEnabledChanged(this);
}

// The text is only passed on and not stored, so a view added later does not learn of the error.
void PreviewModel::notifySaveLoadingError(std::string text)
{
	for (PreviewView *observer : observers)
		observer->SaveLoadingError(text);
}
