// UserInfo: a user's public profile as the save server's "/User.json" reply gives it.
// Read by the profile screen; made by Client::GetUserInfoAsync's parser.
#pragma once

#include <string>

class UserInfo
{
public:
	int UserID;
	int Age;
	std::string Username;
	std::string Biography;
	std::string Location;
	std::string Website;
	int SaveCount;
	float AverageScore;
	int HighestScore;
	int TopicCount;
	int TopicReplies;
	int Reputation;

	UserInfo(int id, int age, std::string username, std::string biography, std::string location, std::string website,
	         int saveCount, float averageScore, int highestScore, int topicCount, int topicReplies, int reputation) :
		UserID(id),
		Age(age),
		Username(username),
		Biography(biography),
		Location(location),
		Website(website),
		SaveCount(saveCount),
		AverageScore(averageScore),
		HighestScore(highestScore),
		TopicCount(topicCount),
		TopicReplies(topicReplies),
		Reputation(reputation)
	{
	}
};
