// Multipart bodies: the boundary search and the exact body layout of both forms.
#include <gtest/gtest.h>

#include <string>

#include "client/http/Multipart.h"

namespace
{
TEST(MultipartTest, BoundaryGrowsUntilItOccursNowhere)
{
	// The candidates in the order they are tried. The character that follows the prefix so far
	// least often is added, the earliest one on a tie, until the result occurs nowhere. With the
	// alphabet alone every character occurs once, so '0' is taken, and as "00" is not in the text
	// the search ends there.
	std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
	struct Case
	{
		std::map<std::string, std::string> parts;
		const char* boundary;
	} cases[] = {
		{ {}, "0" },
		{ { { "a", "!!-- ..\r\n" } }, "0" },
		{ { { "a", "0" }, { "b", "000000" } }, "1" },
		{ { { "a", alphabet } }, "00" },
		// '0' and '1' are common, so '2' starts the boundary; only '3' follows it
		{ { { "a", alphabet + "0001" } }, "20" },
		{ { { "a", "A" }, { "b", "0123456789" } }, "B" },
	};
	for (const Case& c : cases)
		EXPECT_EQ(FindBoundary(c.parts, ""), c.boundary);
}

TEST(MultipartTest, MapFormBodyInKeyOrder)
{
	// The parts are given as B, A but a map sorts its keys, so A is written first.
	std::string body = GetMultipartMessage({ { "B", "yy" }, { "A", "x" } }, FindBoundary({ { "B", "yy" }, { "A", "x" } }, ""));
	EXPECT_EQ(body, "--0\r\nContent-transfer-encoding: binary\r\ncontent-disposition: form-data; name=\"A\"\r\n\r\nx\r\n"
	                "--0\r\nContent-transfer-encoding: binary\r\ncontent-disposition: form-data; name=\"B\"\r\n\r\nyy\r\n"
	                "--0--\r\n");
}

TEST(MultipartTest, FileNameAfterTheColonAndBinaryDataUnchanged)
{
	// The explicit length is needed because the data starts with a NUL, which would otherwise end
	// the string at once.
	std::string data("\0\xff\r\n", 4);
	EXPECT_EQ(GetMultipartMessage({ { "Data:save.bin", data } }, "Q"),
	          "--Q\r\nContent-transfer-encoding: binary\r\ncontent-disposition: form-data; name=\"Data\"; filename=\"save.bin\"\r\n\r\n" +
	              data + "\r\n--Q--\r\n");
}
}
