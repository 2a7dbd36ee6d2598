// The save server's texts on the game screen lose the font's control bytes as everywhere else:
// the tags of an online save on the tag button, and the notices a login brings.
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "GameViewFixture.h"
#include "client/Client.h"
#include "client/SaveInfo.h"
#include "game/GameModel.h"
#include "game/Notification.h"
#include "ui/Button.h"

namespace
{
class ServerTextsOnGameScreenTest : public GameViewFixture
{
};
}

TEST_F(ServerTextsOnGameScreenTest, TagsAndNoticesAreShownWithoutControlBytes)
{
	SaveInfo save(5, 0, 0, 0, 0, 0, "alice", "Bridge", "", true, std::list<std::string>{ "\x08ohot", "co\x0f\x01\x02\x03ld" });
	controller->GetModel()->SetSave(&save);
	EXPECT_EQ(view->GetTagsButton()->GetText(), "hot cold");

	controller->NotifyNewNotification(&Client::Ref(), { "\x08lNew\x01 version", "http://example.invalid/" });
	std::vector<Notification *> notices = controller->GetModel()->GetNotifications();
	ASSERT_FALSE(notices.empty());
	EXPECT_EQ(notices.back()->Message, "New version");
	EXPECT_EQ(static_cast<LinkNotification *>(notices.back())->Link, "http://example.invalid/");
}
