// Adding users to the save server's data folder from the command line: the password typed
// at a terminal without echo or read from standard input, the refusals, and the folder lock
// that keeps a running server's data and a new user from overwriting each other.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

#include "SaveServerCalls.h"

using namespace saveservercalls;

namespace
{
struct TerminalRun
{
	CommandResult result;
	bool echoRestored = false;
};

// Runs --add-user with a terminal as its standard input, output and error, and types the
// text once the prompt shows: its exit status, everything that appeared on the terminal,
// and whether the terminal echoes again afterwards.
TerminalRun AddUserAtTerminal(const std::string& folder, const std::string& name, const std::string& typed)
{
	TerminalRun run;
	int master = posix_openpt(O_RDWR | O_NOCTTY);
	if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
		return run;
	std::string terminal = ptsname(master);
	pid_t child = fork();
	if (child == 0)
	{
		// A session of its own, so that the terminal becomes the child's controlling one.
		setsid();
		int slave = open(terminal.c_str(), O_RDWR);
		dup2(slave, 0);
		dup2(slave, 1);
		dup2(slave, 2);
		close(slave);
		close(master);
		execl(VELLISAND_SAVE_SERVER, VELLISAND_SAVE_SERVER, "--data", folder.c_str(), "--add-user", name.c_str(),
		      static_cast<char*>(nullptr));
		_exit(127);
	}
	bool answered = false;
	pollfd wanted{ master, POLLIN, 0 };
	char block[256];
	ssize_t got;
	while (poll(&wanted, 1, 30000) > 0 && (got = read(master, block, sizeof(block))) > 0)
	{
		run.result.output.append(block, size_t(got));
		if (!answered && run.result.output.find("Password for " + name + ": ") != std::string::npos)
			answered = write(master, typed.data(), typed.size()) == ssize_t(typed.size());
	}
	int status = 0;
	waitpid(child, &status, 0);
	run.result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	termios settings;
	run.echoRestored = tcgetattr(master, &settings) == 0 && (settings.c_lflag & ECHO) != 0;
	close(master);
	return run;
}

std::string UsersOf(const std::string& folder)
{
	Json::Value data = ReadDatabase(folder);
	std::string names;
	if (data.isObject())
		for (auto& name : data["Users"].getMemberNames())
			names += name + " ";
	return names;
}
}

TEST(SaveServerAddUserTest, ATerminalIsAskedForThePasswordWithoutEcho)
{
	SaveServerProcess server;
	TerminalRun typed = AddUserAtTerminal(server.DataFolder(), "dora", "tulip42\n");
	EXPECT_EQ(typed.result.status, 0) << typed.result.output;
	EXPECT_NE(typed.result.output.find("Password for dora: "), std::string::npos) << typed.result.output;
	EXPECT_NE(typed.result.output.find("Added user dora"), std::string::npos) << typed.result.output;
	EXPECT_EQ(typed.result.output.find("tulip42"), std::string::npos) << typed.result.output;
	EXPECT_TRUE(typed.echoRestored);

	TerminalRun empty = AddUserAtTerminal(server.DataFolder(), "eve", "\n");
	EXPECT_EQ(empty.result.status, 1) << empty.result.output;
	EXPECT_NE(empty.result.output.find("no password given; the user is not stored"), std::string::npos)
		<< empty.result.output;
	EXPECT_TRUE(empty.echoRestored);

	ASSERT_TRUE(server.Start());
	EXPECT_EQ(LoginReply(server.Port(), "dora", "tulip42")["Status"].asInt(), 1);
	EXPECT_EQ(UsersOf(server.DataFolder()), "dora ");
}

TEST(SaveServerAddUserTest, APasswordIsNeededAndTheNameMustFit)
{
	struct Case
	{
		std::string name, input;
		int status;
		std::string output;
	};
	const std::string badName = "save-server: a user name is 1 to 32 characters, without blanks or control characters";
	const Case cases[] = {
		{ "carol", "pw\n", 0, "Added user carol" },
		{ std::string(32, 'n'), "pw\n", 0, "Added user " + std::string(32, 'n') },
		{ "carol", "\n", 1, "save-server: no password given; the user is not stored" },
		{ "carol", "", 1, "save-server: no password given; the user is not stored" },
		{ std::string(33, 'n'), "pw\n", 1, badName },
		{ "two words", "pw\n", 1, badName },
		{ "", "pw\n", 1, badName },
		{ "tab\tname", "pw\n", 1, badName },
	};
	for (const Case& c : cases)
	{
		SaveServerProcess server;
		CommandResult added = RunSaveServer({ "--data", server.DataFolder(), "--add-user", c.name }, c.input);
		EXPECT_EQ(added.status, c.status) << c.name << ": " << added.output;
		EXPECT_NE(added.output.find(c.output), std::string::npos) << c.name << ": " << added.output;
		EXPECT_EQ(UsersOf(server.DataFolder()), c.status == 0 ? c.name + " " : "") << c.name;
	}
}

TEST(SaveServerAddUserTest, AddingAUserWhileTheServerRunsIsRefusedAndLosesNothing)
{
	SaveServerProcess server;
	server.AddUser("alice", "secret");
	ASSERT_TRUE(server.Start());
	Session alice = Login(server.Port(), "alice", "secret");
	int id = Upload(server.Port(), alice, "Kept", "VSF1kept", true);
	ASSERT_GT(id, 0);
	std::string idText = std::to_string(id);

	CommandResult refused = RunSaveServer({ "--data", server.DataFolder(), "--add-user", "carol" }, "pw\n");
	EXPECT_EQ(refused.status, 1);
	EXPECT_NE(refused.output.find("save-server: the data folder " + server.DataFolder() +
	                              " is in use by a running save server; stop it first"),
	          std::string::npos)
		<< refused.output;
	// The server goes on storing what it is sent; carol is nowhere.
	std::string comment = MultipartPost("/Browse/Comments.json?ID=" + idText, { { "Comment", "after" } }, alice.Headers());
	EXPECT_EQ(ParseJson(RawRequest(server.Port(), comment).body)["Status"].asInt(), 1);
	EXPECT_EQ(LoginReply(server.Port(), "carol", "pw")["Status"].asInt(), 0);
	EXPECT_EQ(UsersOf(server.DataFolder()), "alice ");

	// Stopped, the folder takes the user, and everything of both is there.
	EXPECT_EQ(server.Stop(), 0);
	CommandResult added = RunSaveServer({ "--data", server.DataFolder(), "--add-user", "carol" }, "pw\n");
	EXPECT_EQ(added.status, 0) << added.output;
	ASSERT_TRUE(server.Start());
	int port = server.Port();
	EXPECT_EQ(LoginReply(port, "carol", "pw")["Status"].asInt(), 1);
	EXPECT_EQ(LoginReply(port, "alice", "secret")["Status"].asInt(), 1);
	EXPECT_EQ(RawGet(port, "/" + idText + ".vsc"), "VSF1kept");
	Json::Value comments = ParseJson(RawGet(port, "/Browse/Comments.json?ID=" + idText));
	ASSERT_EQ(comments.size(), 1u);
	EXPECT_EQ(comments[0]["Text"].asString(), "after");
}
